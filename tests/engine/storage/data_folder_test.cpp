/*
 * Checks how the folder for user data is chosen, created and reported. An override set in code
 * wins, then QUARTET_DATA_DIR, then XDG_DATA_HOME and last HOME; the first two are used as they
 * are, the others get a subfolder. The choice is made anew on each call, so tests can change the
 * environment between calls.
 */
#include "engine/storage/data_folder.h"

#include "engine/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include <sys/stat.h>

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one test, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv and unsetenv may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was unset, which is not the same as set to an empty
    // string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct DataFolderTest : ::testing::Test {
    TempFolder dir;
    void TearDown() override { engine::resetDataFolderOverride(); }
};

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    // The mask drops the file type bits and leaves the permissions.
    return st.st_mode & 0777;
}

}  // namespace

TEST_F(DataFolderTest, PicksTheFirstSourceThatIsSet) {
    const std::string home = (dir / "home").string();
    const std::string xdg = (dir / "xdg").string();
    const std::string envDir = (dir / "env").string();
    ScopedEnv h("HOME", home.c_str());
    ScopedEnv x("XDG_DATA_HOME", nullptr);
    ScopedEnv q("QUARTET_DATA_DIR", nullptr);
    EXPECT_EQ(engine::dataFolder(), dir / "home/.local/share/quartet");
    {
        ScopedEnv relative("XDG_DATA_HOME", "relative/path");  // invalid by the XDG rules: ignored
        EXPECT_EQ(engine::dataFolder(), dir / "home/.local/share/quartet");
    }
    // Saves the unset state made by x; destruction in reverse order then lets x restore the
    // original value last.
    ScopedEnv x2("XDG_DATA_HOME", xdg.c_str());
    EXPECT_EQ(engine::dataFolder(), dir / "xdg/quartet");
    ScopedEnv q2("QUARTET_DATA_DIR", envDir.c_str());
    EXPECT_EQ(engine::dataFolder(), dir / "env");
    engine::setDataFolderOverride(dir / "flag/");
    // The trailing slash is gone; as paths, "flag/" and "flag" would compare unequal.
    EXPECT_EQ(engine::dataFolder(), dir / "flag");
    engine::resetDataFolderOverride();
    EXPECT_EQ(engine::dataFolder(), dir / "env");
}

TEST_F(DataFolderTest, IsCreatedPrivateOnFirstUse) {
    engine::setDataFolderOverride(dir / "deep/down/data");
    const fs::path folder = engine::dataFolder();
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST_F(DataFolderTest, ARelativeOverrideBecomesAbsolute) {
    engine::setDataFolderOverride("some-relative-data-dir");
    const fs::path folder = engine::dataFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder, fs::current_path() / "some-relative-data-dir");
    // This folder was created in the working directory, where TempFolder does not clean up.
    fs::remove(folder);
}

TEST_F(DataFolderTest, AFileInTheWayIsReported) {
    writeRaw(dir / "taken", "a file, not a folder");
    engine::setDataFolderOverride(dir / "taken");
    engine::LogCapture log;
    // The path is returned even on failure, so the log line is the only sign of it here.
    EXPECT_EQ(engine::dataFolder(), dir / "taken");
    EXPECT_TRUE(log.contains("cannot create the data folder"));
}
