/*
 * Registers factories that build the shared dialogs on demand. YesNo and QuitGame go through
 * buildYesNo, which takes a callable for the shell so that the dialog class can differ; Ok adds
 * its single button directly. In each, Shell creates the canvas, panel and dialog, and the buttons
 * are then attached to that panel.
 */
#include "shell/dialog_templates.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_animation.h"
#include "shell/ok_dialog.h"
#include "shell/quit_game_dialog.h"
#include "shell/yes_no_dialog.h"

namespace DialogTemplates {

namespace {

using engine::ui::Node;

engine::GameObject* buildYesNo(engine::World& w, std::string name, std::string_view title, std::string_view message,
                               auto makeDialog) {
    // Filled through makeDialog's reference parameter, so the shell must be built before the
    // buttons.
    Node panel;
    auto* d = makeDialog(w, std::move(name), title, message, panel);
    // The two offsets are 260 apart and each button is 230 wide, which leaves a gap of 30.
    Button<YesNoDialog>(d, panel, "No", "No", "shell/dialog_button_no", -130, 230, &YesNoDialog::OnNoClick);
    Button<YesNoDialog>(d, panel, "Yes", "Yes", "shell/dialog_button_yes", 130, 230, &YesNoDialog::OnYesClick);
    return d->gameObject();
}

}  // namespace

void Register(engine::World& world) {
    world.templates().add("YesNo", [](engine::World& w) {
        return buildYesNo(w, "YesNo", "", "", [](engine::World& ww, std::string n, std::string_view t,
                                                  std::string_view m, Node& p) -> YesNoDialog* {
            return Shell<YesNoDialog>(ww, std::move(n), t, m, p);
        });
    });
    // The QuitGameDialog is returned as a YesNoDialog*, so buildYesNo can bind the base handlers
    // to it.
    world.templates().add("QuitGame", [](engine::World& w) {
        return buildYesNo(w, "QuitGame", "Quit", "Do you want to quit the game?",
                          [](engine::World& ww, std::string n, std::string_view t, std::string_view m,
                             Node& p) -> YesNoDialog* { return Shell<QuitGameDialog>(ww, std::move(n), t, m, p); });
    });
    world.templates().add("Ok", [](engine::World& w) {
        Node panel;
        auto* d = Shell<OkDialog>(w, "Ok", "", "", panel);
        Button<OkDialog>(d, panel, "Ok", "OK", "shell/dialog_button_ok", 0, 260, &OkDialog::OnOkClick);
        return d->gameObject();
    });
}

}  // namespace DialogTemplates
