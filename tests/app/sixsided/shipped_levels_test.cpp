// Every shipped six-sided level: it passes the shipped-level rules, loads into the real board region, and
// completes exactly once when each piece that must be placed is dropped on its own place.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/assets.h"
#include "hex_board_scene.h"
#include "sixsided/game_level.h"
#include "sixsided/model/level_rules.h"

namespace HivoPuzzle {
namespace {

namespace fs = std::filesystem;
const fs::path kLevels = fs::path(QUARTET_SOURCE_ASSETS) / "HivoLevels";

// The two checks work together: the right number of .json files, with each of Level_1 to the last
// present, leaves no room for a gap or a stray file.
TEST(ShippedLevels, ExactlyTheLevelsTheGameOpens) {
    int files = 0;
    for (const auto& e : fs::directory_iterator(kLevels)) files += e.path().extension() == ".json";
    EXPECT_EQ(files, kShippedLevelCount);
    for (int n = 1; n <= kShippedLevelCount; ++n)
        EXPECT_TRUE(fs::exists(kLevels / ("Level_" + std::to_string(n) + ".json"))) << n;
}

// A level that can't be read or parsed ends the test, because there is nothing to validate. Broken
// rules are added as plain failures instead, so one run lists the problems of all levels.
TEST(ShippedLevels, EveryLevelKeepsTheRules) {
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    for (int n = 1; n <= kShippedLevelCount; ++n) {
        const auto text = engine::assets::readText(LevelAssetPath(n));
        ASSERT_TRUE(text) << n;
        auto file = ParseLevelFile(*text);
        ASSERT_TRUE(file) << n << ": " << file.error;
        for (const std::string& problem : ValidateShippedLevel(*file.value, HexTemplates::kTileColourCount))
            ADD_FAILURE() << "Level_" << n << ": " << problem;
    }
}

// One scene serves all the levels, as each Load replaces the previous build.
TEST(ShippedLevels, EveryLevelCompletesOnceWhenSolved) {
    testing::HexBoardScene scene;
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    for (int n = 1; n <= kShippedLevelCount; ++n) {
        const auto level = LoadGameLevel(LevelAssetPath(n));
        ASSERT_TRUE(level) << n;
        ASSERT_TRUE(scene.Load(level->positions, level->pieces)) << n;
        int needed = 0;
        // Extra pieces add nothing: three needed pieces of four tiles and one extra give 12.
        for (auto& p : scene.region().pieces) needed += p->isExtra ? 0 : int(p->tiles.size());
        // Cleared after loading, so the list holds only what Solve causes. Comparing it with a
        // single-entry list fails on no completion, a second one or a wrong tile count.
        scene.completions.clear();
        scene.Solve();
        EXPECT_EQ(scene.completions, std::vector<int>{needed}) << "Level_" << n;
    }
}

}  // namespace
}  // namespace HivoPuzzle
