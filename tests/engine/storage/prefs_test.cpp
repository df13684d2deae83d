/*
 * Checks that the static Prefs calls forward to whichever SettingsStore is installed, and what
 * they do when there is none. The installed store is state shared by the whole process, so the
 * fixture clears it before and after each test.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace storage_test;

namespace {
struct PrefsTest : ::testing::Test {
    TempFolder dir;
    void SetUp() override { engine::Prefs::setCurrent(nullptr); }
    void TearDown() override { engine::Prefs::setCurrent(nullptr); }
};
}  // namespace

TEST_F(PrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDroppedWithOneWarning) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Prefs::GetInt("a", 4), 4);
    EXPECT_EQ(engine::Prefs::GetFloat("a", 1.5f), 1.5f);
    EXPECT_EQ(engine::Prefs::GetString("a", "d"), "d");
    EXPECT_FALSE(engine::Prefs::HasKey("a"));
    // Reads without a store are silent; the writes below are what warn.
    EXPECT_TRUE(log.lines().empty());

    engine::Prefs::SetInt("a", 1);
    engine::Prefs::SetFloat("b", 1);
    engine::Prefs::SetString("c", "x");
    engine::Prefs::DeleteKey("a");
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    // Six dropped calls share one warning. The assertion stops the test here if there is none,
    // because the next line indexes the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(engine::Prefs::GetInt("a", 4), 4);
}

TEST_F(PrefsTest, ReachesTheInstalledStore) {
    engine::SettingsStore store(dir / "s.dat");
    engine::Prefs::setCurrent(&store);
    EXPECT_EQ(engine::Prefs::current(), &store);
    engine::Prefs::SetInt("level", 3);
    engine::Prefs::SetFloat("volume", 0.5f);
    // Length 3 carries the NUL through; a plain literal would arrive as "a".
    engine::Prefs::SetString("name", std::string_view("a\0b", 3));
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_EQ(engine::Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(engine::Prefs::GetString("name"), std::string("a\0b", 3));
    EXPECT_TRUE(engine::Prefs::HasKey("level"));
    engine::Prefs::DeleteKey("level");
    EXPECT_FALSE(store.hasKey("level"));
    engine::Prefs::Save();
    EXPECT_FALSE(store.dirty());
    engine::Prefs::DeleteAll();
    EXPECT_EQ(store.size(), 0u);
}

TEST_F(PrefsTest, ADestroyedStoreUninstallsItself) {
    {
        engine::SettingsStore store(dir / "s.dat");
        engine::Prefs::setCurrent(&store);
    }
    EXPECT_EQ(engine::Prefs::current(), nullptr);
    engine::LogCapture log;
    engine::Prefs::SetInt("a", 1);
    // The warning must come again here, so it cannot be limited to once per process when both
    // tests run in the same one.
    EXPECT_EQ(log.lines().size(), 1u);
}
