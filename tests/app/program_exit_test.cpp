// The program run as a tester would: bad flag values are refused with a message and exit status 2 before
// anything runs, and a run whose last save failed says so and exits non-zero.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string errors;
};

class ProgramTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "quartet-program-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }

    Outcome run(std::vector<std::string> args) {
        args.insert(args.begin(), QUARTET_PROGRAM);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path errFile = dir / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        Outcome r;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
            int st = 0;
            ::waitpid(pid, &st, 0);
            if (WIFEXITED(st)) r.status = WEXITSTATUS(st);
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(errFile);
        r.errors.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
};

TEST_F(ProgramTest, BadFlagValuesAreRefusedWithStatusTwo) {
    struct Case { std::vector<std::string> args; const char* says; };
    const Case cases[] = {
        {{"--frames", "4294967296"}, "--frames wants"},  // once ran 0 frames
        {{"--frames", "99999999999"}, "--frames wants"},  // once ran for hours
        {{"--frames", "-1"}, "--frames wants"},
        {{"--frames"}, "--frames wants"},
        {{"--scene", "4294967297"}, "--scene wants"},  // once loaded scene 1
        {{"--scene", "1x"}, "--scene wants"},
        {{"--safe-area", "inf,0,0,0"}, "--safe-area wants"},
        {{"--safe-area", "0,-4,0,0"}, "--safe-area wants"},
        {{"--safe-area", "1,2,3"}, "--safe-area wants"},
        {{"--window", "450x800", "--safe-area", "0,500,0,300"}, "--safe-area wants"},
        {{"--safe-area", "0,0,300,0", "--window", "300x800"}, "--safe-area wants"},
        {{"--screenshot", "", "--frames", "1"}, "--screenshot wants"},
        {{"--window", "720x1280junk"}, "--window wants"},
    };
    for (const Case& c : cases) {
        // A bounded run in case a value is taken after all; the case's own flags come later and win.
        std::vector<std::string> args = {"--headless", "--frames", "5", "--data-dir", (dir / "data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        Outcome r = run(args);
        std::string shown;
        for (auto& a : c.args) shown += "'" + a + "' ";
        EXPECT_EQ(r.status, 2) << shown << r.errors;
        EXPECT_NE(r.errors.find(c.says), std::string::npos) << shown << r.errors;
        EXPECT_FALSE(fs::exists(dir / "data" / "settings.dat")) << shown;  // nothing ran
    }
}

TEST_F(ProgramTest, GoodFlagValuesRunAndExitZero) {
    Outcome r = run({"--headless", "--frames", "3", "--scene", "0", "--window", "450x800", "--safe-area", "0,44,0,34",
                 "--data-dir", (dir / "data").string()});
    EXPECT_EQ(r.status, 0) << r.errors;
}

TEST_F(ProgramTest, AHeadlessRunWhoseSavesAllFailSaysSoAndExitsNonZero) {
    // A data folder that is a file: nothing can ever be saved in it.
    std::ofstream(dir / "not-a-folder") << "";
    Outcome r = run({"--headless", "--frames", "30", "--data-dir", (dir / "not-a-folder").string()});
    EXPECT_NE(r.status, 0) << r.errors;
    EXPECT_NE(r.status, -1) << r.errors;
    EXPECT_NE(r.errors.find("the last save failed"), std::string::npos) << r.errors;
}

TEST_F(ProgramTest, AWindowRunWhoseLastSaveFailsExitsNonZero) {
    std::ofstream(dir / "not-a-folder") << "";
    // The program inherits the dummy video driver, which needs no display.
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::string previous = was ? was : "";
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    Outcome r = run({"--screenshot", (dir / "shot.png").string(), "--frames", "2", "--data-dir",
                     (dir / "not-a-folder").string()});
    if (was)
        ::setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 1) << r.errors;
    EXPECT_NE(r.errors.find("the last save failed"), std::string::npos) << r.errors;
}

}  // namespace
