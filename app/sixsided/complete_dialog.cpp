/*
 * Builds the level-complete dialog from a registered template and turns its three buttons and the
 * back key into one deferred action. Each handler goes through choose, which queues a plain
 * function on onDialogCompleteClosed and then closes the dialog. The queued functions work on
 * PuzzleState, the scene loader and the MainController instance, so none of them needs the dialog
 * itself once it has closed.
 */
#include "sixsided/complete_dialog.h"

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "sdk/i18n/localization.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/back_key.h"
#include "shell/dialog_templates.h"
#include "sixsided/level_end_rules.h"
#include "sixsided/main_controller.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/world_catalog.h"

namespace HivoPuzzle {

namespace {

void goToLevelSelection() { AppUtils::LoadScene(2, true); }

void replay() {
    // Runs after the close, so the controller is looked up then and may be gone, in which case
    // nothing happens.
    if (MainController* c = MainController::instance.get()) c->Replay();
}

engine::GameObject* build(engine::World& w) {
    using namespace DialogTemplates;
    engine::ui::Node panel;
    auto* d = Shell<CompleteDialog>(w, "CompleteDialog", sdk::Localization::get("level"),
                                    sdk::Localization::get("hex_complete_message"), panel, kPanelWidth, 560);
    engine::ui::wrap(d->message.get()).stretch(48, 330, 48, 150);
    engine::ui::node(panel, "Badge").anchor({0.5f, 1}).pos(0, -200).size(200, 190).image("sixsided/ui/complete_badge")
        .preserveAspect().raycastTarget(false);
    Button<CompleteDialog>(d, panel, "Menu", "", "shell/dialog_button_no", -190, 150, &CompleteDialog::OnMenuClick);
    Button<CompleteDialog>(d, panel, "Replay", "", "shell/dialog_button_ok", 0, 150, &CompleteDialog::OnReplayClick);
    Button<CompleteDialog>(d, panel, "Next", "", "shell/dialog_button_yes", 190, 150, &CompleteDialog::OnNextClick);
    // The icons find their buttons by name, so these names must match the ones passed to Button
    // above.
    for (auto [name, icon] : {std::pair{"Menu", "shell/icon_home"}, std::pair{"Replay", "shell/icon_restart"},
                              std::pair{"Next", "shell/icon_play"}}) {
        engine::GameObject* b = panel->find(name);
        engine::ui::node(b, "Icon").stretch(44, 14, 44, 22).image(icon).preserveAspect().raycastTarget(false);
    }
    return d->gameObject();
}

}  // namespace

void CompleteDialog::Methods(engine::MethodTable<CompleteDialog>& m) {
    Dialog::Methods(m);
    m.add("OnMenuClick", &CompleteDialog::OnMenuClick);
    m.add("OnNextClick", &CompleteDialog::OnNextClick);
    m.add("OnReplayClick", &CompleteDialog::OnReplayClick);
}

void CompleteDialog::Register(engine::World& world) { world.templates().add(kTemplate, build); }

void CompleteDialog::Start() {
    Dialog::Start();
    // Replaces the template's bare title with one that carries the number, such as the localized
    // word followed by " 12" for level 12.
    if (auto* t = title ? title->getComponent<engine::Text>() : nullptr)
        t->setText(sdk::Localization::get("level") + " " + std::to_string(PuzzleState::currentLevel));
}

void CompleteDialog::Update() {
    // The key press is consumed only when this dialog acts on it; while it is not showing, or
    // after a choice, the press is left alone.
    if (!isShowing || chosen_ || !BackKey::Pressed()) return;
    BackKey::Consume();
    OnMenuClick();
}

bool CompleteDialog::choose(void (*action)()) {
    // A second tap while the dialog closes would queue a second action (two levels on, or replay and menu).
    if (chosen_ || !isShowing) return false;
    // Nothing sets this back to false, so a dialog instance accepts one choice in its lifetime.
    chosen_ = true;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    // Queued before Close, so the action is in place whenever the close completes.
    onDialogCompleteClosed.add(action);
    Close();
    return true;
}

void CompleteDialog::OnMenuClick() { choose(goToLevelSelection); }
void CompleteDialog::OnNextClick() { choose(GoToNextLevel); }
void CompleteDialog::OnReplayClick() { choose(replay); }

void CompleteDialog::GoToNextLevel() {
    const int world = PuzzleState::currentWorld;
    // The step holds both the level and the scene to load. The level is stored before the load, so
    // the new scene can read it.
    const LevelEnd::NextStep step = LevelEnd::NextAfter(PuzzleState::currentLevel, WorldCatalog::LevelCount(world));
    PuzzleState::currentLevel = step.level;
    AppUtils::LoadScene(step.scene, true);
}

}  // namespace HivoPuzzle
