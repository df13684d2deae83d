// Line clearing and scoring on the game screens, played through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "blockpuzzle/destroy_block.h"
#include "blockpuzzle/line_rules.h"
#include "engine/storage/prefs.h"
#include "lines_fixture.h"
#include "sdk/i18n/localization.h"

namespace {

using namespace lines_test;

constexpr auto kClassic = GamePlayModeType::classic;
constexpr auto kPlus = GamePlayModeType::plus;
constexpr auto kHivo = GamePlayModeType::hivo;

// The six-sided board's cells (rows and columns 0 to 8, 4 <= r + c <= 12).
Cells hexCells(std::function<bool(int, int)> keep) {
    // Row 0 keeps columns 4 to 8, row 4 all nine and row 8 columns 0 to 4, which makes 61 cells
    // before keep narrows them.
    Cells s;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r + c >= 4 && r + c <= 12 && keep(r, c)) s.insert({r, c});
    return s;
}

// The banner texts of terms: a term, or a term, a line break and the rest as it stands.
std::vector<std::string> shown(const std::vector<std::string>& terms) {
    std::vector<std::string> out;
    for (const std::string& t : terms) {
        // Only the part before the first line break is looked up. The break stays with the rest,
        // so "Reach\n1000" becomes the text of "Reach" followed by "\n1000".
        size_t cut = t.find('\n');
        out.push_back(cut == std::string::npos ? sdk::Localization::get(t)
                                               : sdk::Localization::get(t.substr(0, cut)) + t.substr(cut));
    }
    return out;
}

// One drop on a prepared board and what it must leave behind. debris is counted apart from cleared
// because crossing lines share a cell: row 3 and column 5 empty 19 cells but throw 20 pieces.
struct ClearCase {
    std::string name;
    GamePlayModeType mode;
    Cells filled;  // before the drop
    std::string shape;
    // The cell under the shape's anchor, which need not be its top cell: Line3V at row 1 fills
    // rows 0 to 2, while Square2 at 0,0 fills rows and columns 0 and 1.
    Cell at;
    Cells cleared;      // emptied by the clearing
    int debris;         // pieces thrown: one per cell of each line
    int points;         // drop and lines
    std::vector<std::string> banners;  // terms shown one after the other ("Reach" + "\n" + stage for a stage)
    const char* sound;                 // the clip family played for the lines
};
// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class LineClear : public LinesGame, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(LineClear, EmptiesTheFullLinesThrowsDebrisAndScoresThem) {
    const ClearCase& k = GetParam();
    // The best score of 50000 is far above what any case earns, so no record is broken and the
    // record banner cannot take the place of the banners under test.
    GamePlay* gp = open({k.mode, k.filled, {k.shape + "(Clone)", "Single(Clone)", ""}, 0, 50000});
    ASSERT_NE(gp, nullptr);
    drop(0, k.at.first, k.at.second);
    // Counted straight after the drop, while the pieces are still falling; the same count must be
    // zero once the banners and another 1.5 seconds have passed.
    EXPECT_EQ(debrisCount(), k.debris);
    for (const Cell& c : k.cleared) {
        EXPECT_FALSE(filled(c.first, c.second)) << c.first << "," << c.second;
        EXPECT_FALSE(data()->getBlockElement(c.first, c.second)) << c.first << "," << c.second;
        // An emptied cell must show the screen's slotImage again. The null check lets a cell
        // without a sprite reach the comparison instead of crashing the test.
        const engine::Sprite* s = board()->imageAt(c.first, c.second)->sprite();
        EXPECT_EQ(s ? s->key : "", gp->slotImage);
    }
    for (const Cell& c : k.filled - k.cleared) EXPECT_TRUE(filled(c.first, c.second)) << c.first << "," << c.second;
    EXPECT_EQ(sounds("block_place"), 1) << "the drop's own sound";
    EXPECT_EQ(soundsStartingWith(k.sound), 1);
    EXPECT_EQ(bannersDuring(3.5f), shown(k.banners));
    EXPECT_EQ(gp->Score, k.points);
    // The label counts up to the score over several frames, so its text is compared only after the
    // 3.5 seconds spent collecting banners.
    EXPECT_EQ(gp->txtScore->text(), std::to_string(k.points));
    // The default of -1 tells a key that was never written from a stored score.
    EXPECT_EQ(engine::Prefs::GetInt(LineRules::LastScoreKey(k.mode), -1), k.points);
    host.advance(1.5f);
    EXPECT_EQ(debrisCount(), 0);  // every piece fell away
}

// Points are 10 for each dropped cell plus 100, 300, 600 or 1000 for one, two, three or four
// lines: Square2 with four lines gives 40 + 1000 = 1040, which also reaches the first stage. One
// line has no banner, and three and four lines share RemoveLine_3 and the line_multi sound. In
// HexColumnAndRow both lines have 7 cells and share one, so 14 pieces come from 13 cells.
INSTANTIATE_TEST_SUITE_P(
    Boards, LineClear,
    ::testing::Values(
        ClearCase{"OneRowNoBanner", kClassic, rowOf(9) - Cells{{9, 0}}, "Single", {9, 0}, rowOf(9), 10, 110, {},
                  "line_single"},
        // Row 3 and column 5 meet at the dropped cell: 19 cells, two pieces thrown from the crossing.
        ClearCase{"RowAndColumnCross", kClassic, rowOf(3) + columnOf(5) - Cells{{3, 5}}, "Single", {3, 5},
                  rowOf(3) + columnOf(5), 20, 310, {"RemoveLine_2"}, "line_double"},
        ClearCase{"ThreeRows", kPlus, rowOf(0) + rowOf(1) + rowOf(2) - Cells{{0, 0}, {1, 0}, {2, 0}}, "Line3V",
                  {1, 0}, rowOf(0) + rowOf(1) + rowOf(2), 30, 630, {"RemoveLine_3"}, "line_multi"},
        ClearCase{"TwoRowsTwoColumns", kClassic,
                  rowOf(0) + rowOf(1) + columnOf(0) + columnOf(1) - Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "Square2",
                  {0, 0}, rowOf(0) + rowOf(1) + columnOf(0) + columnOf(1), 40, 1040,
                  {"RemoveLine_3", "Reach\n1000"}, "line_multi"},
        // The six-sided board: a slanted line of constant row + column, and a line down a column.
        ClearCase{"HexSlant", kHivo, hexCells([](int r, int c) { return r + c == 8 && r != 4; }), "HexSingle", {4, 4},
                  hexCells([](int r, int c) { return r + c == 8; }), 9, 110, {}, "line_single"},
        ClearCase{"HexColumnAndRow", kHivo,
                  hexCells([](int r, int c) { return (c == 2 || r == 6) && !(r == 6 && c == 2); }), "HexSingle",
                  {6, 2}, hexCells([](int r, int c) { return c == 2 || r == 6; }), 7 + 7, 310, {"RemoveLine_2"},
                  "line_double"}),
    [](const ::testing::TestParamInfo<ClearCase>& i) { return i.param.name; });

TEST_F(LinesGame, OnTheSixSidedBoardAFullColumnOfTheSquareSenseIsNoLineByItself) {
    // Column 4 of the six-sided board is one of its line lists' lines; with the lists emptied only rows count.
    GamePlay* gp = open({kHivo, hexCells([](int r, int c) { return c == 4 && r != 0; }), {"HexSingle(Clone)", "", ""}});
    // Emptied once the screen is open and before the drop, so the shape at 0,4 fills the last of
    // column 4's nine cells while no list names that column as a line.
    gp->column1List.clear();
    gp->column2List.clear();
    drop(0, 0, 4);
    EXPECT_EQ(debrisCount(), 0);
    EXPECT_TRUE(filled(0, 4));
    EXPECT_TRUE(filled(8, 4));
}

// A restored score and the banners expected from two further drops of 10 points each, on an empty
// board where neither drop can complete a line.
struct StageCase {
    std::string name;
    int score;  // restored; best is far above
    std::vector<std::string> banners;
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class StageBanner : public LinesGame, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageBanner, AnnouncesAThousandOnceWhenTheScoreReachesIt) {
    const StageCase& k = GetParam();
    GamePlay* gp = open({kClassic, {}, {"Single(Clone)", "Single(Clone)", ""}, k.score, 90000});
    // The stage is the number of whole thousands in the restored score. A game restored at 2400
    // starts at stage 2, so the thousands already behind it are not announced again.
    EXPECT_EQ(gp->currentStage, k.score / 1000);
    drop(0, 5, 5);
    std::vector<std::string> seen = bannersDuring(2.f);
    host.advance(0.4f);
    drop(1, 6, 6);  // a second small gain never repeats a stage
    for (const std::string& s : bannersDuring(2.f)) seen.push_back(s);
    EXPECT_EQ(seen, shown(k.banners));
    // Two single cells add 20 in all. From 990 the first drop lands exactly on 1000, which already
    // counts as reached, and the second leaves 1010, still stage 1.
    EXPECT_EQ(gp->currentStage, (k.score + 20) / 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Scores, StageBanner,
    ::testing::Values(StageCase{"ReachesTheFirst", 990, {"Reach\n1000"}},
                      StageCase{"BelowIt", 900, {}},
                      StageCase{"RestoredPastTwoThousands", 2400, {}},
                      StageCase{"ReachesTheThird", 2995, {"Reach\n3000"}}),
    [](const ::testing::TestParamInfo<StageCase>& i) { return i.param.name; });

TEST_F(LinesGame, OneBigGainPassesOnlyTheNextStageAndTheNextGainTheOneAfter) {
    // From 900, the drop (40) and four lines (1000) reach 1940; the next drop (90) passes 2000 and no more.
    Cells f = rowOf(0) + rowOf(1) + columnOf(0) + columnOf(1) - Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    GamePlay* gp = open({kClassic, f, {"Square2(Clone)", "Square3(Clone)", ""}, 900, 90000});
    drop(0, 0, 0);
    std::vector<std::string> seen = bannersDuring(3.5f);
    // 900 + 40 + 1000 = 1940, so the gain of 1040 passes just one thousand. The banner for the
    // lines comes before the one for the stage.
    EXPECT_EQ(gp->Score, 1940);
    EXPECT_EQ(gp->currentStage, 1);
    EXPECT_EQ(seen, shown({"RemoveLine_3", "Reach\n1000"}));
    // The four lines took every block off the board, so Square3 has room at 5,5, completes no line
    // and adds only 9 x 10 points: 1940 + 90 = 2030.
    drop(1, 5, 5);
    EXPECT_EQ(bannersDuring(2.f), shown({"Reach\n2000"}));
    EXPECT_EQ(gp->currentStage, 2);
}

TEST_F(LinesGame, TheRecordBannerShowsOncePerGameAndOnlyAfterAGameOver) {
    // The mode's first game ever: no "session_break_classic" yet, so a new best shows no banner.
    GamePlay* gp = open({kClassic, {}, {"Single(Clone)", "Single(Clone)", "Single(Clone)"}, 40, 45});
    engine::Ref<engine::GameObject> record = gp->popupBreakRecord;
    drop(0, 0, 0);
    host.advance(0.5f);
    // 40 + 10 = 50 beats the best of 45. The label, the store and the saved game all take the new
    // best even though no banner is shown.
    EXPECT_EQ(gp->BestScore, 50);
    EXPECT_EQ(gp->txtBestScore->text(), "50");
    EXPECT_EQ(engine::Prefs::GetInt("bestscore_classic"), 50);
    EXPECT_EQ(data()->getBestScore(), 50);
    EXPECT_FALSE(record->activeSelf());
    // Breaking the record must not create the key either: a missing key and a key that reads 0
    // mean different things here.
    EXPECT_FALSE(engine::Prefs::HasKey("session_break_classic"));

    // After a game over the key reads 0: the next record shows the banner, then its sound, once.
    engine::Prefs::SetInt("session_break_classic", 0);
    // The best score rises with the score, so this drop (60 over 50) and the next one (70 over 60)
    // both break the record; only the flag decides whether the banner shows.
    drop(1, 1, 1);
    EXPECT_TRUE(record->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("session_break_classic"), 1);
    // The banner is up as soon as the drop lands, but its sound follows within the next 0.4
    // seconds.
    EXPECT_EQ(sounds("record_breaking"), 0);
    host.advance(0.4f);
    EXPECT_EQ(sounds("record_breaking"), 1);
    host.advance(2.f);
    EXPECT_FALSE(record->activeSelf());
    drop(2, 2, 2);
    host.advance(0.5f);
    EXPECT_EQ(gp->BestScore, 70);
    EXPECT_FALSE(record->activeSelf());
    EXPECT_EQ(sounds("record_breaking"), 1);
}

TEST_F(LinesGame, ARecordTakesThePlaceOfTheStageBannerButTheStageStillAdvances) {
    engine::Prefs::SetInt("session_break_classic", 0);
    // Score and best both start at 995, so a single drop to 1005 breaks the record and passes the
    // first thousand at the same moment.
    GamePlay* gp = open({kClassic, {}, {"Single(Clone)", "Single(Clone)", ""}, 995, 995});
    drop(0, 0, 0);
    EXPECT_TRUE(bannersDuring(3.f).empty());
    EXPECT_EQ(gp->currentStage, 1);
    EXPECT_EQ(gp->BestScore, 1005);
}

TEST_F(LinesGame, ScoresAreKeptPerModeInTheStoreAndTheSavedGame) {
    for (GamePlayModeType mode : {kPlus, kHivo}) {
        const std::string single = mode == kHivo ? "HexSingle(Clone)" : "Single(Clone)";
        // The score starts above the best, so one drop moves both to 130 and each stored value can
        // be checked against the same number.
        GamePlay* gp = open({mode, {}, {single, single, ""}, 120, 100});
        drop(0, 4, 4);
        host.advance(0.5f);
        EXPECT_EQ(gp->Score, 130);
        const std::string name(ModeName(mode));
        EXPECT_EQ(engine::Prefs::GetInt("lastscore_" + name), 130);
        EXPECT_EQ(engine::Prefs::GetInt("bestscore_" + name), 130);
        EXPECT_EQ(data()->getCurrentScore(), 130);
        EXPECT_EQ(data()->getBestScore(), 130);
        gc()->goWindowStackBack();
        host.advance(1);
    }
    // The classic keys must still be missing, which shows that the other two modes wrote under
    // their own names only.
    EXPECT_FALSE(engine::Prefs::HasKey("lastscore_classic"));
    EXPECT_FALSE(engine::Prefs::HasKey("bestscore_classic"));
    // getBestScore takes no mode and answers for the current GamePlayMode, so the mode is switched
    // before the classic best is read.
    GamePlay::GamePlayMode = kClassic;
    EXPECT_EQ(data()->getBestScore(), 0);
}

TEST_F(LinesGame, TheScoreLabelCountsUpToTheScoreWithoutGoingBack) {
    GamePlay* gp = open({kClassic, rowOf(9) - Cells{{9, 0}}, {"Single(Clone)", "Single(Clone)", ""}, 2000, 9000});
    drop(0, 9, 0);
    engine::Text* label = gp->txtScore.get();
    // The label is enlarged to 1.2 while it counts and must be back at 1 when the count has ended.
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.2f);
    // The drop's count (by 1 to 2010) and the lines' count (by 10 to 2110) start together; the label climbs
    // by the lines' steps, never falls back, and rests on the score.
    std::vector<int> seen{std::stoi(label->text())};
    for (int i = 0; i < 30; ++i) {
        host.step();
        seen.push_back(std::stoi(label->text()));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 2000);
    EXPECT_EQ(seen.back(), 2110);
    // Being sorted would also hold for a label that jumps straight to 2110, so at least ten
    // different values are required to prove that it counts.
    EXPECT_GE(std::set<int>(seen.begin(), seen.end()).size(), 10u);
    EXPECT_EQ(label->text(), "2110");
    EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.f);
}

TEST_F(LinesGame, TheFloatingPointsRiseAboveTheDropAndGo) {
    GamePlay* gp = open({kClassic, rowOf(9) - Cells{{9, 0}}, {"Single(Clone)", "Single(Clone)", ""}});
    engine::GameObject* layer = gp->content.get();
    // Taken before the drop, so the last check proves that the floating labels leave the layer
    // altogether and are not merely hidden in it.
    const int before = layer->childCount();
    drop(0, 9, 0);
    // Late enough for the lines' label to have appeared and early enough for the drop's own label
    // to be still there.
    host.advance(0.7f);
    // The drop's "+10" and, half a second later, the lines' "+100".
    std::vector<std::string> texts;
    // The layer has other children too, so only active texts that begin with a plus sign are
    // collected, in child order.
    for (int i = 0; i < layer->childCount(); ++i)
        if (auto* t = layer->child(i)->getComponent<engine::Text>(); t && layer->child(i)->activeSelf() &&
                                                                       t->text().starts_with("+"))
            texts.push_back(t->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"+10", "+100"}));
    host.advance(2.5f);
    EXPECT_EQ(layer->childCount(), before);
}

TEST_F(LinesGame, TheTutorialScreenWritesNoScoresButTheRecordFlag) {
    engine::Prefs::SetInt("session_break_classic", 0);
    GamePlay::GamePlayMode = kClassic;
    data()->createBlockElement(0, 1);
    data()->setCurrentModeSuggestedObject(1, "Single(Clone)");
    data()->setCurrentModeSuggestedObject(2, "Single(Clone)");
    screen = gc()->SpawnUIScreen("GamePlay", true);
    // Renamed right after it is spawned, before the first step and the drop, so the screen already
    // carries the tutorial's name when scores would be stored.
    screen->setName("GamePlay_help");
    host.step(2);
    drop(0, 0, 0);
    host.advance(3);
    EXPECT_EQ(play()->Score, 10);
    EXPECT_FALSE(engine::Prefs::HasKey("lastscore_classic"));
    EXPECT_FALSE(engine::Prefs::HasKey("bestscore_classic"));
    EXPECT_EQ(data()->getCurrentScore(), 0);
    EXPECT_EQ(data()->getBestScore(), 0);
    // Ten points beat a best of 0, so the record flag goes from 0 to 1 although neither score is
    // written.
    EXPECT_EQ(engine::Prefs::GetInt("session_break_classic"), 1);
}

}  // namespace

namespace {

using namespace lines_test;

// The tutorial as the game screen sees it: it records what it is told.
class HelpSpy : public engine::Component, public GamePlayHelpHooks {
public:
    std::vector<std::string> calls;
    void PlaceObject() override { calls.push_back("place"); }
    // Left out of the list, so the expected calls hold only the placement and the completed lines.
    void StophandAnimation() override {}
    void OnRowComplete() override { calls.push_back("row"); }
    void OnColumnComplete() override { calls.push_back("column"); }
};

TEST_F(LinesGame, WhileTheTutorialRunsItHearsOfColumnsThenRowsAndOtherwiseOfNothing) {
    for (int running : {1, 0}) {
        SCOPED_TRACE(running);
        // The drop at 3,5 completes row 3 and column 5, while column 8 is full beforehand. It is
        // cleared as well, so the search covers the whole board and not just the lines through the
        // dropped cell.
        Cells f = rowOf(3) + columnOf(5) + columnOf(8) - Cells{{3, 5}};
        open({GamePlayModeType::classic, f, {"Single(Clone)", "Single(Clone)", ""}});
        // Added to the screen's own object before the drop, so that the game screen can find the
        // hooks there.
        auto* spy = screen->addComponent<HelpSpy>();
        data()->isHelpRunning = running;
        drop(0, 3, 5);
        host.step(2);
        // Three lines of ten cells throw 30 pieces in both rounds: the flag changes who is told,
        // not what is cleared. When told, the tutorial hears of the placement last, after the
        // lines.
        EXPECT_EQ(debrisCount(), 30);
        EXPECT_EQ(spy->calls, running ? (std::vector<std::string>{"column", "column", "row", "place"})
                                      : std::vector<std::string>{});
        // Lowered before the window closes, and the saved board is then emptied, so the next round
        // starts with just the cells it passes to open.
        data()->isHelpRunning = 0;
        gc()->goWindowStackBack();
        host.advance(1);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) data()->removeBlockElement(r, c);
    }
}

}  // namespace
