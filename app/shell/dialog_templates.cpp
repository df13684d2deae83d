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

constexpr float kPanelWidth = 600, kPanelHeight = 440;

// A pill button with a label that calls handler on the dialog when clicked.
template <class D>
void dialogButton(D* dialog, Node parent, std::string name, std::string_view label, std::string_view sprite,
                  float x, float width, void (D::*handler)()) {
    auto b = engine::ui::node(parent, std::move(name)).anchor({0.5f, 0}).pos(x, 86).size(width, 92).sliced(sprite);
    engine::ui::node(b, "Text").stretch(0, 0, 0, 6).text(label, 38, palette::ink).font("OpenSans-Bold")
        .raycastTarget(false);
    auto* button = b.add<engine::Button>();
    engine::Ref<D> self(dialog);
    // Plain buttons: the dialogs' handlers play the click themselves (a MyButton would click twice).
    dialog->listen(button->onClick, [self, handler] {
        if (D* d = self.get()) (d->*handler)();
    });
}

// The root canvas, the popping panel with its frame and texts, and the dialog component of type D.
template <class D>
D* dialogShell(engine::World& world, std::string name, std::string_view title, std::string_view message, Node& panel) {
    auto root = engine::ui::canvas(world, std::move(name), nullptr, 1001);
    root.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    panel = engine::ui::node(root, "Panel").size(kPanelWidth, kPanelHeight).canvasGroup(1);
    engine::ui::node(panel, "Frame").stretch().sliced("shell/dialog_frame");
    auto header = engine::ui::node(panel, "Header").anchor({0.5f, 1}).pos(0, -2).size(400, 88)
                      .sliced("shell/dialog_header").raycastTarget(false);
    auto titleNode = engine::ui::node(header, "Title").stretch(20, 0, 20, 8).text(title, 40, palette::ink)
                         .font("OpenSans-Bold").bestFit(24, 40).raycastTarget(false);
    auto messageNode = engine::ui::node(panel, "Message").stretch(48, 80, 48, 150)
                           .text(message, 32, palette::muted).bestFit(20, 32).lineSpacing(1.1f).raycastTarget(false);
    root.add<engine::Animator>(DialogAnimation::controller());
    D* d = root.add<D>();
    d->hidingAnimation = DialogAnimation::kHideSeconds;
    d->title = titleNode.go();
    d->message = messageNode.go();
    return d;
}

engine::GameObject* buildYesNo(engine::World& w, std::string name, std::string_view title, std::string_view message,
                               auto makeDialog) {
    Node panel;
    auto* d = makeDialog(w, std::move(name), title, message, panel);
    dialogButton<YesNoDialog>(d, panel, "No", "No", "shell/dialog_button_no", -130, 230, &YesNoDialog::OnNoClick);
    dialogButton<YesNoDialog>(d, panel, "Yes", "Yes", "shell/dialog_button_yes", 130, 230, &YesNoDialog::OnYesClick);
    return d->gameObject();
}

}  // namespace

void Register(engine::World& world) {
    world.templates().add("YesNo", [](engine::World& w) {
        return buildYesNo(w, "YesNo", "", "", [](engine::World& ww, std::string n, std::string_view t,
                                                  std::string_view m, Node& p) -> YesNoDialog* {
            return dialogShell<YesNoDialog>(ww, std::move(n), t, m, p);
        });
    });
    world.templates().add("QuitGame", [](engine::World& w) {
        return buildYesNo(w, "QuitGame", "Quit", "Do you want to quit the game?",
                          [](engine::World& ww, std::string n, std::string_view t, std::string_view m,
                             Node& p) -> YesNoDialog* { return dialogShell<QuitGameDialog>(ww, std::move(n), t, m, p); });
    });
    world.templates().add("Ok", [](engine::World& w) {
        Node panel;
        auto* d = dialogShell<OkDialog>(w, "Ok", "", "", panel);
        dialogButton<OkDialog>(d, panel, "Ok", "OK", "shell/dialog_button_ok", 0, 260, &OkDialog::OnOkClick);
        return d->gameObject();
    });
}

}  // namespace DialogTemplates
