/*
 * Ties the pause button and the back key to the controller's pause state and the pause dialog.
 * Pause stops the game first and then asks for the dialog, and the listener set in Start resumes
 * the game once the dialogs are closed.
 */
#include "fallingbricks/game_pause.h"

#include "engine/ui/button.h"
#include "fallingbricks/bricks_look.h"
#include "fallingbricks/continue_dialog.h"
#include "fallingbricks/main_controller.h"
#include "shell/back_key.h"
#include "shell/dialog_controller.h"
#include "slidingball/pause_dialog.h"

namespace Drobix {

void GamePause::Wire(engine::ui::Node button, MainController* mc) {
    auto* b = button.get<engine::Button>();
    auto* p = button.add<GamePause>();
    p->controller = mc;
    engine::Ref<GamePause> self(p);
    p->listen(b->onClick, [self] { if (self) self->Pause(); });
}

void GamePause::AddDialogs(engine::World& world) {
    // Only names the templates for the two slots; RegisterTemplates supplies their builders, so
    // both are needed before a dialog can open.
    DialogController* dc = Look::Dialogs(world);
    dc->baseDialogs[size_t(DialogType::DrobixPause)] = kDialogTemplate;
    dc->baseDialogs[size_t(DialogType::Continue)] = ContinueDialog::kTemplate;
}

void GamePause::RegisterTemplates(engine::World& world) {
    // Its menu leaves the game for the app's home, like the end panel's.
    world.templates().add(kDialogTemplate, [](engine::World& w) { return RilvoBall::PauseDialog::Build(w, 0); });
    ContinueDialog::Register(world);
}

void GamePause::Start() {
    if (DialogController* dc = DialogController::instance.get()) {
        engine::Ref<GamePause> self(this);
        // The dialog's own continue may have resumed the game already; the IsPaused test then
        // keeps it from being resumed twice.
        listen(dc->onDialogsClosed, [self] {
            if (self && self->controller && self->controller->IsPaused()) self->controller->OnResumeClick();
        });
    }
}

void GamePause::Update() {
    MainController* mc = controller.get();
    // With a dialog up the key is left unconsumed, for the dialog to use.
    if (!mc || !BackKey::Pressed() || DialogController::IsDialogShowing()) return;
    if (mc->IsPlaying()) {
        BackKey::Consume();
        Pause();
    } else if (mc->gameState == GameState::ENDGAME) {
        BackKey::Consume();
        mc->OnMenuClick();
    }
}

void GamePause::Pause() {
    MainController* mc = controller.get();
    if (!mc || !mc->IsPlaying()) return;
    mc->OnPauseClick();
    DialogController* dc = DialogController::instance.get();
    // With no dialog controller, or when the dialog is not shown, the pause is undone at once.
    if (!dc || !dc->ShowDialog(DialogType::DrobixPause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING)) mc->OnResumeClick();
}

}  // namespace Drobix
