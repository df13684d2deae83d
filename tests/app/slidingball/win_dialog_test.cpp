// The win dialog over a stand-in play scene: its title, the stars dropping in on their beat with their sounds,
// Replay hidden after three stars, and each button acting once, after the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/render/key.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/dialog_controller.h"
#include "shell/screen_fader.h"
#include "slidingball/game_dialogs.h"
#include "slidingball/win_dialog.h"

namespace {

using RilvoBall::WinDialog;

// Runs the real dialog on a headless host. Scene indices matter: 4 is where the dialog goes to
// leave the game and 5 is where it plays a level, so the tests read the active index to see which
// button took effect.
class WinDialogTest : public ::testing::Test {
protected:
    WinDialogTest() {
        // The asset root is shared by the whole process, so the old one is kept for the destructor
        // to put back.
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        RilvoBall::GameDialogs::Register(host.world());
        host.registerScene(4, "Levels", [](engine::World& w) { w.createObject("Levels"); });
        // The scene has the fader, audio, camera and dialog controller but no board, so nothing in
        // it can win a level; win() opens the dialog itself.
        host.registerScene(5, "Play", [](engine::World& w) {
            ScreenFader::Ensure(w);
            buildSceneAudio(w, SoundBank::kSlidingTileMusic);
            engine::ui::mainCamera(w, engine::Color::black());
            RilvoBall::GameDialogs::BuildController(w);
        });
    }
    ~WinDialogTest() override { engine::assets::setRoot(oldRoot_); }

    // The play scene with the win dialog just opened for level (0-based) with stars stored.
    WinDialog* win(int level, int stars) {
        // The level and its stars go into the settings before the scene loads, since the dialog
        // takes both from there. For level 12 the key is num_star_Classic_0_12.
        host.settings().setInt("currentLevel", level);
        host.settings().setInt("num_star_Classic_0_" + std::to_string(level), stars);
        host.loadScene(5);
        host.advance(0.5f);
        // Drops the sounds recorded while the scene was loading, so play counts start from zero
        // for this dialog.
        audio().clearEvents();
        Dialog* d = DialogController::instance->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
        // This step already counts towards the star beat, which is why a test that then advances
        // 0.42 s stands at about 0.45 s.
        host.step();
        // Null when the controller opened some other kind of dialog.
        return dynamic_cast<WinDialog*>(d);
    }
    engine::RecordingAudioDevice& audio() { return *engine::recordedAudio(host.world()); }
    int starsShown() {
        int n = 0;
        // Adds up booleans. The stars have to exist in the tree even while hidden, because the
        // result of find is used without a check.
        for (int i = 1; i <= 3; ++i) n += host.find("Win(Clone)/Panel/Stars/Star" + std::to_string(i))->activeSelf();
        return n;
    }
    // The sound type's number is the index into the clip names, so the enum and that table must
    // keep the same order.
    std::string clip(SoundType t) { return std::string(SoundBank::effectClipNames()[size_t(t)]); }
    int scene() { return host.world().activeSceneIndex(); }

    engine::TestHost host;
    // Built from the host's world, so it has to be declared after host; it is then also destroyed
    // first.
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};

private:
    std::filesystem::path oldRoot_;
};

// Counted from the opening, the checks fall at about 0.45, 0.55, 0.85 and 1.15 s and find 0, 1, 2
// and 3 stars. By the time the second star shows, the first has reached its final size and full
// opacity. The stored level counts from 0, so 12 is shown as 13.
TEST_F(WinDialogTest, NamesTheLevelAndDropsTheStarsInOnTheirBeat) {
    WinDialog* d = win(12, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->levelName->text(), "level 13");
    EXPECT_EQ(starsShown(), 0);
    host.advance(0.42f);  // 0.45 s after the start
    EXPECT_EQ(starsShown(), 0);
    host.advance(0.1f);
    EXPECT_EQ(starsShown(), 1);
    // The first star starts high, large and faint, and settles.
    auto* star = host.find("Win(Clone)/Panel/Stars/Star1");
    EXPECT_GT(star->transform()->localScale().x, 1.5f);
    EXPECT_LT(star->getComponent<engine::Image>()->color().a, 1.f);
    host.advance(0.3f);
    EXPECT_EQ(starsShown(), 2);
    EXPECT_FLOAT_EQ(star->transform()->localScale().x, 1.f);
    EXPECT_FLOAT_EQ(star->getComponent<engine::Image>()->color().a, 1.f);
    host.advance(0.3f);
    EXPECT_EQ(starsShown(), 3);
    EXPECT_EQ(audio().playCount(clip(SoundType::Star1)), 1);
    EXPECT_EQ(audio().playCount(clip(SoundType::Star2)), 1);
    EXPECT_EQ(audio().playCount(clip(SoundType::Star3)), 1);
    EXPECT_FALSE(d->replayButton->activeSelf());
    EXPECT_TRUE(d->nextButton->activeSelf());
}

// The shown buttons stand in one centred row, a button and a gap apart: after three stars Menu and Next
// close up around the middle rather than leaving Replay's place empty.
TEST_F(WinDialogTest, TheShownButtonsStandCentredAButtonAndAGapApart) {
    struct Case { int stars; std::vector<const char*> shown; } cases[] = {
        {2, {"Menu", "Replay", "Next"}},
        {3, {"Menu", "Next"}},
    };
    // Collects the gaps of both cases, two from the row of three and one from the row of two, so
    // the last loop also proves that hiding Replay leaves the spacing unchanged.
    std::vector<float> steps;
    for (const auto& c : cases) {
        win(5, c.stars);
        host.advance(2);
        const float mid = host.find("Win(Clone)/Panel")->transform()->position().x;
        std::vector<float> xs;
        for (const char* name : c.shown) {
            engine::GameObject* b = host.find(std::string("Win(Clone)/Panel/Buttons/") + name);
            ASSERT_TRUE(b && b->activeInHierarchy()) << name;
            xs.push_back(b->transform()->position().x);
        }
        EXPECT_NEAR((xs.front() + xs.back()) / 2, mid, 1e-3f) << c.stars << " stars";
        for (size_t i = 1; i < xs.size(); ++i) steps.push_back(xs[i] - xs[i - 1]);
    }
    ASSERT_EQ(steps.size(), 3u);
    // A positive gap shows that the buttons run left to right in the listed order and do not lie
    // on top of each other.
    EXPECT_GT(steps[0], 0.f);
    for (float step : steps) EXPECT_NEAR(step, steps[0], 1e-3f);
}

TEST_F(WinDialogTest, FewerStarsKeepReplay) {
    // win() loads the scene again and clears the recorded sounds, so the rounds do not see each
    // other's stars or play counts.
    for (int stars : {0, 1, 2}) {
        WinDialog* d = win(3, stars);
        ASSERT_NE(d, nullptr);
        host.advance(2);
        EXPECT_EQ(starsShown(), stars);
        EXPECT_TRUE(d->replayButton->activeSelf());
        EXPECT_EQ(audio().playCount(clip(SoundType::Star3)), 0);
    }
}

// The first press decides and later ones are ignored. A second Next that got through would make
// the level 8, and a Menu press would end in scene 4.
TEST_F(WinDialogTest, NextPlaysTheFollowingLevelOnceHoweverOftenItIsTapped) {
    WinDialog* d = win(6, 2);
    ASSERT_NE(d, nullptr);
    host.advance(0.5f);  // popped in
    d->OnNextClick();
    // Presses that reach the dialog while it closes (a fast double tap, another button).
    d->OnNextClick();
    d->OnMenuClick();
    d->OnReplayClick();
    // The level moves on only after the close.
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 6);
    host.advance(1.5f);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 7);
    EXPECT_EQ(scene(), 5);
}

// Levels count from 0 and 239 is the last. Next then leaves the stored level alone, so it never
// names a level that does not exist.
TEST_F(WinDialogTest, NextAfterTheLastLevelGoesToTheSelection) {
    win(239, 3);
    ASSERT_TRUE(host.tap("Win(Clone)/Panel/Buttons/Next"));
    host.advance(1.5f);
    EXPECT_EQ(scene(), 4);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 239);
}

TEST_F(WinDialogTest, ReplayPlaysTheSameLevelAgainAndMenuGoesToTheSelection) {
    win(4, 1);
    ASSERT_TRUE(host.tap("Win(Clone)/Panel/Buttons/Replay"));
    host.advance(1.5f);
    EXPECT_EQ(scene(), 5);
    // The active scene was already 5 before the tap, so the missing dialog is what shows that the
    // level was started again.
    EXPECT_EQ(host.find("Win(Clone)"), nullptr);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 4);
    win(4, 1);
    ASSERT_TRUE(host.tap("Win(Clone)/Panel/Buttons/Menu"));
    host.advance(1.5f);
    EXPECT_EQ(scene(), 4);
}

// The Back key has to reach the open dialog and take the same way out as Menu, leaving the stored
// level as it was.
TEST_F(WinDialogTest, BackLeavesForTheSelectionLikeMenu) {
    win(4, 2);
    host.pressKey(engine::Key::Back);
    host.advance(1.5f);
    EXPECT_EQ(scene(), 4);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 4);
}

}  // namespace
