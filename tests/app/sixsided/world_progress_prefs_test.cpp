/*
 * Checks how a world's unlocked level is read back from the enciphered store. Each table row seeds
 * a fresh host, then a single read is judged by both its result and its log. A value that is
 * absent, not sealed or below 1 reads as level 1, and all but the absent one must also be logged.
 * A separate test looks at the sealed text itself and reads it again after the settings are
 * reopened.
 */
#include "sixsided/world_progress_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/null/test_host.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

using HivoPuzzle::WorldProgressPrefs;

struct Case {
    const char* name;
    // Runs after SetUp and before the read, so what it seals uses a key obtained under this test's
    // host.
    std::function<void(engine::TestHost&)> store;
    int world;
    int expected;
    const char* log;  // a line the read must write, or null for a quiet read
};

class WorldProgressPrefsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { PrefsCipher::ForgetCachedKey(); }
    void TearDown() override { PrefsCipher::ForgetCachedKey(); }
    engine::TestHost host;
};

TEST_P(WorldProgressPrefsTest, ReadsTheWorldsUnlockedLevel) {
    const Case& c = GetParam();
    c.store(host);
    EXPECT_EQ(WorldProgressPrefs::GetUnlockedLevel(c.world), c.expected);
    if (c.log) {
        EXPECT_TRUE(host.logs().contains(c.log));
    } else {
        // A quiet row must not mention the key of any world, not just its own.
        EXPECT_FALSE(host.logs().contains("unlocked_level_world_"));
    }
}

// 251 is a valid value, one past the last of 250 levels, so the read has a lower bound of 1 but
// must not cap at the level count. The closing lambda turns each row's name into the test's name,
// which gtest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, WorldProgressPrefsTest,
    ::testing::Values(
        Case{"Fresh", [](engine::TestHost&) {}, 1, 1, nullptr},
        Case{"Stored", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_1", 12); }, 1, 12, nullptr},
        Case{"EveryLevelDone", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_1", 251); }, 1, 251,
             nullptr},
        Case{"OtherWorldsKeepTheirOwn", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_2", 9); },
             1, 1, nullptr},
        Case{"WorldTwo", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_2", 9); }, 2, 9, nullptr},
        Case{"PlainTextIsNotASealedValue",
             [](engine::TestHost& h) { h.settings().setString("unlocked_level_world_1", "40"); }, 1, 1,
             "'unlocked_level_world_1' does not decipher"},
        Case{"APlainIntIsNotASealedValue",
             [](engine::TestHost& h) { h.settings().setInt("unlocked_level_world_1", 40); }, 1, 1,
             "'unlocked_level_world_1' does not decipher"},
        Case{"LevelZero", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_1", 0); }, 1, 1,
             "'unlocked_level_world_1' holds level 0"},
        Case{"Negative", [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_1", -3); }, 1, 1,
             "holds level -3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WorldProgressPrefsStore, TheLevelIsKeptEncipheredUnderItsKeyAndSurvivesARestart) {
    PrefsCipher::ForgetCachedKey();
    engine::TestHost host;
    EXPECT_EQ(WorldProgressPrefs::UnlockedLevelKey(3), "unlocked_level_world_3");
    SecurePrefs::SetInt("unlocked_level_world_1", 17);
    // The fallback text makes a missing entry fail the prefix check below and shows up in its
    // message.
    std::string raw = host.settings().getString("unlocked_level_world_1", "<absent>");
    // Two digits turn up in random base64 now and then, so look for the sealed form, not for their absence.
    EXPECT_EQ(raw.rfind("v1:", 0), 0u) << raw;
    EXPECT_NE(raw, "17");
    host.reopenSettings();
    // Without this the read could succeed with the key still in memory. Forgetting it after the
    // reopen shows that the key can be obtained again and still opens the old value.
    PrefsCipher::ForgetCachedKey();
    EXPECT_EQ(WorldProgressPrefs::GetUnlockedLevel(1), 17);
    PrefsCipher::ForgetCachedKey();
}

}  // namespace
