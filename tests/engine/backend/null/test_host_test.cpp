/*
 * Checks the promises other tests rely on when they use TestHost: a private data folder and a
 * current world for its lifetime, settings saved on pause, on quit and after a while, and scenes
 * that are ready when loadScene returns.
 */
#include "engine/backend/null/test_host.h"

#include <gtest/gtest.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

namespace {

TEST(TestHost, FreshDataFolderRemovedAfterwards) {
    std::filesystem::path dir;
    {
        engine::TestHost host;
        dir = host.dataDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_EQ(engine::dataFolder(), dir);
        EXPECT_EQ(engine::World::current(), &host.world());
        engine::Prefs::SetInt("Coins", 3);
        EXPECT_EQ(host.settings().getInt("Coins"), 3);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_EQ(engine::World::current(), nullptr);
}

TEST(TestHost, SettingsSaveOnPauseAndAutosave) {
    engine::TestHost host;
    host.settings().setInt("Level", 4);
    host.world().setPaused(true);
    EXPECT_FALSE(host.settings().dirty());
    host.settings().setInt("Level", 5);
    host.step(30);  // half a second: not yet
    EXPECT_TRUE(host.settings().dirty());
    // Together with the 30 frames this makes 2 seconds, by when the autosave must have run.
    host.advance(1.5f);
    EXPECT_FALSE(host.settings().dirty());
    // Reads the store from its file again, so the 5 below shows that the autosave wrote it.
    host.reopenSettings();
    EXPECT_EQ(host.settings().getInt("Level"), 5);
    EXPECT_EQ(engine::Prefs::GetInt("Level"), 5);
}

TEST(TestHost, QuitSaves) {
    engine::TestHost host;
    host.settings().setString("Name", "ada");
    // Saves at once; no frame is stepped before the check.
    host.world().quit();
    EXPECT_FALSE(host.settings().dirty());
}

TEST(TestHost, LoadSceneAppliesAndFindsAcrossRoots) {
    engine::TestHost host;
    host.registerScene(3, "Three", [](engine::World& w) {
        auto* a = w.createObject("Canvas");
        w.createObject("Title", a);
    });
    host.loadScene(3);
    EXPECT_EQ(host.world().activeSceneIndex(), 3);
    ASSERT_NE(host.find("Canvas/Title"), nullptr);
    // Applying the scene took exactly one frame.
    EXPECT_EQ(engine::Time::frameCount(), 1);
}

}  // namespace
