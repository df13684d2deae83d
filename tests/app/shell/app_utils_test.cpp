/*
 * Exercises the shared helpers for timed actions, entry counters, stored flags, store and page
 * links, scene loading, curve geometry, list parsing and the game configuration. The fixture
 * replaces the wall clock and the link opener with its own, so time moves only when a test changes
 * it and opened links land in a list. Tests that care about saving call restart between writing
 * and reading, which forces the value to come back from the store. The geometry and list tests
 * need no host and run as plain tests.
 */
#include "shell/app_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/storage/prefs.h"
#include "sdk/links/links.h"
#include "shell/config_controller.h"
#include "shell/job_worker.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

// A wall clock the test moves by hand, and a host whose store survives restarts.
class AppUtilsTest : public ::testing::Test {
protected:
    engine::TestHost host;
    // The installed clock reads this on every call, so assigning to it moves time at once.
    double now = 1767000000.0;
    std::vector<std::string> opened;

    // Both hooks are process-wide and capture this fixture, so TearDown has to remove them before
    // it is destroyed; otherwise a later test would call into a dead object.
    void SetUp() override {
        engine::Clock::setWallClock([this] { return now; });
        sdk::Links::setOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::Clock::resetWallClock();
        // An empty function takes the fixture's opener out again, and the cleared list keeps links
        // from one test out of the next.
        sdk::Links::setOpener({});
        sdk::Links::clearOpened();
        AppUtils::SetSceneFader(nullptr);
        PrefsCipher::ForgetCachedKey();
    }
    // Reopens the store and drops the cached key as well, so sealed values must be decoded afresh,
    // as they would be in a new process.
    void restart() {
        host.reopenSettings();
        PrefsCipher::ForgetCachedKey();
    }
};

// With no stamp the third argument decides. False writes the current time as the stamp and answers
// not ready; true answers ready and writes nothing.
TEST_F(AppUtilsTest, ATimedActionWithoutAStampStartsItsPeriodNowUnlessNewCounts) {
    EXPECT_FALSE(AppUtils::IsActionReady("daily", 100, false));
    EXPECT_EQ(host.settings().getString("daily_time"), "1767000000");  // plain, readable
    now += 99.9;  // 99 whole seconds
    EXPECT_FALSE(AppUtils::IsActionReady("daily", 100, false));
    // This brings the elapsed time from 99.9 to 100 seconds, which meets the period of 100
    // exactly. The restart shows that the stamp was saved and not merely remembered.
    now += 0.1;
    restart();
    EXPECT_TRUE(AppUtils::IsActionReady("daily", 100, false));
    EXPECT_TRUE(AppUtils::IsActionReady("daily", 100, false));  // success never stamps
    EXPECT_EQ(AppUtils::GetActionTime("daily"), 1767000000.0);

    EXPECT_TRUE(AppUtils::IsActionReady("fresh", 100, true));
    EXPECT_FALSE(SecurePrefs::HasKey("fresh_time"));
}

TEST_F(AppUtilsTest, AClockSetBackWaitsUntilItPassesTheStampAndThePeriod) {
    AppUtils::SetActionTime("gift", now);
    // Offsets are seconds from the stamp with a period of 60. An offset of 59.99 truncates to 59
    // and is too early, 60 is just enough, and 1e12 clamps to the largest int and still counts as
    // ready.
    const struct { double offset; bool ready; } table[] = {
        {-3600, false}, {-0.5, false}, {0, false}, {59.99, false}, {60, true}, {1e12, true}};
    for (auto& row : table) {
        // Set from the fixed start and not added up, so each row stands alone. Asking does not
        // move an existing stamp, which is why one SetActionTime serves all rows.
        now = 1767000000.0 + row.offset;
        EXPECT_EQ(AppUtils::IsActionReady("gift", 60, false), row.ready) << row.offset;
    }
}

TEST_F(AppUtilsTest, ElapsedSecondsTruncateTowardZeroAndClamp) {
    // Converting a double outside the range of int is undefined in C++, so the helper must clamp
    // first, and NaN needs its own answer, 0.
    const struct { double in; int out; } table[] = {{1.9, 1},      {-1.9, -1},         {0.0, 0},
                                                  {1e300, INT_MAX}, {-1e300, INT_MIN},  {NAN, 0},
                                                  {INFINITY, INT_MAX}, {2147483647.5, INT_MAX}};
    for (auto& row : table) EXPECT_EQ(AppUtils::TruncateSeconds(row.in), row.out) << row.in;
    // A corrupt stamp far in the future does not make every action ready or crash.
    engine::Prefs::SetString("odd_time", "-1e300");
    // The elapsed time is the clock minus the stamp, about 1e300, which clamps to INT_MAX and
    // passes the period of 10.
    EXPECT_TRUE(AppUtils::IsActionReady("odd", 10, false));
    engine::Prefs::SetString("odd_time", "1e300");
    // Here the difference is about -1e300 and clamps to INT_MIN, so the action just stays unready.
    EXPECT_FALSE(AppUtils::IsActionReady("odd", 10, false));
}

TEST_F(AppUtilsTest, SceneEntryCountersCountFromOne) {
    EXPECT_EQ(AppUtils::IncreaseSceneEnterCount("Home"), 1);
    EXPECT_EQ(AppUtils::IncreaseSceneEnterCount("Home"), 2);
    // Each scene name has its own counter, so two entries to one scene leave the other at 1.
    EXPECT_EQ(AppUtils::IncreaseSceneEnterCount("Drobix"), 1);
    restart();
    EXPECT_EQ(AppUtils::GetSceneEnterCount("Home"), 2);
    EXPECT_TRUE(SecurePrefs::HasKey("numof_enter_scene_Home"));
    // At the top of the range the counter stays put instead of overflowing, so it can never turn
    // negative.
    AppUtils::SetSceneEnterCount("Home", INT_MAX);
    EXPECT_EQ(AppUtils::IncreaseSceneEnterCount("Home"), INT_MAX);
}

TEST_F(AppUtilsTest, FlagsAreStoredThroughSecurePrefs) {
    EXPECT_FALSE(AppUtils::IsGameInitialized());
    AppUtils::SetGameInitialized();
    AppUtils::SetLeaderboardScore(1200);
    restart();
    EXPECT_TRUE(AppUtils::IsGameInitialized());
    EXPECT_EQ(AppUtils::GetLeaderboardScore(), 1200);
    EXPECT_NE(host.settings().getString("init_game"), "1");  // sealed, not plain
}

TEST_F(AppUtilsTest, RatingTellsTheJobWorkerOpensTheStorePageAndRemembersIt) {
    host.registerScene(0, "Home", [](engine::World& w) {
        w.createObject("GameMaster")->addComponent<JobWorker>();
        w.createObject("Config")->addComponent<ConfigController>();
    });
    // The scene must be loaded before the listener is added, because JobWorker::instance exists
    // only once its object has been built.
    host.loadScene(0);
    int told = 0;
    JobWorker::instance->onLink2Store.add([&] { ++told; });
    AppUtils::RateApp();
    EXPECT_EQ(told, 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AppUtils::StoreLinkPrefix() + "com.quartet.puzzles");
    EXPECT_TRUE(AppUtils::IsRated());

    AppUtils::OpenFacebookPage("quartet.puzzles");
    EXPECT_TRUE(host.logs().contains("AppUtils OpenURL: fb://page/quartet.puzzles"));  // the desktop opens no fb:
    // The page is recorded as liked even though the link was only logged, so the record means that
    // the page was asked for. The key holds the page name, giving each page its own record.
    EXPECT_TRUE(AppUtils::IsPageLiked("quartet.puzzles"));
    EXPECT_TRUE(SecurePrefs::HasKey("like_page_quartet.puzzles"));
}

// No scene is loaded, so there is no worker to tell and no config component. The package name then
// comes straight from the config key in the settings.
TEST_F(AppUtilsTest, RatingWithoutAJobWorkerOrConfigStillOpensTheConfiguredStore) {
    engine::Prefs::SetString("config.androidPackageID", "org.example.other");
    AppUtils::RateApp();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], AppUtils::StoreLinkPrefix() + "org.example.other");
}

// Records the requested indices and loads nothing itself. The active scene therefore stays put
// whenever a request went through the fader, which is what the test tells the two paths apart by.
struct FakeFader : engine::Component {
    static void Methods(engine::MethodTable<FakeFader>& m) { m.add("GotoScene", &FakeFader::GotoScene); }
    std::vector<int> asked;
    void GotoScene(int index) { asked.push_back(index); }
};

TEST_F(AppUtilsTest, FadedLoadsGoThroughTheFaderAndPlainLoadsSwitchAtOnce) {
    for (int i = 0; i < 3; ++i) host.registerScene(i, "S" + std::to_string(i), [](engine::World&) {});
    host.loadScene(0);
    AppUtils::LoadScene(1, true);  // no fader: at once
    // A load takes effect on the next step, so the active index is read only after stepping.
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 1);

    engine::GameObject* go = host.world().createObject("Fader");
    // Without this the fader would go away with its scene at the next load.
    host.world().dontDestroyOnLoad(go);
    auto* fader = go->addComponent<FakeFader>();
    AppUtils::SetSceneFader(fader);
    AppUtils::LoadScene(2, true);
    host.step();
    EXPECT_EQ(fader->asked, std::vector<int>{2});
    EXPECT_EQ(host.world().activeSceneIndex(), 1);
    AppUtils::ReloadCurrentScene(true);
    // Reloading asks for the active scene, still 1 because the fake never switched to 2.
    EXPECT_EQ(fader->asked, (std::vector<int>{2, 1}));
    AppUtils::LoadScene(2, false);
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 2);

    // AppUtils is not told that the fader went; it has to notice by itself and fall back to a
    // direct load.
    host.world().destroy(go);
    host.step();
    AppUtils::LoadScene(0, true);  // the fader is gone: at once
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
}

TEST(AppUtilsGeometry, CurveMidPointBendsLeftOfTheTravel) {
    using engine::Vector3;
    // The result is the midpoint plus d times the unit vector to the left of the travel. From
    // (0,0) to (0,4) the midpoint is (0,2) and left is (-1,0), so d = 1 gives (-1,2). A negative d
    // bends to the right, and d is a distance, not a share of the length.
    const struct { Vector3 a, b; float d; Vector3 want; } table[] = {
        {{0, 0, 0}, {2, 0, 0}, 1, {1, 1, 0}},
        {{0, 0, 0}, {2, 0, 0}, -0.5f, {1, -0.5f, 0}},
        {{0, 0, 0}, {0, 4, 0}, 1, {-1, 2, 0}},
        {{1, 1, 5}, {1, 1, 5}, 3, {1, 1, 5}},  // no direction: the midpoint, no NaN
    };
    for (auto& row : table) {
        Vector3 got = AppUtils::GetCurveMidPoint(row.a, row.b, row.d);
        EXPECT_NEAR(got.x, row.want.x, 1e-6);
        EXPECT_NEAR(got.y, row.want.y, 1e-6);
        EXPECT_NEAR(got.z, row.want.z, 1e-6);
    }
}

// A squared limit of 1e-7 is a plain distance of about 0.000316, so the two offsets below lie just
// on either side of it.
TEST(AppUtilsGeometry, SamePointWithinASquaredDistanceOf1e7) {
    using engine::Vector3;
    EXPECT_TRUE(AppUtils::IsSamePoint({1, 2, 3}, {1, 2, 3}));
    EXPECT_TRUE(AppUtils::IsSamePoint({0, 0, 0}, {0.0003f, 0, 0}));  // 9e-8
    EXPECT_FALSE(AppUtils::IsSamePoint({0, 0, 0}, {0.0004f, 0, 0}));  // 1.6e-7
}

TEST(AppUtilsLists, SplitToListSkipsEmptyAndUnconvertibleParts) {
    EXPECT_EQ(AppUtils::SplitToList<int>("1,,2", ','), (std::vector<int>{1, 2}));
    EXPECT_EQ(AppUtils::SplitToList<int>("", ','), std::vector<int>{});
    EXPECT_EQ(AppUtils::SplitToList<int>(",,,", ','), std::vector<int>{});
    EXPECT_EQ(AppUtils::SplitToList<int>(" 3 ;-4;+5", ';'), (std::vector<int>{3, -4, 5}));
    // The third part is too large for an int and is dropped like the letter, not clamped; the
    // parts after it are still read.
    EXPECT_EQ(AppUtils::SplitToList<int>("7,x,99999999999,8", ','), (std::vector<int>{7, 8}));
    EXPECT_EQ(AppUtils::SplitToList<float>("0.5|1e3", '|'), (std::vector<float>{0.5f, 1000.f}));
    EXPECT_EQ(AppUtils::SplitToList<std::string>("a,,b c", ','), (std::vector<std::string>{"a", "b c"}));
}

TEST(AppUtilsLists, RandomElementCoversTheListAndRefusesAnEmptyOne) {
    // The seed makes the draws repeatable, so the spread checked below cannot fail by chance from
    // one run to the next.
    engine::Random::shared().setSeed(7);
    std::vector<int> items{10, 20, 30};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        auto v = AppUtils::GetRandomElement(items);
        ASSERT_TRUE(v);
        // Maps 10, 20 and 30 to slots 0, 1 and 2. An even spread over 300 draws is about 100 each,
        // so more than 50 leaves wide room.
        ++seen[size_t(*v / 10 - 1)];
    }
    for (int n : seen) EXPECT_GT(n, 50);
    EXPECT_FALSE(AppUtils::GetRandomElement(std::vector<int>{}));
}

TEST_F(AppUtilsTest, TextResourcesAreReadFromTheAssets) {
    EXPECT_FALSE(AppUtils::LoadTextResource("no/such/asset"));
}

TEST_F(AppUtilsTest, GameConfigDefaultsAndOverrides) {
    GameConfig d = GameConfig::FromSettings();
    EXPECT_EQ(d.androidPackageID, "com.quartet.puzzles");
    EXPECT_EQ(d.rubyCostToContinue, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(d.continueTime, 30);
    EXPECT_EQ(d.skipLevelCost, 5);
    engine::Prefs::SetString("config.rubyCostToContinue", "1, 2");
    engine::Prefs::SetInt("config.continueTime", 45);
    GameConfig c = GameConfig::FromSettings();
    EXPECT_EQ(c.rubyCostToContinue, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.continueTime, 45);
    // No part of this text converts to a number, so the list would be empty; the default costs are
    // used instead. Each FromSettings call reads the store again, so no restart is needed.
    engine::Prefs::SetString("config.rubyCostToContinue", "none");
    EXPECT_EQ(GameConfig::FromSettings().rubyCostToContinue, (std::vector<int>{3, 5, 8}));
}

}  // namespace
