#pragma once
// The shared dialog templates, registered by name: "YesNo" (a YesNoDialog), "Ok" (an OkDialog) and "QuitGame"
// (a QuitGameDialog). Each is a root canvas holding a "Panel" (frame, "Title", "Message", buttons) that the
// dialog animator pops in and out; the buttons call the dialog's handlers. Shell and Button build the same
// look for the dialogs of the games.
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_animation.h"

namespace DialogTemplates {

namespace palette {
inline const engine::Color ink = engine::Color::hex("#fdfbf6");
inline const engine::Color muted = engine::Color::hex("#c9cee3");
inline const engine::Color dim = engine::Color(0.04f, 0.05f, 0.09f, 0.62f);
}  // namespace palette

inline constexpr float kPanelWidth = 600, kPanelHeight = 440;

// Registers the three templates in the world's registry.
void Register(engine::World& world);

// A pill button (sprite nine-sliced, label in the bold font) that calls handler on the dialog when clicked,
// anchored at the panel's bottom centre, y above it.
template <class D>
engine::ui::Node Button(D* dialog, engine::ui::Node parent, std::string name, std::string_view label,
                        std::string_view sprite, float x, float width, void (D::*handler)(), float y = 86) {
    auto b = engine::ui::node(parent, std::move(name)).anchor({0.5f, 0}).pos(x, y).size(width, 92).sliced(sprite);
    engine::ui::node(b, "Text").stretch(0, 0, 0, 6).text(label, 38, palette::ink).font("OpenSans-Bold")
        .raycastTarget(false);
    auto* button = b.add<engine::Button>();
    engine::Ref<D> self(dialog);
    // Plain buttons: the dialogs' handlers play the click themselves (a MyButton would click twice).
    dialog->listen(button->onClick, [self, handler] {
        if (D* d = self.get()) (d->*handler)();
    });
    return b;
}

// The root canvas, the popping panel with its frame, header title and message, and the dialog component of
// type D, whose title, message and hiding time it sets. The message fills the panel above its bottom 150 units.
template <class D>
D* Shell(engine::World& world, std::string name, std::string_view title, std::string_view message,
         engine::ui::Node& panel, float panelWidth = kPanelWidth, float panelHeight = kPanelHeight) {
    auto root = engine::ui::canvas(world, std::move(name), nullptr, 1001);
    root.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    panel = engine::ui::node(root, "Panel").size(panelWidth, panelHeight).canvasGroup(1);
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

}  // namespace DialogTemplates
