/*
 * Builds a new animator controller on each call, with a resting state, a pop-in clip that leads
 * back to it and a pop-out clip that does not.
 */
#include "shell/dialog_animation.h"

#include "engine/math/easing.h"

namespace DialogAnimation {

engine::ControllerPtr controller() {
    auto c = std::make_shared<engine::AnimatorController>("Dialog");
    // The panel is opaque at 0.3 * 0.6 = 0.18 s, while its scale runs on to 0.3 s.
    c->state("Idle")
        .state("show", engine::AnimClip("show", kShowSeconds)
                           .scale("Panel", {{0, {0.7f, 0.7f, 1}, engine::easeOutBack}, {kShowSeconds, {1, 1, 1}}})
                           .alpha("Panel", {{0, 0, engine::easeOutQuad}, {kShowSeconds * 0.6f, 1}}))
        .state("hide", engine::AnimClip("hide", kHideSeconds)
                           .scale("Panel", {{0, {1, 1, 1}, engine::easeInBack}, {kHideSeconds, {0.7f, 0.7f, 1}}})
                           .alpha("Panel", {{0, 1, engine::easeInQuad}, {kHideSeconds, 0}}));
    c->trigger("show").trigger("hide");
    c->onTrigger("", "show", "show").onTrigger("", "hide", "hide");
    // Dialog::Show and the animated close both require Idle, so show must lead back to it.
    c->atEnd("show", "Idle");
    return c;
}

}  // namespace DialogAnimation
