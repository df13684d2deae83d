/*
 * Plays the home scene on the null backend to check start-up over restarts, scene reloads, the
 * back key, play-time milestones and daily actions. A Launch stands for one run; quitInto writes
 * its data to a folder, and a later Launch given that folder carries on from it. Tests load scenes
 * through the Launch's host, move time with step and advance, then read settings, logs and the
 * static instance pointers. The wall clock, the time scale and the cached key are reached through
 * static calls, so they have to be put back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/render/key.h"
#include "engine/storage/file_io.h"
#include "sdk/analytics/analytics.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "shell/app_utils.h"
#include "shell/config_controller.h"
#include "shell/donot_destroy_on_load.h"
#include "shell/first_scene_controller.h"
#include "shell/game_master.h"
#include "shell/game_time_manager.h"
#include "shell/home_scene_spine.h"
#include "shell/job_worker.h"
#include "shell/period_action.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace fs = std::filesystem;

namespace {

// One run of the program: a fresh world over the data a previous run left (settings file and key file).
class Launch {
public:
    // Registers the scenes but loads none, so a test can still arrange state before the start-up
    // code runs. With an empty savedData nothing is copied and the run begins as a first launch.
    explicit Launch(const fs::path& savedData = {}) {
        PrefsCipher::ForgetCachedKey();
        host = std::make_unique<engine::TestHost>();
        if (!savedData.empty()) {
            for (auto& e : fs::directory_iterator(savedData))
                fs::copy_file(e.path(), host->dataDir() / e.path().filename(), fs::copy_options::overwrite_existing);
            // The settings were opened before the copied file was in place, so they have to be
            // read again.
            host->reopenSettings();
        }
        host->registerScene(0, "Home", [](engine::World& w) { buildHomeSceneSpine(w); });
        host->registerScene(1, "Drobix", [](engine::World&) {});
    }
    // Quits as the program does and keeps what it wrote in folder.
    void quitInto(const fs::path& folder) {
        // The order matters: quitting comes first so that whatever is written on the way out is
        // still saved, and the copy follows the save so that the folder gets the final file.
        host->world().quit();
        host->settings().save();
        fs::create_directories(folder);
        for (auto& e : fs::directory_iterator(host->dataDir()))
            fs::copy_file(e.path(), folder / e.path().filename(), fs::copy_options::overwrite_existing);
        // The host is gone from here on; a reference taken from it, such as h in the tests, must
        // not be used after this call.
        host.reset();
        PrefsCipher::ForgetCachedKey();
    }
    std::unique_ptr<engine::TestHost> host;
};

class StartUpTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder. The
    // folder does not exist until the first quitInto creates it.
    fs::path saved = fs::temp_directory_path() / ("quartet-spine-" + std::to_string(::getpid()));
    void TearDown() override {
        std::error_code ec;
        // The error code overload does not throw, and a folder that was never created is no error.
        fs::remove_all(saved, ec);
        // PeriodActionTest installs a clock that captures the fixture, so it must be removed
        // before the fixture is destroyed.
        engine::Clock::resetWallClock();
        PrefsCipher::ForgetCachedKey();
    }
    static bool anyProblem(const engine::LogCapture& logs) {
        // Counts Warning and everything above it, which relies on LogLevel being ordered by
        // severity.
        for (auto& l : logs.lines())
            if (l.level >= engine::LogLevel::Warning) return true;
        return false;
    }
};

TEST_F(StartUpTest, TheFirstLaunchMarksTheRunAndTheSecondChangesNothing) {
    std::string sealedFlag;
    {
        Launch first;
        engine::TestHost& h = *first.host;
        // A value other than the expected 60, so that the check below can pass only if start-up
        // sets the rate.
        engine::Time::setTargetFrameRate(30);
        SecurePrefs::encryptValues = false;  // the start-up switches it back on
        EXPECT_FALSE(AppUtils::IsGameInitialized());
        h.loadScene(0);
        h.step(3);
        EXPECT_EQ(engine::Time::targetFrameRate(), 60);
        EXPECT_TRUE(SecurePrefs::encryptValues);
        EXPECT_TRUE(AppUtils::IsGameInitialized());
        EXPECT_EQ(h.settings().size(), 1u);  // nothing but the flag
        sealedFlag = h.settings().getString("init_game");
        EXPECT_FALSE(sealedFlag.empty());
        EXPECT_FALSE(anyProblem(h.logs()));
        EXPECT_TRUE(FirstSceneController::instance);
        first.quitInto(saved);
    }
    {
        Launch second(saved);
        engine::TestHost& h = *second.host;
        h.loadScene(0);
        h.step(3);
        EXPECT_TRUE(AppUtils::IsGameInitialized());
        EXPECT_EQ(h.settings().size(), 1u);
        // Compares the stored text itself, not the flag it stands for, with what the first run
        // left behind.
        EXPECT_EQ(h.settings().getString("init_game"), sealedFlag);  // not even rewritten
        EXPECT_FALSE(anyProblem(h.logs()));
    }
}

TEST_F(StartUpTest, ReloadingTheHomeSceneKeepsTheOriginalRunObjects) {
    Launch run;
    engine::TestHost& h = *run.host;
    h.loadScene(0);
    GameMaster* master = GameMaster::instance.get();
    DonotDestroyOnLoad* kept = DonotDestroyOnLoad::instance.get();
    GameTimeManager* timer = GameTimeManager::instance.get();
    ASSERT_TRUE(master && kept && timer);
    // A Ref, not the address: the new controller may be allocated where the old one was.
    engine::Ref<ConfigController> config = ConfigController::instance;

    // Leaving and coming back builds the home scene a second time while the objects kept from the
    // first load are still alive; the second copies have to give way to them.
    h.loadScene(1);
    EXPECT_EQ(GameMaster::instance.get(), master);
    EXPECT_FALSE(ConfigController::instance);  // a scene object, gone with its scene
    h.loadScene(0);
    h.step(2);
    EXPECT_EQ(GameMaster::instance.get(), master);
    EXPECT_EQ(DonotDestroyOnLoad::instance.get(), kept);
    EXPECT_EQ(GameTimeManager::instance.get(), timer);
    EXPECT_FALSE(config);
    EXPECT_TRUE(ConfigController::instance);
    // Equal pointers alone would not show a leftover duplicate, so the objects in the world are
    // counted too.
    EXPECT_EQ(h.world().findObjectsOfType<GameMaster>().size(), 1u);
    EXPECT_EQ(h.world().findObjectsOfType<DonotDestroyOnLoad>().size(), 1u);
    EXPECT_EQ(h.world().findObjectsOfType<GameTimeManager>().size(), 1u);
    EXPECT_EQ(h.world().findObjectsOfType<JobWorker>().size(), 1u);
    EXPECT_EQ(h.world().findObjectsOfType<Tavik::AdHelper>().size(), 1u);
    EXPECT_EQ(h.world().findObjectsOfType<Tavik::AnalyticsHelper>().size(), 1u);
}

TEST_F(StartUpTest, TheBackKeyInTheHomeSceneDoesNothing) {
    Launch run;
    engine::TestHost& h = *run.host;
    h.loadScene(0);
    // A dialog opened as a new root object would change this count.
    size_t roots = size_t(h.world().rootCount());
    h.pressKey(engine::Key::Back);
    h.step();
    EXPECT_TRUE(h.logs().contains("QuitGame ShowConfirmDialog")) << "it reaches the quit entry point";
    EXPECT_FALSE(h.world().quitRequested());
    EXPECT_EQ(size_t(h.world().rootCount()), roots);
    EXPECT_EQ(h.world().activeSceneIndex(), 0);
}

// Collects the log lines that start with "PlayTime", in order and with repeats, so a milestone
// logged twice fails the comparison.
std::vector<std::string> playTimeLines(const engine::LogCapture& logs) {
    std::vector<std::string> out;
    for (auto& l : logs.lines())
        if (l.text.rfind("PlayTime", 0) == 0) out.push_back(l.text);
    return out;
}

std::vector<std::string> playTimeEvents(const sdk::AnalyticsRecorder& rec) {
    std::vector<std::string> out;
    for (auto& n : rec.names())
        if (n.rfind("PlayTime", 0) == 0) out.push_back(n);
    return out;
}

TEST_F(StartUpTest, PlayTimeMilestonesFollowGameTimeOncePerRun) {
    // Declared before the Launch, so it is in place before the first event and outlives the host.
    sdk::AnalyticsRecorder analytics;
    Launch run;
    engine::TestHost& h = *run.host;
    h.loadScene(0);
    // A quarter is exact in binary, so thousands of steps add up without rounding drift.
    const float dt = 1.f / 4;
    h.advance(29 * 60, dt);
    EXPECT_EQ(playTimeLines(h.logs()), (std::vector<std::string>{"PlayTime5", "PlayTime10"}));
    EXPECT_EQ(playTimeEvents(analytics), (std::vector<std::string>{"PlayTime5", "PlayTime10"}));
    h.loadScene(0);  // the duplicate manager starts no second schedule
    h.loadScene(1);
    // 29 + 32 = 61 minutes, past the 30 and 60 marks. A second schedule started by the reload at
    // 29 minutes would log PlayTime5 again at 34.
    h.advance(32 * 60, dt);
    EXPECT_EQ(playTimeLines(h.logs()),
              (std::vector<std::string>{"PlayTime5", "PlayTime10", "PlayTime30", "PlayTime60"}));
    // Two more hours with another step length: nothing comes after the 60 minute mark.
    h.advance(120 * 60, 1.f / 3);
    EXPECT_EQ(playTimeLines(h.logs()).size(), 4u);
    EXPECT_EQ(playTimeEvents(analytics),
              (std::vector<std::string>{"PlayTime5", "PlayTime10", "PlayTime30", "PlayTime60"}));

    h.world().setPaused(true);
    EXPECT_TRUE(h.logs().contains("OnApplicationPause: True"));
}

TEST_F(StartUpTest, PlayTimeCountsScaledTime) {
    Launch run;
    engine::TestHost& h = *run.host;
    h.loadScene(0);
    engine::Time::setTimeScale(0.5f);
    // Nine real minutes at half speed are 4.5 game minutes, short of the first mark; the next 61 s
    // add 30.5 s and bring the total to 300.5 s.
    h.advance(9 * 60, 1.f / 4);
    EXPECT_TRUE(playTimeLines(h.logs()).empty());
    h.advance(61, 1.f / 4);
    EXPECT_EQ(playTimeLines(h.logs()), std::vector<std::string>{"PlayTime5"});
    engine::Time::setTimeScale(1);
}

// A daily action over restarts, by an injected local clock.
class PeriodActionTest : public StartUpTest {
protected:
    // A whole multiple of 86400, so an offset added to it is the second of the day.
    double now = 1767052800.0;  // a local midnight
    int fired = 0;
    // The clock reads the field on each call, so a test moves time by assigning now.
    void SetUp() override { engine::Clock::setWallClock([this] { return now; }); }

    // Loads a scene holding one action. The handler is attached while the scene is built, so a
    // firing during the load itself is counted; fired belongs to the fixture and adds up over
    // several launches.
    PeriodAction* place(engine::TestHost& h, int period, int start) {
        h.registerScene(2, "Daily", [period, start, this](engine::World& w) {
            auto* a = w.createObject("Daily")->addComponent<PeriodAction>();
            a->actionName = "daily_gift";
            a->periodInSeconds = period;
            a->startInSeconds = start;
            a->onActionReached.add([this] { ++fired; });
        });
        h.loadScene(2);
        return h.world().findObjectOfType<PeriodAction>();
    }
};

TEST_F(PeriodActionTest, ADailyActionFiresOnTheFirstStartThenOncePerDayAcrossRestarts) {
    // The counts are running totals. Second 86399 is still the first day and 86400 starts the
    // next; the jump to day 3 skips a day, yet adds one firing, not two.
    const struct { double at; int firedAfter; } runs[] = {
        {0, 1}, {3600, 1}, {86399, 1}, {86400, 2}, {86400 + 10, 2}, {3 * 86400, 3}};
    for (auto& r : runs) {
        Launch run(fs::exists(saved) ? saved : fs::path());
        // Must be set before place, since loading the scene already checks the action.
        now = 1767052800.0 + r.at;
        place(*run.host, 86400, 0);
        EXPECT_EQ(fired, r.firedAfter) << r.at;
        run.quitInto(saved);
    }
}

TEST_F(PeriodActionTest, AStartDelayPutsTheFirstFiringAfterTheFirstStart) {
    Launch run;
    PeriodAction* a = place(*run.host, 86400, 60);
    EXPECT_EQ(fired, 0);
    // The delay is 60 s from the first start: 59 s is too early, 60 s fires, and a repeat at the
    // same moment does not.
    now += 59;
    a->UpdateAction();
    EXPECT_EQ(fired, 0);
    now += 1;
    a->UpdateAction();
    EXPECT_EQ(fired, 1);
    a->UpdateAction();
    EXPECT_EQ(fired, 1);
    // The key is the action name plus "_time", and it holds the moment of the firing as text.
    EXPECT_EQ(run.host->settings().getString("daily_gift_time"), NumberText::FromDouble(now));
}

}  // namespace
