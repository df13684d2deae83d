/*
 * Checks that the asset writer creates and replaces files below its root and refuses a path that
 * would end up outside it. Each test gets an empty folder under the system's temporary directory,
 * named by process id, with the root one level down so that an escape would land in a place the
 * test can look at. The root is process-wide state: the fixture sets it before a test and resets
 * it afterwards.
 */
#include "services/dev_asset_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace {

namespace fs = std::filesystem;

class DevAssetWriterTest : public ::testing::Test {
protected:
    DevAssetWriterTest() {
        fs::remove_all(base);
        fs::create_directories(root);
        DevAssetWriter::SetRoot(root);
    }
    ~DevAssetWriterTest() override {
        DevAssetWriter::ResetRoot();
        fs::remove_all(base);
    }
    // base is declared before root because members are initialised in that order and root is built
    // from it.
    const fs::path base = fs::temp_directory_path() / ("quartet_asset_writer_" + std::to_string(::getpid()));
    const fs::path root = base / "assets";
    engine::LogCapture logs;
};

TEST_F(DevAssetWriterTest, WritesInsideTheAssetsFolderCreatingFolders) {
    ASSERT_TRUE(DevAssetWriter::Write("HivoLevels/Level_7.json", "{}"));
    EXPECT_EQ(engine::readFile(root / "HivoLevels/Level_7.json").value_or(""), "{}");
    ASSERT_TRUE(DevAssetWriter::Write("HivoLevels/Level_7.json", "{\"a\":1}"));
    EXPECT_EQ(engine::readFile(root / "HivoLevels/Level_7.json").value_or(""), "{\"a\":1}");
}

TEST_F(DevAssetWriterTest, RefusesEveryPathThatLeavesTheFolder) {
    fs::create_directories(base / "outside");
    // The name link/x.json has no dots in it and looks like a path inside the root. Only following
    // the symlink shows that it leaves.
    fs::create_symlink(base / "outside", root / "link");
    for (const char* path : {"", "../x.json", "a/../../x.json", "/tmp/x.json", "a/..", ".", "link/x.json",
                             "a\\..\\..\\x.json"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DevAssetWriter::Resolve(path));
        EXPECT_FALSE(DevAssetWriter::Write(path, "x"));
    }
    EXPECT_FALSE(fs::exists(base / "x.json"));
    EXPECT_FALSE(fs::exists(base / "outside/x.json"));
    EXPECT_TRUE(logs.contains("refused"));
}

TEST_F(DevAssetWriterTest, IsOnOnlyForTheSourceTreesOwnAssets) {
    DevAssetWriter::ResetRoot();
    EXPECT_FALSE(DevAssetWriter::Write("HivoLevels/Level_1.json", "x"));
    EXPECT_TRUE(logs.contains("the asset writer is off"));
    fs::create_directories(base / "installed");
    DevAssetWriter::EnableFor(base / "installed", root);
    EXPECT_FALSE(DevAssetWriter::Write("HivoLevels/Level_1.json", "x"));
    // The trailing slash must not matter: base/assets/ and root name the same folder, so the
    // writer goes on.
    DevAssetWriter::EnableFor(base / "assets/", root);
    EXPECT_TRUE(DevAssetWriter::Write("HivoLevels/Level_1.json", "x"));
    EXPECT_TRUE(fs::exists(root / "HivoLevels/Level_1.json"));
}

}  // namespace
