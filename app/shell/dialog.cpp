/*
 * Takes a dialog from show to destruction. Show needs an idle animator and sets isShowing; Close
 * clears it, then either waits for the hide clip or finishes at once. Both ways end in
 * CompleteClose, where completed_ keeps the events and the destroy request from happening twice.
 */
#include "shell/dialog.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/delayed_call.h"

void Dialog::Methods(engine::MethodTable<Dialog>& m) {
    m.add("Show", &Dialog::Show);
    m.add("Close", &Dialog::Close);
    m.add("Hide", &Dialog::Hide);
    m.add("OnDialogCompleteClosed", &Dialog::OnDialogCompleteClosed);
}

void Dialog::Awake() {
    if (!anim) anim = getComponent<engine::Animator>();
}

void Dialog::Start() {
    // The handler calls the virtual method, so a subclass's override runs on completion.
    ownCompleteClosed_ = onDialogCompleteClosed.add([this] { OnDialogCompleteClosed(); });
    if (auto* canvas = getComponent<engine::Canvas>()) canvas->setWorldCamera(engine::Camera::main());
}

void Dialog::OnDialogCompleteClosed() {
    onDialogCompleteClosed.remove(ownCompleteClosed_);
    ownCompleteClosed_ = {};
}

bool Dialog::IsIdle() {
    engine::Animator* a = anim.get();
    stateInfo = a ? a->currentStateName() : std::string();
    return a && stateInfo == "Idle";
}

void Dialog::Show() {
    gameObject()->setActive(true);
    if (!anim || !IsIdle()) return;
    isShowing = true;
    anim->setTrigger("show");
    onDialogOpened.raise(this);
}

void Dialog::Hide() {
    gameObject()->setActive(false);
    isShowing = false;
}

void Dialog::Close() {
    if (!isShowing) return;
    isShowing = false;
    closing_ = true;
    // A dialog closed while its show clip plays is not idle, so it completes at once without the
    // hide clip.
    if (anim && IsIdle() && hidingAnimation > 0) {
        anim->setTrigger("hide");
        // Deactivating the dialog during this wait would drop the callback and leave the close
        // unfinished.
        DelayedCall::Schedule(this, hidingAnimation, [this] { CompleteClose(); });
    } else {
        CompleteClose();
    }
    AppUtils::TransitionHook();
}

void Dialog::CompleteClose() {
    if (completed_) return;
    completed_ = true;
    onDialogClosed.raise(this);
    world().destroy(gameObject());
    onDialogCompleteClosed.raise();
}

void Dialog::Update() {
    if (!engine::Input::getBackKeyDown() || !isShowing) return;
    Close();
    // This press closed a dialog: handlers after us see it used up. Other dialogs still hear it, so a pair
    // shown over each other closes together.
    BackKey::Consume();
}
