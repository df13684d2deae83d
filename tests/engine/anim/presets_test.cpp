/*
 * Plays the preset animator controllers in simulated time and compares the fields of a FakeNode
 * with the look each state should leave. Triggers and direct play calls choose the state, update
 * moves time on, and nothing here waits for a real clock.
 */
#include "engine/anim/presets.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_playback.h"
#include "fake_anim_target.h"

namespace {

using engine::AnimatorPlayback;
using engine::Vector3;
using fakes::FakeNode;

// Feeds time in steps of 0.05 seconds, as frames would. A run of 0.3 takes six steps, or seven if
// the rounded sum falls just short, so checks after it should not hang on an exact moment.
void run(AnimatorPlayback& a, FakeNode& n, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) a.update(0.05f, &n);
}

TEST(AnimPresets, EveryNamedStateExistsAndItsTriggerEntersIt) {
    // The entry state stands last in each list, so its trigger is tried from another state and has
    // to lead back.
    struct Case { const char* preset; const char* entry; std::vector<const char*> states; } cases[] = {
        {"ScreenFader", "ScreenFader_Out", {"fade_out", "fade_in", "ScreenFader_Out"}},
        {"Dialog", "Idle", {"show", "hide", "open", "Idle"}},
        {"SettingsPanel", "Idle", {"Open-Settings", "Close-Settings", "Idle"}},
    };
    for (const auto& c : cases) {
        auto controller = engine::presetController(c.preset);
        ASSERT_TRUE(controller) << c.preset;
        AnimatorPlayback a(controller);
        EXPECT_EQ(a.currentStateName(), c.entry) << c.preset;
        for (const char* s : c.states) {
            EXPECT_TRUE(controller->findState(s)) << c.preset << " " << s;
            a.setTrigger(s);
            a.update(0.01f, nullptr);
            EXPECT_EQ(a.currentStateName(), s) << c.preset;
        }
    }
    EXPECT_FALSE(engine::presetController("Nothing"));
}

TEST(AnimPresets, TheFaderDarkensAndClearsTheScreen) {
    AnimatorPlayback a(engine::screenFaderController());
    FakeNode overlay;
    // Starts opaque, so the alpha of 0 after one update must come from the entry state.
    overlay.tint = engine::Color::black();
    a.update(0.05f, &overlay);
    EXPECT_EQ(overlay.tint.a, 0);
    a.setTrigger("fade_out");
    run(a, overlay, 0.3f);
    EXPECT_GT(overlay.tint.a, 0.2f);
    EXPECT_LT(overlay.tint.a, 0.9f);
    run(a, overlay, 0.3f);
    EXPECT_EQ(overlay.tint, engine::Color::black());
    a.play("fade_in", &overlay);
    run(a, overlay, 0.7f);
    EXPECT_EQ(overlay.tint.a, 0);
    // No trigger was set after fade_in: it passes on to this state by itself when it ends.
    EXPECT_TRUE(a.isInState("ScreenFader_Out"));
}

TEST(AnimPresets, TheDialogPopsInAndOut) {
    AnimatorPlayback a(engine::dialogController());
    FakeNode dialog;
    a.play("show", &dialog);
    // No update has run yet, so play itself must apply the state's first values to the target.
    EXPECT_EQ(dialog.tint.a, 0);
    EXPECT_LT(dialog.scale.x, 1);
    run(a, dialog, 0.4f);
    EXPECT_EQ(dialog.scale, Vector3(1, 1, 1));
    EXPECT_EQ(dialog.tint.a, 1);
    a.setTrigger("hide");
    run(a, dialog, 0.3f);
    EXPECT_EQ(dialog.tint.a, 0);
    EXPECT_LT(dialog.scale.x, 1);
}

TEST(AnimPresets, TheSettingsPanelSlidesBetweenItsPositions) {
    AnimatorPlayback a(engine::settingsPanelController({0, -1280, 0}, {0, 0, 0}, 0.3f));
    FakeNode panel;
    a.play("Open-Settings", &panel);
    EXPECT_EQ(panel.pos, Vector3(0, -1280, 0));
    run(a, panel, 0.4f);
    EXPECT_EQ(panel.pos, Vector3(0, 0, 0));
    a.setTrigger("Close-Settings");
    run(a, panel, 0.4f);
    EXPECT_EQ(panel.pos, Vector3(0, -1280, 0));
}

}  // namespace
