// The level record: its JSON form, the loader, the checks every shipped level must pass, and the solver.
#include "slidingball/level.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ball_fixtures.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/level_check.h"
#include "slidingball/slide_rules.h"

namespace {

using namespace RilvoBall;
using ballfx::board;
using ballfx::example;

// The nine tiles run left to right from the bottom row up, so tile i sits at column i % 3, row i /
// 3: tile 5 is cell (2,1). Opening numbers are 0 up, 1 down, 2 left and 3 right. Cell (1,0) is the
// one empty cell, and sliding the bend at (2,0) into it completes the run listed in hintPath.
const char* kExampleJson = R"({"mode":0,"size":3,"targetMove":1,
 "maps":[
  {"type":0,"paths":[3],"hasStar":false}, {"type":4,"paths":[],"hasStar":false}, {"type":3,"paths":[2,0],"hasStar":false},
  {"type":3,"paths":[0,1],"hasStar":false},{"type":3,"paths":[1,3],"hasStar":false},{"type":3,"paths":[2,0],"hasStar":false},
  {"type":2,"paths":[2,3],"hasStar":false},{"type":3,"paths":[2,3],"hasStar":false},{"type":1,"paths":[1],"hasStar":false}],
 "hintPath":[[0,0,0],[1,0,0],[1,1,0],[2,1,0],[2,2,0]]})";

TEST(LevelJson, ReadsRowMajorFromTheBottomAndRoundTrips) {
    auto level = LevelFromJson(kExampleJson);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->mode, LevelMode::Classic);
    EXPECT_EQ(level->size, 3);
    EXPECT_EQ(level->targetMove, 1);
    EXPECT_EQ(level->at({0, 0})->type, TileType::Start);
    EXPECT_EQ(level->at({2, 2})->type, TileType::Goal) << "row 2 is the top";
    // This tile is [1,3] in the text. The comparison is of vectors, so the order of the openings
    // has to survive as well as their values.
    EXPECT_EQ(level->at({1, 1})->paths, (std::vector<Direction>{Direction::Down, Direction::Right}));
    EXPECT_EQ(level->hintPath.back(), (Cell{2, 2}));
    // Comparing two parsed records, rather than two texts, leaves the writer free in spacing and
    // key order.
    auto again = LevelFromJson(LevelToJson(*level));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *level);

    // The text above has no star and is Classic, so a writer that dropped the mode or the star
    // flag would still pass the first half. This second round trip sets both.
    Level star = example();
    star.mode = LevelMode::Star;
    star.maps[5].hasStar = true;
    auto back = LevelFromJson(LevelToJson(star));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, star);
}

TEST(LevelJson, RefusesWhatIsNotALevel) {
    struct {
        const char* text;
        // A fragment of the expected message, not the whole of it. Where a text breaks several
        // rules, the fragment also fixes which one is reported: the board of size 1 holds a tile
        // of type 9 too, yet the message must name the size, and the board of size 1000000 must be
        // refused for its size, not for its empty tile list.
        const char* why;
    } cases[] = {
        {"", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[]})", "not size * size"},
        {R"({"mode":2,"size":2,"targetMove":0,"maps":[]})", "\"mode\""},
        {R"({"mode":0,"size":1000000,"targetMove":0,"maps":[]})", "\"size\""},
        {R"({"mode":0,"size":2,"targetMove":-1,"maps":[]})", "\"targetMove\""},
        {R"({"mode":0,"size":2,"targetMove":1.5,"maps":[]})", "\"targetMove\""},
        {R"({"mode":0,"size":1,"targetMove":0,"maps":[{"type":9,"paths":[]}]})", "\"size\""},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":9,"paths":[]},{},{},{}]})", "\"type\""},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":3,"paths":[1.5]},{},{},{}]})", "direction"},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":3,"paths":"up"},{},{},{}]})", "\"paths\""},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":3,"paths":[],"hasStar":1},{},{},{}]})", "hasStar"},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":4,"paths":[]},{"type":4,"paths":[]},
            {"type":4,"paths":[]},{"type":4,"paths":[]}],"hintPath":[[0,0,1]]})", "z other than 0"},
        {R"({"mode":0,"size":2,"targetMove":0,"maps":[{"type":4,"paths":[]},{"type":4,"paths":[]},
            {"type":4,"paths":[]},{"type":4,"paths":[]}],"hintPath":[[0.5,0,0]]})", "not a cell"},
    };
    // The loader has to return nothing and also fill in the reason; the text is printed with a
    // failure because the rows have no names.
    for (auto& c : cases) {
        std::string why;
        EXPECT_FALSE(LevelFromJson(c.text, &why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
    }
}

TEST(LevelJson, AnOpeningOutsideTheFourWaysIsKeptAndLeadsRight) {
    // Start at the bottom left opening "7", the pipe beside it open to the left and to the goal above it.
    auto level = LevelFromJson(R"({"mode":0,"size":2,"targetMove":0,"maps":[
        {"type":0,"paths":[7]},{"type":3,"paths":[2,0]},{"type":4,"paths":[]},{"type":1,"paths":[1]}]})");
    ASSERT_TRUE(level);
    // The odd value is kept as it was read. Turning it into Right while loading would trace the
    // same run but lose the 7 when the level is written back.
    EXPECT_EQ(level->at({0, 0})->paths, std::vector<Direction>{Direction(7)});
    std::vector<Cell> run;
    EXPECT_TRUE(TraceLevel(*level, run));
    // The start's opening 7 takes the run from (0,0) to (1,0), just as Right would. The pipe there
    // is entered from the left and leaves upward, into the goal's downward opening at (1,1).
    EXPECT_EQ(run, (std::vector<Cell>{{0, 0}, {1, 0}, {1, 1}}));
    auto again = LevelFromJson(LevelToJson(*level));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *level);
    EXPECT_FALSE(CheckLevel(*level, 100).problems.empty()) << "shipped levels keep to the four ways";
}

// Points the asset root at a temporary folder with one good level, 7, and one cut-off level, 8.
// The root outlives a single test, so the old one is remembered before the change and put back in
// the destructor, which runs while the host and its folder still exist.
class LevelLoaderTest : public ::testing::Test {
protected:
    LevelLoaderTest() : old_(engine::assets::root()), dir_(host_.dataDir() / "assets") {
        std::filesystem::create_directories(dir_ / "Star/World_0");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads it.
        std::ofstream(dir_ / "Star/World_0/Level_7.json") << kExampleJson;
        std::ofstream(dir_ / "Star/World_0/Level_8.json") << "{\"mode\":0";
        engine::assets::setRoot(dir_);
    }
    ~LevelLoaderTest() override { engine::assets::setRoot(old_); }
    // Must stay declared above dir_: members are built in declaration order, and dir_ is computed
    // from the host's data folder.
    engine::TestHost host_;
    std::filesystem::path old_, dir_;
};

// Classic world 0 and Star world 3 both give the file Star/World_0/Level_7, so the level number
// alone picks the record. LevelPath returns the name without the .json that the file on disk
// carries.
TEST_F(LevelLoaderTest, ThePathIgnoresModeAndWorld) {
    EXPECT_EQ(BallLevelLoader::LevelPath(0), "Star/World_0/Level_0");
    auto a = BallLevelLoader::LoadLevel("Classic", 0, 7);
    auto b = BallLevelLoader::LoadLevel("Star", 3, 7);
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(*a, *b);
    // Changes the first copy and loads again; a loader that handed out a shared cached record
    // would show the star here.
    a->maps[0].hasStar = true;
    EXPECT_FALSE(BallLevelLoader::LoadLevel("Classic", 0, 7)->maps[0].hasStar) << "every load is a fresh copy";
}

// A number with no file, negative ones included, is an ordinary answer and leaves no log line, so
// callers can probe for the end of the set. A file that exists but doesn't parse also gives
// nothing, but the log names it.
TEST_F(LevelLoaderTest, MissingIsNothingQuietlyAndBrokenIsLogged) {
    EXPECT_FALSE(BallLevelLoader::LoadLevel("Classic", 0, 9));
    EXPECT_FALSE(BallLevelLoader::LoadLevel("Classic", 0, -1));
    EXPECT_FALSE(host_.logs().contains("Level_9"));
    EXPECT_FALSE(BallLevelLoader::LoadLevel("Classic", 0, 8));
    EXPECT_TRUE(host_.logs().contains("Star/World_0/Level_8 is not a level"));
}

TEST(LevelCheck, TheWorkedExamplePassesEveryRule) {
    LevelReport r = CheckLevel(example());
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_EQ(r.solve.optimum, 1);
    ASSERT_EQ(r.solve.solution.size(), 1u);
    EXPECT_EQ(r.solve.solution[0].from, (Cell{2, 0}));
    EXPECT_EQ(r.solve.solution[0].to, (Cell{1, 0}));
    EXPECT_EQ(r.solve.hintDepth, 1);
    std::vector<Cell> run;
    // Replays the solver's answer through the slide rules, so the solver, ApplySlides, TraceLevel
    // and the hint stored in the level must all agree on one run.
    EXPECT_TRUE(TraceLevel(ApplySlides(example(), r.solve.solution), run));
    EXPECT_EQ(run, example().hintPath);
}

TEST(LevelCheck, EachBrokenRuleIsNamed) {
    struct Case {
        const char* name;
        Level level;
        // Part of the message expected for this fault. One edit can break several rules at once,
        // so the test looks for this among the problems found and doesn't ask for it to be the
        // only one.
        const char* problem;
    };
    // Hands out a freshly edited copy of the good example, so the faults of one case can't leak
    // into the next.
    auto with = [](auto f) {
        Level l = example();
        f(l);
        return l;
    };
    // The edits address tiles by row-major index: 0 is the start, 4 the middle and 8 the goal at
    // the top right. The last case's hint goes up the left side and along the top: it starts at
    // the start, ends at the goal and moves one cell at a time, so it passes the simpler hint
    // rules and fails only as a run.
    Case cases[] = {
        {"WrongTileCount", with([](Level& l) { l.maps.pop_back(); }), "not size * size"},
        {"TwoStarts", with([](Level& l) { l.maps[6] = ballfx::tile("S^"); }), "2 start tiles"},
        {"NoGoal", with([](Level& l) { l.maps[8] = ballfx::tile("N|"); }), "0 goal tiles"},
        {"StartWithTwoOpenings", with([](Level& l) { l.maps[0].paths.push_back(Direction::Up); }), "exactly one"},
        {"StartOffTheBoard", with([](Level& l) { l.maps[0].paths = {Direction::Left}; }), "off the board"},
        {"DuplicateOpening", with([](Level& l) { l.maps[3].paths = {Direction::Up, Direction::Up}; }), "twice"},
        {"ThreeWayPipe", with([](Level& l) { l.maps[3].paths.push_back(Direction::Left); }), "two openings"},
        {"NoEmptyCell", with([](Level& l) { l.maps[1] = ballfx::tile("F-"); }), "no empty cell"},
        {"NothingCanSlide", with([](Level& l) { l.maps[2].type = TileType::Fixed; l.maps[4].type = TileType::Fixed; }),
         "no Normal tile next to an empty cell"},
        {"ConnectedAsShipped", with([](Level& l) { std::swap(l.maps[1], l.maps[2]); }), "connected as shipped"},
        {"ShortHint", with([](Level& l) { l.hintPath.resize(1); }), "fewer than two"},
        {"HintJumps", with([](Level& l) { l.hintPath.erase(l.hintPath.begin() + 2); }), "not neighbours"},
        {"HintFromElsewhere", with([](Level& l) { l.hintPath.erase(l.hintPath.begin()); }), "begin at the start"},
        {"NoTarget", with([](Level& l) { l.targetMove = 0; }), "without a move target"},
        {"StarOnClassic", with([](Level& l) { l.maps[4].hasStar = true; }), "stars on a Classic level"},
        {"TwoStarsOnStarLevel", with([](Level& l) {
             // The mode has to change too, or the stars would be reported as stars on a Classic
             // level instead of as the wrong number.
             l.mode = LevelMode::Star;
             l.maps[4].hasStar = l.maps[5].hasStar = true;
         }),
         "2 stars on a Star level"},
        {"StarsOffTheRun", with([](Level& l) {
             // Three is the right number of stars, so the complaint has to come from where they
             // lie. Tile 3 is cell (0,1), which the run doesn't visit.
             l.mode = LevelMode::Star;
             l.maps[4].hasStar = l.maps[5].hasStar = l.maps[3].hasStar = true;
         }),
         "with the three stars on it"},
        {"HintNotARun", with([](Level& l) { l.hintPath = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}; }),
         "runs along the hint path"},
    };
    for (Case& c : cases) {
        auto problems = CheckLevel(c.level).problems;
        bool found = false;
        // Searches the whole list without stopping, since the order of the problems is not what is
        // tested here.
        for (auto& p : problems) found |= p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << (problems.empty() ? "no problem found" : problems.front());
    }
}

TEST(LevelCheck, TargetBelowTheOptimumAndUnsolvable) {
    // From the solved board, the right-hand bend slides down and the middle bend right: two slides to undo.
    Level solved = ApplySlides(example(), {{{2, 0}, {1, 0}}});
    // The order matters: the bend at (2,1) drops into the empty (2,0), and only that frees (2,1)
    // for the middle bend. Undoing it takes the same two slides backwards, so the optimum is 2
    // while the copied target is still 1.
    Level twoSlides = ApplySlides(solved, {{{2, 1}, {2, 0}}, {{1, 1}, {2, 1}}});
    LevelReport r = CheckLevel(twoSlides);
    EXPECT_EQ(r.solve.optimum, 2);
    // Exactly one problem: the scrambled board breaks no other rule, and raising the target to 2
    // then clears the list.
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems.front(), "target 1 is below the optimum 2");
    twoSlides.targetMove = 2;
    EXPECT_TRUE(CheckLevel(twoSlides).problems.empty());

    // Rows are written top first, so the last string is row 0. The goal opens downward onto a
    // fixed tile that runs across, and only the N tile can slide, so no order of slides can
    // connect the board.
    Level stuck = board({"F-F-Gv", "F|FrF-", "S>..NJ"}, LevelMode::Classic, 5, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
    r = CheckLevel(stuck);
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems.front(), "cannot be solved");
    EXPECT_EQ(r.solve.optimum, -1);
    // Together with the optimum of -1 this says that the search ran to its end and found nothing,
    // rather than being cut short.
    EXPECT_FALSE(r.solve.capped);
    EXPECT_EQ(SolveLevel(twoSlides, true, 2).capped, true) << "a search cap stops it";
}

}  // namespace
