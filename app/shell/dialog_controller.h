#pragma once
// DialogController: the scene's dialogs. It makes dialogs from its templates by id, keeps the stack of open
// ones, applies the show option to the dialog already on screen, and shows the previous dialog again when the
// top one closes. Everything reaches it through instance; the static queries answer "no dialog" in a scene
// without one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "shell/dialog.h"
#include "shell/dialog_show.h"
#include "shell/dialog_type.h"

class DialogController : public engine::Component {
public:
    // The scene's controller, set when it is created.
    static inline engine::Ref<DialogController> instance;
    // "ShowDialog" with an int id (DONT_SHOW_IF_OTHERS_SHOWING), "CloseCurrentDialog", for scene buttons.
    static void Methods(engine::MethodTable<DialogController>& m);

    engine::Ref<Dialog> current;
    // Template paths indexed by DialogType; an empty path is an empty slot.
    std::vector<std::string> baseDialogs;
    engine::Event<> onDialogsOpened;  // every show through the controller
    engine::Event<> onDialogsClosed;  // a close left no open dialog
    std::vector<engine::Ref<Dialog>> dialogs;

    // Makes the dialog of that id and shows it with the option; null when the id has no usable template.
    Dialog* ShowDialog(DialogType id, DialogShow option);
    Dialog* ShowDialog(int id) { return ShowDialog(DialogType(id), DialogShow::DONT_SHOW_IF_OTHERS_SHOWING); }
    // Shows an existing dialog instance with the option.
    void ShowDialog(Dialog* dialog, DialogShow option);
    // A new, unshown instance of the template at id, placed at the controller; null (logged, nothing left
    // behind) for an id outside the templates, an empty slot or a template without a Dialog.
    Dialog* GetDialog(DialogType id);
    // The YesNo dialog with its texts and actions (an empty text leaves the label empty); null when the
    // template at YesNo is missing or not a YesNoDialog.
    Dialog* ShowYesNoDialog(const std::string& title, const std::string& message, std::function<void()> onYes,
                            std::function<void()> onNo, DialogShow option);
    // The Ok dialog likewise; null when the template at Ok is missing or not an OkDialog.
    Dialog* ShowOkDialog(const std::string& title, const std::string& message, std::function<void()> onOk,
                         DialogShow option);
    // Closes the current dialog when it is of that id.
    void CloseDialog(DialogType id);
    void CloseCurrentDialog();
    bool isDialogShowing() const { return current.get() != nullptr; }
    bool isDialogShowing(DialogType id) const { return current && current->dialogType == id; }

    // On the scene's controller; false without one.
    static bool IsDialogShowing() { return instance && instance->isDialogShowing(); }
    static bool IsDialogShowing(DialogType id) { return instance && instance->isDialogShowing(id); }

    void Awake() override;
    void OnDestroy() override;

private:
    void HandleDialogOpened(Dialog*) {}
    void HandleDialogClosed(Dialog* dialog);
    // The topmost entry that is alive and not closing, or null.
    Dialog* topLiveEntry() const;
    void pruneDead();
    void showIntCallback(int id) { ShowDialog(id); }
    int nextSortingOrder_ = 0;  // each dialog pushed draws above the ones before it
};
