/*
 * Builds ready-made controllers from keyframed clips, parameterized by duration and, for the
 * panel, position. Each call makes a new controller. Clips start from fixed key values, not from
 * the object's current pose, so interrupting one can make the object jump.
 */
#include "engine/anim/presets.h"

namespace engine {
namespace {

// Every animated state is reachable by a trigger of its own name from wherever the animator is.
void triggersForStates(AnimatorController& c, std::initializer_list<const char*> states) {
    // The empty source means any state, and since a trigger is involved, firing it again restarts
    // a state already playing.
    for (const char* s : states) c.onTrigger("", s, s);
}

}  // namespace

ControllerPtr screenFaderController(float seconds) {
    auto c = std::make_shared<AnimatorController>("ScreenFader");
    // One key at time 0 holds the overlay clear for as long as the state lasts, unlike a state
    // without a clip, which would leave the alpha alone.
    c->state("ScreenFader_Out", AnimClip("ScreenFader_Out").alpha("", {{0, 0}}))
        .state("fade_out", AnimClip("fade_out", seconds).alpha("", {{0, 0, easeInOutSine}, {seconds, 1}}))
        .state("fade_in", AnimClip("fade_in", seconds).alpha("", {{0, 1, easeInOutSine}, {seconds, 0}}))
        .entry("ScreenFader_Out");
    triggersForStates(*c, {"fade_out", "fade_in", "ScreenFader_Out"});
    // Both sides of this change have alpha 0, so nothing jumps. The fade to black has no such
    // transition and stays at alpha 1 until something else is asked for.
    c->atEnd("fade_in", "ScreenFader_Out");
    return c;
}

ControllerPtr dialogController(float showSeconds, float hideSeconds) {
    auto popIn = [&](const char* name) {
        return AnimClip(name, showSeconds)
            .scale("", {{0, {0.7f, 0.7f, 1}, easeOutBack}, {showSeconds, {1, 1, 1}}})
            .alpha("", {{0, 0, easeOutQuad}, {showSeconds * 0.6f, 1}});
    };
    auto c = std::make_shared<AnimatorController>("Dialog");
    // Declared first and without a clip, so it is the entry state and poses nothing.
    c->state("Idle")
        .state("show", popIn("show"))
        .state("open", popIn("open"))
        .state("hide", AnimClip("hide", hideSeconds)
                           .scale("", {{0, {1, 1, 1}, easeInBack}, {hideSeconds, {0.7f, 0.7f, 1}}})
                           .alpha("", {{0, 1, easeInQuad}, {hideSeconds, 0}}));
    triggersForStates(*c, {"show", "open", "hide", "Idle"});
    return c;
}

ControllerPtr settingsPanelController(Vector3 hiddenPosition, Vector3 shownPosition, float seconds) {
    auto c = std::make_shared<AnimatorController>("SettingsPanel");
    c->state("Idle")
        .state("Open-Settings", AnimClip("Open-Settings", seconds)
                                    .position("", {{0, hiddenPosition, easeOutCubic}, {seconds, shownPosition}}))
        .state("Close-Settings", AnimClip("Close-Settings", seconds)
                                     .position("", {{0, shownPosition, easeInCubic}, {seconds, hiddenPosition}}));
    triggersForStates(*c, {"Open-Settings", "Close-Settings", "Idle"});
    return c;
}

ControllerPtr presetController(std::string_view name) {
    if (name == "ScreenFader") return screenFaderController();
    if (name == "Dialog") return dialogController();
    if (name == "SettingsPanel") return settingsPanelController();
    return nullptr;
}

}  // namespace engine
