// The six-sided game's stores and the rules of a level's end, as plain values.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"
#include "sixsided/level_end_rules.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/world_catalog.h"
#include "sixsided/world_progress_prefs.h"

namespace {

using namespace HivoPuzzle;

// The constructor body runs after the host member is built and the destructor body runs before it
// is destroyed, so the cached key is forgotten both times while this test's host is alive. A key
// cached under one host therefore doesn't carry over into the next test.
class HexLevelStoresTest : public ::testing::Test {
protected:
    HexLevelStoresTest() { PrefsCipher::ForgetCachedKey(); }
    ~HexLevelStoresTest() override { PrefsCipher::ForgetCachedKey(); }
    engine::TestHost host;
};

// World and level both go into the key, world first: (1, 7) is stored under num_move_1_7, so two
// increments there leave level 8 at 0.
TEST_F(HexLevelStoresTest, PerLevelKeysDefaultAndCount) {
    EXPECT_EQ(LevelStatePrefs::GetLevelData(1, 7), "");
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 7), 0);
    LevelStatePrefs::IncreasePlayCount(1, 7);
    LevelStatePrefs::IncreasePlayCount(1, 7);
    LevelStatePrefs::SetLevelData(1, 7, "{\"piecesPrefs\":[]}");
    EXPECT_EQ(SecurePrefs::GetInt("num_move_1_7"), 2);
    EXPECT_EQ(SecurePrefs::GetString("level_data_1_7"), "{\"piecesPrefs\":[]}");
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 8), 0);
    // Through SecurePrefs: the store holds sealed text, not the digits.
    EXPECT_NE(host.settings().getString("num_move_1_7"), "2");
}

// SetUnlockedLevel stores what it is given and keeps no maximum: 4 after 9 reads back as 4. A
// caller that must not lower progress has to compare first.
TEST_F(HexLevelStoresTest, ProgressOverwritesAndHintsStartAtFive) {
    WorldProgressPrefs::SetUnlockedLevel(1, 9);
    EXPECT_EQ(WorldProgressPrefs::GetUnlockedLevel(1), 9);
    WorldProgressPrefs::SetUnlockedLevel(1, 4);
    EXPECT_EQ(WorldProgressPrefs::GetUnlockedLevel(1), 4);

    int raised = 0;
    // The subscription lasts as long as c, so c must stay in scope until raised is checked. One
    // Add between two reads gives a count of 1: reading raises nothing.
    auto c = PuzzleState::hints().changed.addScoped([&] { ++raised; });
    EXPECT_EQ(PuzzleState::hints().Value(), 5);
    PuzzleState::hints().Add(3);
    EXPECT_EQ(PuzzleState::hints().Value(), 8);
    EXPECT_EQ(SecurePrefs::GetInt("hint"), 8);
    EXPECT_EQ(raised, 1);
}

TEST(LevelStatePrefsText, CellsReadBackAndBadTextReadsZero) {
    engine::TestHost host;
    EXPECT_EQ(LevelStatePrefs::PositionToText({3, 4}), "3,4");
    EXPECT_EQ(LevelStatePrefs::PositionToText({0, 12}), "0,12");
    EXPECT_EQ(LevelStatePrefs::TextToPosition("3,4"), (engine::Vector2{3, 4}));
    // A third field, such as a stone's s, is ignored. A part that is no number turns only itself
    // into 0, while text without a comma gives (0, 0).
    EXPECT_EQ(LevelStatePrefs::TextToPosition("10,2,s"), (engine::Vector2{10, 2}));
    EXPECT_EQ(LevelStatePrefs::TextToPosition("x,2"), (engine::Vector2{0, 2}));
    EXPECT_EQ(LevelStatePrefs::TextToPosition("7"), (engine::Vector2{0, 0}));
    EXPECT_TRUE(host.logs().contains("TextToPosition"));
}

TEST(WorldCatalogTest, OneWorldOfTwoHundredFiftyLevels) {
    EXPECT_EQ(WorldCatalog::WorldCount(), 1);
    EXPECT_EQ(WorldCatalog::LevelCount(1), 250);
    EXPECT_EQ(WorldCatalog::LevelCount(0), 0);
    EXPECT_EQ(WorldCatalog::LevelCount(2), 0);
    EXPECT_EQ(WorldCatalog::worldNames().front(), "Beginner");
    EXPECT_FLOAT_EQ(WorldCatalog::TRAY_SCALE, 0.53f);
}

TEST(HexLevelEndRules, UnlockDelayAndNext) {
    // Equal arguments give the next number; 5 with 3 gives no value, so there is nothing new to
    // unlock.
    EXPECT_EQ(LevelEnd::UnlockAfterCompleting(5, 5), 6);
    EXPECT_EQ(LevelEnd::UnlockAfterCompleting(5, 3), std::nullopt);
    EXPECT_EQ(LevelEnd::UnlockAfterCompleting(250, 250), 251);  // no cap at the world's count

    // Both points fit 0.7 s plus 0.03 s per unit: 20 * 0.03 + 0.7 = 1.3.
    EXPECT_FLOAT_EQ(LevelEnd::CompleteDelaySeconds(20), 1.3f);
    EXPECT_FLOAT_EQ(LevelEnd::CompleteDelaySeconds(0), 0.7f);

    // After the last level the number stays at 250 and the scene is 2; before it, scene 3 opens
    // with the level one higher.
    EXPECT_EQ(LevelEnd::NextAfter(250, 250).scene, 2);
    EXPECT_EQ(LevelEnd::NextAfter(250, 250).level, 250);
    EXPECT_EQ(LevelEnd::NextAfter(7, 250).scene, 3);
    EXPECT_EQ(LevelEnd::NextAfter(7, 250).level, 8);
}

TEST(HexLevelEndRules, InterstitialByCounterOrElseByPacing) {
    struct Case {
        int counter;
        bool due;
        bool tries;
        bool asksDue;
    };
    for (const Case& c : {Case{1, false, false, true}, Case{2, false, false, true}, Case{2, true, true, true},
                          Case{3, false, true, false}, Case{0, true, true, true}}) {
        // Reset for each case, since it records whether the pacing callback ran. Counter 3 decides
        // alone and must not ask; counters 0 to 2 leave the answer to the callback.
        bool asked = false;
        EXPECT_EQ(LevelEnd::ShouldTryInterstitial(c.counter, [&] { asked = true; return c.due; }), c.tries)
            << c.counter << " " << c.due;
        EXPECT_EQ(asked, c.asksDue) << c.counter;
    }
    EXPECT_FALSE(LevelEnd::ShouldAskRating(3));
    EXPECT_TRUE(LevelEnd::ShouldAskRating(4));
}

}  // namespace
