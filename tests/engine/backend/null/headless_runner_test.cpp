/*
 * Runs whole headless sessions against a temporary data folder and checks the exit code, the
 * number of frames and what reached the disk. A world gets its scenes and systems first, then
 * runHeadless loads the chosen scene, steps until the frame limit or a quit, and saves. Success
 * returns 0; an unknown scene or a failed last save returns 1 with a log message.
 */
#include "engine/backend/null/headless_runner.h"

#include <gtest/gtest.h>

#include "engine/backend/null/storage_binding.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "engine/testing/file_faults.h"

namespace {

struct HeadlessRunner : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quartet-headless-XXXXXX").string();
        // mkdtemp writes the real name over the X characters inside the string's own buffer, so
        // the path is taken from it afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        engine::setDataFolderOverride(dir);
    }
    void TearDown() override {
        engine::resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
};

class FrameCounter : public engine::Component {
public:
    // Static, so the count can be read without reaching for the component; it carries over between
    // tests unless a test resets it.
    static inline int frames = 0;
    void Update() override {
        ++frames;
        engine::Prefs::SetInt("Frames", frames);
    }
};

TEST_F(HeadlessRunner, RunsTheSceneForNFramesAndSaves) {
    engine::World world;
    world.scenes().add(2, "Two", [](engine::World& w) { w.createObject("C")->addComponent<FrameCounter>(); });
    FrameCounter::frames = 0;
    engine::HeadlessOptions options;
    options.frames = 12;
    options.scene = 2;
    EXPECT_EQ(engine::runHeadless(world, options), 0);
    EXPECT_EQ(FrameCounter::frames, 12);
    EXPECT_EQ(world.activeSceneIndex(), 2);
    EXPECT_TRUE(world.quitRequested());
    EXPECT_EQ(engine::World::current(), nullptr);
    // A second store opened on the same file shows that the value is on disk and not just in
    // memory.
    engine::SettingsStore reopened(dir / engine::kSettingsFileName);
    EXPECT_EQ(reopened.getInt("Frames"), 12);
}

TEST_F(HeadlessRunner, StopsWhenTheGameQuits) {
    engine::World world;
    world.scenes().add(0, "Zero", [](engine::World&) {});
    int frames = 0;
    world.addSystem(engine::Phase::Update, [&] {
        // With no frame limit this quit is what ends the run, in the third frame and not one
        // later.
        if (++frames == 3) engine::World::current()->quit();
    });
    engine::HeadlessOptions options;  // no frame limit
    EXPECT_EQ(engine::runHeadless(world, options), 0);
    EXPECT_EQ(frames, 3);
}

TEST_F(HeadlessRunner, ARunWhoseLastSaveFailsSaysSoAndFails) {
    engine::testing::FileFaults faults;
    faults.failWrites(dir / engine::kSettingsFileName, std::errc::no_space_on_device);
    engine::LogCapture logs;
    engine::World world;
    world.scenes().add(0, "Zero", [](engine::World& w) { w.createObject("C")->addComponent<FrameCounter>(); });
    engine::HeadlessOptions options;
    options.frames = 120;  // autosaves fail on the way too
    EXPECT_EQ(engine::runHeadless(world, options), 1);
    EXPECT_TRUE(logs.contains("the last save failed"));
    EXPECT_FALSE(std::filesystem::exists(dir / engine::kSettingsFileName));

    faults.clear();
    // The same options succeed in a new world once writes work, so an earlier failure does not
    // linger.
    engine::World again;
    again.scenes().add(0, "Zero", [](engine::World& w) { w.createObject("C")->addComponent<FrameCounter>(); });
    EXPECT_EQ(engine::runHeadless(again, options), 0);
}

TEST_F(HeadlessRunner, UnknownSceneFails) {
    engine::LogCapture logs;
    engine::World world;
    engine::HeadlessOptions options;
    options.scene = 5;
    options.frames = 1;
    EXPECT_EQ(engine::runHeadless(world, options), 1);
    EXPECT_TRUE(logs.contains("no scene at index 5"));
}

}  // namespace
