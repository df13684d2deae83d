/*
 * Covers finding and reading asset files by a name relative to one process-wide root. The fixture
 * builds a small asset tree in a temporary folder, points the root at it and puts the former root
 * back afterwards. Lookups try the name as given and then with each extension in the caller's
 * order. Names that would leave the root are refused with a log line, while a failed probe through
 * resolve stays silent. The last test checks how the root itself is found from the program's path.
 */
#include "engine/storage/assets.h"

#include "engine/core/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

struct AssetsTest : ::testing::Test {
    TempFolder dir;
    // The root is shared by the whole process, so without restoring it later tests would look in a
    // deleted temporary folder.
    fs::path savedRoot;
    void SetUp() override {
        savedRoot = engine::assets::root();
        writeRaw(dir / "assets/HivoLevels/Level_1.txt", "one");
        writeRaw(dir / "assets/HivoLevels/Level_2.json", "{\"two\":2}");
        writeRaw(dir / "assets/HivoLevels/Level_10.xml", "<ten/>");
        // The length is given because the content starts with a NUL byte; the read test expects
        // both bytes back.
        writeRaw(dir / "assets/HivoLevels/Level_3.bytes", std::string("\0\1", 2));
        writeRaw(dir / "assets/HivoLevels/.hidden", "not an asset");
        fs::create_directories(dir / "assets/HivoLevels/Sub");
        writeRaw(dir / "assets/World_1/level_2.csv", "1,2");
        // Shares its stem with the .csv above, which lets the tests check extension priority and
        // that a listing merges the two.
        writeRaw(dir / "assets/World_1/level_2.txt", "text wins");
        writeRaw(dir / "assets/World_1/exact.name", "exact");
        writeRaw(dir / "assets/sprites/block.png", "png");
        writeRaw(dir / "assets/sprites/block.svg", "<svg/>");
        // Gives the escaping paths a real target: "../secret" plus ".txt" would reach this file,
        // so an empty result is not merely a file that was not found.
        writeRaw(dir / "secret.txt", "outside the root");
        engine::assets::setRoot(dir / "assets");
    }
    void TearDown() override { engine::assets::setRoot(savedRoot); }
};

}  // namespace

TEST_F(AssetsTest, ReadTextTriesTheExactNameThenEachExtensionInOrder) {
    EXPECT_EQ(engine::assets::readText("HivoLevels/Level_1"), "one");
    EXPECT_EQ(engine::assets::readText("HivoLevels/Level_2"), "{\"two\":2}");
    EXPECT_EQ(engine::assets::readText("HivoLevels/Level_10"), "<ten/>");
    EXPECT_EQ(engine::assets::readText("HivoLevels/Level_3"), std::string("\0\1", 2));
    EXPECT_EQ(engine::assets::readText("World_1/level_2"), "text wins");  // .txt before .csv
    EXPECT_EQ(engine::assets::readText("World_1/level_2.csv"), "1,2");
    EXPECT_EQ(engine::assets::readText("World_1/exact.name"), "exact");
    EXPECT_EQ(engine::assets::readText("./World_1/level_2"), "text wins");

    engine::LogCapture log;
    EXPECT_FALSE(engine::assets::readText("HivoLevels/Level_99"));
    EXPECT_FALSE(engine::assets::readText("HivoLevels/Sub"));  // a folder is not an asset
    // One line for the absent level and one for the folder.
    EXPECT_EQ(log.count("HivoLevels/"), 2);
}

TEST_F(AssetsTest, RefusesPathsThatLeaveTheRoot) {
    // "World_1/.." is refused although it only leads back to the root. The length 23 keeps the
    // embedded NUL; a C call would stop there and see the existing "HivoLevels/Level_1".
    const std::vector<std::string> refused = {
        "../secret",
        "HivoLevels/../../secret",
        "..",
        "World_1/..",
        "/etc/passwd",
        (dir / "secret").string(),
        "",
        std::string("HivoLevels/Level_1\0.txt", 23),
        "..\\secret",
    };
    for (const auto& path : refused) {
        // A fresh capture for each path, so the count of 2 below means one line from readText and
        // one from resolve.
        engine::LogCapture log;
        EXPECT_FALSE(engine::assets::readText(path)) << path;
        EXPECT_FALSE(engine::assets::resolve(path, engine::assets::kTextExtensions)) << path;
        EXPECT_EQ(log.count("refused"), 2) << path;
    }
    engine::LogCapture log;
    EXPECT_TRUE(engine::assets::list("../").empty());
    EXPECT_EQ(engine::assets::count("World_1/../.."), 0);
    // Both calls return the same as for an absent folder; only the log tells a refusal apart.
    EXPECT_EQ(log.count("refused"), 2);
    // Names that merely contain dots are fine.
    writeRaw(dir / "assets/a..b/..c.txt", "dots");
    EXPECT_EQ(engine::assets::readText("a..b/..c"), "dots");
}

TEST_F(AssetsTest, ListAndCountGiveSortedNamesWithoutExtensions) {
    // Names sort as text, not by number, so Level_10 comes before Level_2. The dot file and the
    // subfolder are left out.
    EXPECT_EQ(engine::assets::list("HivoLevels"),
              (std::vector<std::string>{"Level_1", "Level_10", "Level_2", "Level_3"}));
    EXPECT_EQ(engine::assets::count("HivoLevels"), 4);
    // Three files give two names, because level_2.csv and level_2.txt become the same one.
    EXPECT_EQ(engine::assets::list("World_1"), (std::vector<std::string>{"exact", "level_2"}));
    EXPECT_EQ(engine::assets::count("HivoLevels/"), 4);
    EXPECT_EQ(engine::assets::count("Missing"), 0);
    EXPECT_EQ(engine::assets::count(""), 0);  // only folders at the root
}

TEST_F(AssetsTest, ResolveFindsBinaryAssetsByPreferredExtension) {
    constexpr std::string_view svgFirst[] = {".svg", ".png"};
    constexpr std::string_view pngFirst[] = {".png", ".svg"};
    constexpr std::string_view sounds[] = {".wav", ".ogg"};
    // Both files exist, so the order of the extension list alone picks the result.
    EXPECT_EQ(engine::assets::resolve("sprites/block", svgFirst), dir / "assets/sprites/block.svg");
    EXPECT_EQ(engine::assets::resolve("sprites/block", pngFirst), dir / "assets/sprites/block.png");
    engine::LogCapture log;
    EXPECT_FALSE(engine::assets::resolve("sprites/block", sounds));
    EXPECT_TRUE(log.lines().empty());  // probing is silent
}

TEST_F(AssetsTest, FindRootLooksNextToTheProgramThenAtTheSourceTree) {
    writeRaw(dir / "install/bin/quartet", "");
    fs::create_directories(dir / "install/assets");
    EXPECT_EQ(engine::assets::findRoot((dir / "install/bin/quartet").c_str(), nullptr), dir / "install/assets");

    writeRaw(dir / "build/out/tests/prog", "");
    fs::create_directories(dir / "build/assets");
    // Here the assets folder is two levels above the program's own folder, against one level in
    // the install layout.
    EXPECT_EQ(engine::assets::findRoot((dir / "build/out/tests/prog").c_str(), nullptr), dir / "build/assets");

    writeRaw(dir / "lone/x/y/z/prog", "");
    const std::string source = (dir / "assets").string();
    EXPECT_EQ(engine::assets::findRoot((dir / "lone/x/y/z/prog").c_str(), source.c_str()), dir / "assets");

    engine::LogCapture log;
    // dir/assets does exist four levels above the program's folder; the empty result shows that
    // the upward search stops before reaching it.
    EXPECT_TRUE(engine::assets::findRoot((dir / "lone/x/y/z/prog").c_str(), (dir / "nowhere").c_str()).empty());
    EXPECT_TRUE(log.contains("no assets folder"));
}
