/*
 * Start passes the stored index, or 0 when none is stored, through OnItemClick, so loading and
 * tapping update highlights and selectedIndex alike.
 */
#include "shell/radio_group.h"

#include "shell/secure_prefs.h"

void RadioGroup::Start() { OnItemClick(SecurePrefs::GetInt(preferenceKey, 0)); }

void RadioGroup::OnItemClick(int index) {
    for (size_t i = 0; i < highlights.size(); ++i)
        if (engine::Image* h = highlights[i].get()) h->gameObject()->setActive(int(i) == index);
    selectedIndex = index;
}

void RadioGroup::SaveChanged() { SecurePrefs::SetInt(preferenceKey, selectedIndex); }
