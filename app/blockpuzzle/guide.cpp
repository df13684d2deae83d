/*
 * Puts a hint up and takes it down, keeping a done flag per guide type in SecurePrefs.
 */
#include "blockpuzzle/guide.h"

#include "shell/secure_prefs.h"

std::string Guide::StoredKey(GuideType type) { return "is_guide_" + std::string(GuideTypeName(type)) + "_done"; }

bool Guide::IsDone(GuideType type) { return SecurePrefs::GetBool(StoredKey(type), false); }

void Guide::SetDone(GuideType type, bool done) { SecurePrefs::SetBool(StoredKey(type), done); }

void Guide::Show() {
    if (engine::GameObject* c = content.get()) c->setActive(true);
    // The call is made by name, so "Done" must stay registered in Methods.
    if (autoHideAfterTime != -1) invoke("Done", autoHideAfterTime);
}

void Guide::Done() {
    if (engine::GameObject* c = content.get()) c->setActive(false);
    SetDone(type, true);
}
