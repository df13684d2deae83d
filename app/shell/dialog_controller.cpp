/*
 * Makes dialogs from templates, applies the show option to the one on screen and hands the screen
 * back when it closes. A new dialog gets its handlers, its place at the end of dialogs and its
 * sorting order before its Show runs. When the current one closes, HandleDialogClosed shows the
 * topmost live entry again or, with none left, raises onDialogsClosed. The yes/no and ok helpers
 * fill in texts and actions first, then take the same path.
 */
#include "shell/dialog_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "shell/ok_dialog.h"
#include "shell/text_utils.h"
#include "shell/yes_no_dialog.h"

namespace {

// Dialogs draw above the scene's canvases and the dim overlay (kDialogOverlaySortingOrder), later ones on top.
constexpr int kFirstDialogSortingOrder = 1001;

}  // namespace

void DialogController::Methods(engine::MethodTable<DialogController>& m) {
    m.add("ShowDialog", &DialogController::showIntCallback);
    m.add("CloseCurrentDialog", &DialogController::CloseCurrentDialog);
}

void DialogController::Awake() { instance = this; }

void DialogController::OnDestroy() {
    // A later controller may already have taken over instance, and its reference must survive this
    // destruction.
    if (instance.get() == this) instance = nullptr;
}

Dialog* DialogController::GetDialog(DialogType id) {
    const int index = int(id);
    // Ids can arrive as plain ints from scene buttons, so both bounds are checked before indexing.
    if (index < 0 || index >= int(baseDialogs.size()) || baseDialogs[size_t(index)].empty()) {
        engine::logError("DialogController: no dialog template for id " + std::to_string(index));
        return nullptr;
    }
    const std::string& path = baseDialogs[size_t(index)];
    engine::GameObject* go = world().instantiate(path, transform()->position(), transform()->eulerAngles());
    if (!go) return nullptr;  // logged by instantiate
    Dialog* d = go->getComponent<Dialog>();
    if (!d) {
        engine::logError("DialogController: template '" + path + "' is not a dialog");
        world().destroy(go);
        return nullptr;
    }
    d->dialogType = id;
    return d;
}

Dialog* DialogController::ShowDialog(DialogType id, DialogShow option) {
    Dialog* d = GetDialog(id);
    if (!d) return nullptr;
    ShowDialog(d, option);
    // The option may have discarded the new dialog, and the caller then gets null.
    return d->isDestroyed() ? nullptr : d;
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog || dialog->isDestroyed()) return;
    if (Dialog* cur = current.get(); cur && cur != dialog) {
        switch (option) {
            case DialogShow::STACK:
                // A dialog already closing finishes its close instead of coming back later.
                if (!cur->IsClosing()) cur->Hide();
                break;
            case DialogShow::REPLACE_CURRENT: cur->Close(); break;
            // Returns before anything is recorded, so current and the list stay as they were.
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING: world().destroy(dialog->gameObject()); return;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT: break;
        }
    }
    current = dialog;
    // A dialog shown again is already wired and listed; a second pass would double its handlers
    // and its entry.
    if (option != DialogShow::SHOW_PREVIOUS) {
        // The dialog can outlive this controller, so its handlers hold a Ref and test it first.
        engine::Ref<DialogController> self(this);
        dialog->onDialogOpened.add([self](Dialog* d) {
            if (self) self->HandleDialogOpened(d);
        });
        dialog->onDialogClosed.add([self](Dialog* d) {
            if (self) self->HandleDialogClosed(d);
        });
        pruneDead();
        dialogs.push_back(dialog);
        // The count restarts when the list was empty: a first dialog with a canvas gets 1001, the
        // next one pushed over it 1002.
        if (dialogs.size() == 1) nextSortingOrder_ = kFirstDialogSortingOrder;
        if (auto* canvas = dialog->getComponent<engine::Canvas>()) canvas->setSortingOrder(nextSortingOrder_++);
    }
    dialog->Show();
    onDialogsOpened.raise();
}

Dialog* DialogController::ShowYesNoDialog(const std::string& title, const std::string& message,
                                          std::function<void()> onYes, std::function<void()> onNo,
                                          DialogShow option) {
    Dialog* d = GetDialog(DialogType::YesNo);
    auto* yesNo = dynamic_cast<YesNoDialog*>(d);
    // A dialog without the cast result means the template made another type, which is destroyed
    // here. When both are null, GetDialog has already failed.
    if (d && !yesNo) {
        engine::logError("DialogController: the YesNo template is not a yes/no dialog");
        world().destroy(d->gameObject());
        return nullptr;
    }
    if (!yesNo) return nullptr;
    if (yesNo->title) TextUtils::SetText(yesNo->title.get(), title);
    if (yesNo->message) TextUtils::SetText(yesNo->message.get(), message);
    yesNo->onYesClick = std::move(onYes);
    yesNo->onNoClick = std::move(onNo);
    ShowDialog(yesNo, option);
    return yesNo->isDestroyed() ? nullptr : yesNo;
}

Dialog* DialogController::ShowOkDialog(const std::string& title, const std::string& message,
                                       std::function<void()> onOk, DialogShow option) {
    Dialog* d = GetDialog(DialogType::Ok);
    auto* ok = dynamic_cast<OkDialog*>(d);
    if (d && !ok) {
        engine::logError("DialogController: the Ok template is not an ok dialog");
        world().destroy(d->gameObject());
        return nullptr;
    }
    if (!ok) return nullptr;
    if (ok->title) TextUtils::SetText(ok->title.get(), title);
    if (ok->message) TextUtils::SetText(ok->message.get(), message);
    ok->onOkClick = std::move(onOk);
    ShowDialog(ok, option);
    return ok->isDestroyed() ? nullptr : ok;
}

void DialogController::CloseDialog(DialogType id) {
    if (current && current->dialogType == id) current->Close();
}

void DialogController::CloseCurrentDialog() {
    if (current) current->Close();
}

// Runs before each push, so dead entries cannot keep the size above 1 and stop the sorting order
// from restarting.
void DialogController::pruneDead() {
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [](const engine::Ref<Dialog>& d) { return !d; }),
                  dialogs.end());
}

Dialog* DialogController::topLiveEntry() const {
    // Walks from the back, where the newest push sits: with a hidden question below a closing
    // note, it returns the question.
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (Dialog* d = it->get(); d && !d->IsClosing()) return d;
    return nullptr;
}

void DialogController::HandleDialogClosed(Dialog* dialog) {
    // The closed dialog leaves the stack wherever it sits, so nothing destroyed is offered again.
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [dialog](const engine::Ref<Dialog>& d) { return !d || d.get() == dialog; }),
                  dialogs.end());
    // A replaced dialog whose hide clip ends later is no longer current, so it neither re-shows an
    // entry nor raises onDialogsClosed.
    if (current.get() != dialog) return;
    current = nullptr;
    if (Dialog* next = topLiveEntry())
        ShowDialog(next, DialogShow::SHOW_PREVIOUS);
    else
        onDialogsClosed.raise();
}
