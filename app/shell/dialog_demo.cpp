/*
 * Builds the dialog walk-through and links its steps as a chain: the button calls showQuestion,
 * Yes calls showStacked, and that note's OK calls showReplaced. Each step looks up the controller
 * when it runs and does nothing without one. buildDialogDemo creates the controller, overlay and
 * button, and DialogDemo connects the button in Start, where an environment variable can also run
 * the steps directly.
 */
#include "shell/dialog_demo.h"

#include <cstdlib>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "shell/dialog_templates.h"

namespace {

// The question hidden by STACK is still in the controller's list, so it is the topmost live entry
// when this last note closes.
void showReplaced() {
    if (auto* c = DialogController::instance.get())
        c->ShowOkDialog("Replaced", "This note replaced the stacked one. Close it and the question comes back.",
                        nullptr, DialogShow::REPLACE_CURRENT);
}

void showStacked() {
    if (auto* c = DialogController::instance.get())
        c->ShowOkDialog("Stacked", "This note sits on top of the question, which waits hidden below. OK replaces it.",
                        [] { showReplaced(); }, DialogShow::STACK);
}

// Asked for while another dialog is current, the new question is discarded, so repeated clicks do
// not pile up.
void showQuestion() {
    if (auto* c = DialogController::instance.get())
        c->ShowYesNoDialog("Dialogs", "Open a note on top of this one? The back key closes the top dialog.",
                           [] { showStacked(); }, nullptr, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

// Wires the scene button and opens the preview step, once the scene exists.
class DialogDemo : public engine::Component {
public:
    void Start() override {
        // Relies on the child named Open that buildDialogDemo adds to this canvas.
        if (auto* b = gameObject()->find("Open")->getComponent<engine::Button>()) listen(b->onClick, [] { showQuestion(); });
        const char* preview = std::getenv("QUARTET_DIALOG_PREVIEW");
        const std::string step = preview ? preview : "";
        if (step.empty()) return;
        showQuestion();
        // The steps build on each other: "replaced" runs all three, "stacked" the first two, and
        // another non-empty value only the question.
        if (step == "stacked" || step == "replaced") showStacked();
        if (step == "replaced") showReplaced();
    }
};

}  // namespace

void buildDialogDemo(engine::World& world) {
    DialogTemplates::Register(world);
    auto* controller = world.createObject("Dialogs")->addComponent<DialogController>();
    // The slots must exist first, because the assignments below index into the vector and
    // operator[] does not grow it.
    controller->baseDialogs.assign(16, "");
    controller->baseDialogs[size_t(DialogType::YesNo)] = "YesNo";
    controller->baseDialogs[size_t(DialogType::Ok)] = "Ok";

    auto overlayCanvas = engine::ui::canvas(world, "DialogOverlay", nullptr, kDialogOverlaySortingOrder);
    auto overlay = engine::ui::node(overlayCanvas, "Dim").stretch().fill(DialogTemplates::palette::dim);
    overlay.image()->setEnabled(false);
    overlay.add<DialogOverlay>();

    auto canvas = engine::ui::canvas(world, "DialogDemoCanvas", nullptr, 10);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas.add<DialogDemo>();
    auto open = engine::ui::node(canvas, "Open").anchor({0, 1}).pivot({0, 1}).pos(16, -16).size(124, 58)
                    .sliced("shell/dialog_header");
    engine::ui::node(open, "Text").stretch(0, 0, 0, 6).text("Dialogs", 24, DialogTemplates::palette::ink)
        .font("OpenSans-Bold").raycastTarget(false);
    open.add<engine::Button>();
}
