/*
 * Checks how the saved games of the three modes are read from one XML text in the settings,
 * changed in memory and written back. Most tests put a text under "GameData", start a manager on
 * it, work through its getters and setters, and look at the stored string or at a second manager.
 * The getters and setters act on the mode named by the static GamePlay::GamePlayMode, so a test
 * selects the mode before it calls them. Changes stay in memory until saveData. Texts that are
 * malformed, too large or too deep must give a new game while the old text is kept aside.
 */
#include "blockpuzzle/game_data_manager.h"

#include <gtest/gtest.h>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/game_play.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/game_object.h"
#include "engine/storage/blob.h"
#include "engine/storage/settings_store.h"
#include "engine/testing/file_faults.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Each test gets its own host and with it its own settings. The manager is not made here, because
// many tests have to store a text before it starts.
class GameDataTest : public ::testing::Test {
protected:
    engine::TestHost host;

    // The mode is static and would carry over from one test to the next, so it is put back to
    // classic on both sides.
    void SetUp() override { GamePlay::GamePlayMode = GamePlayModeType::classic; }
    void TearDown() override { GamePlay::GamePlayMode = GamePlayModeType::classic; }

    // A manager on a fresh object, as the home scene makes it.
    GameDataManager* start() {
        engine::GameObject* go = host.world().createObject("GameData");
        return go->addComponent<GameDataManager>();
    }
    // A restart: the stored document read by a new manager.
    GameDataManager* restart(GameDataManager* old) {
        // The old manager must be gone before the new one is made, since a manager that finds
        // another alive is treated as a duplicate. The step lets the destruction finish, and
        // reopening the settings makes the new manager read what was really stored.
        host.world().destroy(old->gameObject());
        host.step();
        host.reopenSettings();
        return start();
    }
    std::string stored() { return host.settings().getString("GameData"); }
};

TEST_F(GameDataTest, AFirstStartHasThreeEmptyModesAndStoresNothingUntilTheFirstSave) {
    GameDataManager* m = start();
    // Starting only builds the empty document in memory; the key appears with the first save.
    EXPECT_FALSE(host.settings().hasKey("GameData"));
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::plus, GamePlayModeType::hivo}) {
        GamePlay::GamePlayMode = mode;
        EXPECT_EQ(m->getCurrentScore(), 0);
        EXPECT_EQ(m->getBestScore(), 0);
        EXPECT_EQ(m->getCurrentModeSuggestedObject(1), "");
        EXPECT_FALSE(m->getBlockElement(0, 0));
    }
    m->saveData();
    // Compact, so that a save never adds more than the game's own content.
    EXPECT_EQ(stored(),
              "<resources>"
              "<mode modeId=\"0\"><totalScore score=\"\"/><currentScore score=\"0\"/>"
              "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/>"
              "<suggestedObject3 objectName=\"\"/></mode>"
              "<mode modeId=\"1\"><totalScore score=\"\"/><currentScore score=\"0\"/>"
              "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/>"
              "<suggestedObject3 objectName=\"\"/></mode>"
              "<mode modeId=\"2\"><totalScore score=\"\"/><currentScore score=\"0\"/>"
              "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/>"
              "<suggestedObject3 objectName=\"\"/></mode>"
              "</resources>");
}

TEST_F(GameDataTest, TheTrayRoundTripsWithOneTwoAndThreeShapesLeft) {
    // One case for each mode, with one, two and three names, so that empty slots are covered at
    // different positions.
    struct Case { GamePlayModeType mode; std::array<std::string, 3> names; };
    const Case cases[] = {
        {GamePlayModeType::classic, {"", "Line3H(Clone)", ""}},
        {GamePlayModeType::plus, {"TUp(Clone)", "", "Square2(Clone)"}},
        {GamePlayModeType::hivo, {"HexSingle(Clone)", "HexFlower(Clone)", "HexLine2Row(Clone)"}},
    };
    GameDataManager* m = start();
    for (const Case& c : cases) {
        GamePlay::GamePlayMode = c.mode;
        // The manager counts tray slots from 1, the array from 0.
        for (int s = 0; s < 3; ++s) m->setCurrentModeSuggestedObject(s + 1, c.names[static_cast<size_t>(s)]);
        // The mode number is added so that a value read from the wrong mode shows: mode 2 has 122
        // and 902, mode 0 has 120 and 900.
        m->setCurrentScore(120 + ModeNumber(c.mode));
        m->setBestScore(900 + ModeNumber(c.mode));
        m->createBlockElement(4, 4);
        // A cell off the diagonal, so that a swap of row and column would be noticed; the mirrored
        // cell is checked to be empty after the restart.
        m->createBlockElement(ModeNumber(c.mode), 6);
    }
    // One save after all three modes are filled, as the document holds them together.
    m->saveData();
    m = restart(m);
    for (const Case& c : cases) {
        GamePlay::GamePlayMode = c.mode;
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(m->getCurrentModeSuggestedObject(s + 1), c.names[static_cast<size_t>(s)]) << ModeName(c.mode);
        EXPECT_EQ(m->getCurrentScore(), 120 + ModeNumber(c.mode));
        EXPECT_EQ(m->getBestScore(), 900 + ModeNumber(c.mode));
        EXPECT_TRUE(m->getBlockElement(4, 4));
        EXPECT_TRUE(m->getBlockElement(ModeNumber(c.mode), 6));
        EXPECT_FALSE(m->getBlockElement(6, ModeNumber(c.mode)));
    }
}

TEST_F(GameDataTest, TheBoardRestoresFromTheStoredDocumentIgnoringBlocksWithoutACell) {
    // The declaration names UTF-16 although the text is held in a narrow string, and it must be
    // read all the same. Of the six blocks only (4, 4) and (8, 0) have a cell in this mode: (0, 0)
    // and (8, 8) are corners the board lacks, row 40 is outside the grid, and "x" is not a number.
    host.settings().setString("GameData",
                              "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"no\"?>\n"
                              "<resources>\n"
                              "  <mode modeId=\"2\"><totalScore score=\"50\"/><currentScore score=\"30\"/>"
                              "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/>"
                              "<suggestedObject3 objectName=\"\"/>"
                              "<block row=\"4\" col=\"4\"/><block row=\"0\" col=\"0\"/><block row=\"8\" col=\"8\"/>"
                              "<block row=\"40\" col=\"4\"/><block row=\"x\" col=\"1\"/><block row=\"8\" col=\"0\"/>"
                              "</mode>\n"
                              "</resources>");
    GameDataManager* m = start();
    GamePlay::GamePlayMode = GamePlayModeType::hivo;
    // The first callback decides which cells exist, the second which of them start filled, so a
    // stored block without a cell is never turned into one.
    BlockBoard board = BlockBoard::InitializeBlocks(
        9, 9, [](int r, int c) { return BlockBoard::CellExists(GamePlayModeType::hivo, r, c); },
        [m](int r, int c) { return static_cast<bool>(m->getBlockElement(r, c)); });
    // The 9 by 9 grid has 81 places, of which this mode uses 61.
    EXPECT_EQ(board.BlockList().size(), 61u);
    EXPECT_EQ(board.filledCount(), 2);
    EXPECT_TRUE(board.cellAt(4, 4)->isFilled);
    EXPECT_TRUE(board.cellAt(8, 0)->isFilled);
    EXPECT_EQ(m->getCurrentScore(), 30);
    EXPECT_EQ(m->getBestScore(), 50);
    // The two modes the document lacked were added, so their games can be saved.
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    // Written to a mode that was absent from the text; without the added element there would be
    // nothing to attach the block to.
    m->createBlockElement(1, 1);
    EXPECT_TRUE(m->getBlockElement(1, 1));
}

TEST_F(GameDataTest, MalformedStoredTextStartsNewGamesAndIsLogged) {
    // In turn: elements left open, plain text, well-formed XML with the wrong root, and a closing
    // tag that does not match.
    for (const char* bad : {"<resources><mode modeId=\"0\">", "not xml at all", "<other/>", "<resources></mode>"}) {
        host.settings().setString("GameData", bad);
        // Cleared in each round, so that a message from the previous text cannot satisfy the
        // check.
        host.logs().clear();
        GameDataManager* m = start();
        EXPECT_TRUE(host.logs().contains("not readable")) << bad;
        EXPECT_EQ(m->getCurrentScore(), 0);
        m->createBlockElement(2, 3);
        EXPECT_TRUE(m->getBlockElement(2, 3)) << bad;
        m->saveData();
        EXPECT_NE(stored().find("<block row=\"2\" col=\"3\"/>"), std::string::npos);
        // The next round starts a new manager, which would count as a duplicate while this one is
        // alive.
        host.world().destroy(m->gameObject());
        host.step();
    }
}

// Copies the manager kept of texts it could not read.
std::vector<std::filesystem::path> keptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with("GameData.unreadable-")) found.push_back(e.path());
    return found;
}

std::string readAll(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are, so the copy can be compared byte for byte with the
    // text.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A well-formed document of the right shape with one mode nested far deeper than the game ever writes.
std::string deeplyNested(int depth) {
    // The elements go inside a mode, where the game's own entries have no children. With depth 1
    // the extra element sits level with currentScore; with depth 2 it has a child and is one level
    // too deep.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<x>";
        close = "</x>" + close;
    }
    return "<resources><mode modeId=\"0\"><currentScore score=\"7\"/>" + open + close + "</mode></resources>";
}

// A shallow document of the right shape that is still larger than any saved game.
std::string oversized() {
    // The blocks alone pass the limit by less than one entry when the loop ends, and the wrapping
    // elements add a little more, so the text is only just too large.
    std::string blocks;
    while (blocks.size() <= GameDataManager::kMaxStoredBytes) blocks += "<block row=\"1\" col=\"1\"/>";
    return "<resources><mode modeId=\"0\"><currentScore score=\"7\"/>" + blocks + "</mode></resources>";
}

TEST_F(GameDataTest, ADocumentLargerOrDeeperThanTheGameWritesIsRefusedAndKeptAside) {
    struct Case { const char* what; std::string text; const char* logged; };
    const Case cases[] = {
        {"nested 3000 deep", deeplyNested(3000), "nested deeper"},
        {"one level too deep", deeplyNested(2), "nested deeper"},
        {"too large", oversized(), "more than a saved game can hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.settings().setString("GameData", c.text);
        host.logs().clear();
        GameDataManager* m = start();
        EXPECT_TRUE(host.logs().contains(c.logged));
        // The refused texts carry a score of 7, so 0 shows that nothing was taken over from them.
        EXPECT_EQ(m->getCurrentScore(), 0);  // a fresh game
        m->createBlockElement(2, 3);
        m->saveData();
        // A fresh document with one block fits well below this, while the oversized and the 3000
        // deep text would not.
        EXPECT_LT(stored().size(), 1000u);  // the save holds the game, not the edited text
        host.world().destroy(m->gameObject());
        host.step();
    }
    std::vector<std::string> kept;
    for (auto& f : keptCopies(host.dataDir())) kept.push_back(readAll(f));
    // Three different texts must leave three files; a shared name would let one copy replace
    // another.
    EXPECT_EQ(kept.size(), 3u);
    // The order in which a folder is listed is not fixed, so each text is searched for among the
    // copies.
    for (const Case& c : cases) EXPECT_NE(std::find(kept.begin(), kept.end(), c.text), kept.end()) << c.what;
}

TEST_F(GameDataTest, AnUnreadableTextIsKeptAsideOnceBeforeANewGameReplacesIt) {
    // Cut off after the score, as the mode and the root are never closed; the 980 is what a player
    // would lose if the text were simply replaced.
    const std::string bad = "<resources><mode modeId=\"0\"><currentScore score=\"980\"/>";
    host.settings().setString("GameData", bad);
    GameDataManager* m = start();
    auto kept = keptCopies(host.dataDir());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readAll(kept[0]), bad);
    EXPECT_TRUE(host.logs().contains("the text is kept in " + kept[0].string()));
    // Killed before the first move: the next run reads the same text and keeps no second copy.
    m = restart(m);
    // The file name comes from a checksum of the text, so the same text leads to the same file and
    // not to a second one.
    EXPECT_EQ(keptCopies(host.dataDir()).size(), 1u);
    m->createBlockElement(0, 0);
    m->saveData();
    // The save replaces the stored text, which is why the copy has to exist before it.
    EXPECT_NE(stored(), bad);
    EXPECT_EQ(readAll(kept[0]), bad);
}

TEST_F(GameDataTest, WithoutAFileForTheCopyTheUnreadableTextStaysInTheStore) {
    const std::string bad = "not xml at all";
    engine::testing::FileFaults faults;
    char name[64];
    // The name must match the manager's exactly, eight lower-case hex digits of the text's CRC-32
    // included; otherwise the fault would be set on another path and the copy would succeed.
    std::snprintf(name, sizeof name, "GameData.unreadable-%08x.txt", unsigned(engine::crc32(bad)));
    faults.failWrites(host.dataDir() / name, std::errc::read_only_file_system);
    host.settings().setString("GameData", bad);
    GameDataManager* m = start();
    EXPECT_TRUE(keptCopies(host.dataDir()).empty());
    // With the file refused, the text moves to a settings key of its own, which a save of the new
    // game does not touch.
    EXPECT_EQ(host.settings().getString(GameDataManager::kUnreadableKey), bad);
    m->saveData();
    EXPECT_EQ(host.settings().getString(GameDataManager::kUnreadableKey), bad);
}

TEST_F(GameDataTest, AModeLackingItsFixedElementsGetsThemBack) {
    // The first mode has only its score and a block, and the second has no modeId at all.
    host.settings().setString("GameData",
                              "<resources><mode modeId=\"0\"><currentScore score=\"70\"/><block row=\"1\" col=\"2\"/>"
                              "</mode><mode><block row=\"5\" col=\"5\"/></mode></resources>");
    GameDataManager* m = start();
    EXPECT_EQ(m->getCurrentScore(), 70);
    // A best score and a tray name can be set only if their elements were put back.
    m->setBestScore(80);
    m->setCurrentModeSuggestedObject(2, "Single(Clone)");
    EXPECT_EQ(m->getBestScore(), 80);
    EXPECT_EQ(m->getCurrentModeSuggestedObject(2), "Single(Clone)");
    EXPECT_TRUE(m->getBlockElement(1, 2));
    pugi::xml_node mode = m->getCurrentModeElement();
    const char* order[] = {"totalScore", "currentScore", "suggestedObject1", "suggestedObject2", "suggestedObject3",
                           "block"};
    int i = 0;
    // The fixed elements must stand in this order with the block behind them, though the stored
    // mode had the block right after the score. The count afterwards catches a missing element,
    // which the loop alone would not.
    for (pugi::xml_node n : mode.children()) EXPECT_STREQ(n.name(), order[i++]);
    EXPECT_EQ(i, 6);
}

TEST_F(GameDataTest, BlockElementsAreRecordedOnceAndRemovedWithTheirDuplicates) {
    // Cell (2, 4) is stored twice with (3, 3) between, so removing just the first match, or just
    // neighbouring ones, would leave it recorded.
    host.settings().setString("GameData",
                              "<resources><mode modeId=\"0\"><totalScore score=\"\"/><currentScore score=\"\"/>"
                              "<suggestedObject1 objectName=\"\"/><suggestedObject2 objectName=\"\"/>"
                              "<suggestedObject3 objectName=\"\"/><block row=\"2\" col=\"4\"/>"
                              "<block row=\"3\" col=\"3\"/><block row=\"2\" col=\"4\"/></mode></resources>");
    GameDataManager* m = start();
    EXPECT_EQ(m->getCurrentScore(), 0);  // "" reads as 0
    pugi::xml_node a = m->createBlockElement(3, 3);
    // Node handles are equal when they refer to the same element, so this shows that the existing
    // block was returned and no second one made.
    EXPECT_EQ(a, m->getBlockElement(3, 3));
    m->removeBlockElement(2, 4);
    EXPECT_FALSE(m->getBlockElement(2, 4));
    int blocks = 0;
    for ([[maybe_unused]] pugi::xml_node b : m->getCurrentModeElement().children("block")) ++blocks;
    // Three blocks were stored; both entries of (2, 4) are gone and (3, 3) is left.
    EXPECT_EQ(blocks, 1);
}

TEST_F(GameDataTest, AResetClearsOneModeInMemoryAndKeepsItsBest) {
    GameDataManager* m = start();
    // Both modes get the same content, so that whatever differs afterwards comes from the reset of
    // one of them.
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::plus}) {
        GamePlay::GamePlayMode = mode;
        m->setCurrentScore(40);
        m->setBestScore(300);
        m->setCurrentModeSuggestedObject(3, "Single(Clone)");
        m->createBlockElement(1, 1);
        m->createBlockElement(1, 2);
    }
    m->saveData();
    std::string before = stored();
    m->ResetGameData(GamePlayModeType::plus);
    EXPECT_EQ(stored(), before);  // nothing stored until the next save
    // Read with a default of 1, so that a flag that was never stored fails the check.
    EXPECT_EQ(host.settings().getInt("session_break_plus", 1), 0);

    GamePlay::GamePlayMode = GamePlayModeType::plus;
    // Read from the attribute itself, because getCurrentScore gives 0 for "" as well as for "0".
    EXPECT_STREQ(m->getCurrentModeElement().child("currentScore").attribute("score").value(), "");
    EXPECT_EQ(m->getBestScore(), 300);
    EXPECT_EQ(m->getCurrentModeSuggestedObject(3), "");
    EXPECT_FALSE(m->getCurrentModeElement().child("block"));
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    EXPECT_EQ(m->getCurrentScore(), 40);
    EXPECT_TRUE(m->getBlockElement(1, 2));

    m->ResetGameData(GamePlayModeType::hivo);  // an untouched mode: still stores its session flag
    EXPECT_EQ(host.settings().getInt("session_break_hivo", 1), 0);
}

TEST_F(GameDataTest, WithoutACurrentModeElementReadersAreEmptyAndWritersDoNothing) {
    host.settings().setString("GameData", "<resources><mode modeId=\"0\"><currentScore score=\"5\"/></mode>"
                                          "<mode modeId=\"1\"/><mode modeId=\"2\"/></resources>");
    GameDataManager* m = start();
    // Taken out after the start, because loading adds a missing mode back. A node is removed
    // through its parent.
    m->getCurrentModeElement().parent().remove_child(m->getCurrentModeElement());
    EXPECT_EQ(m->getCurrentScore(), 0);
    m->setCurrentScore(10);
    m->setCurrentModeSuggestedObject(1, "Single(Clone)");
    // An empty node comes back, so a caller can test the result before using it.
    EXPECT_FALSE(m->createBlockElement(1, 1));
    m->removeBlockElement(1, 1);
    EXPECT_EQ(m->getCurrentScore(), 0);
    EXPECT_EQ(m->getCurrentModeSuggestedObject(1), "");
}

TEST_F(GameDataTest, ALaterManagerIsADuplicateAndTheStoreReachesDiskAfterASave) {
    GameDataManager* first = start();
    engine::GameObject* second = host.world().createObject("Again");
    second->addComponent<GameDataManager>();
    // The duplicate is gone after a frame, and instance still points to the first manager.
    host.step();
    EXPECT_EQ(host.find("Again"), nullptr);
    EXPECT_EQ(GameDataManager::instance.get(), first);

    first->createBlockElement(7, 7);
    first->saveData();
    // Time has to pass here, as this test is about the store's state a while after the save; the
    // next one checks it with no time in between.
    host.advance(2.f);  // the store writes unsaved changes soon after they are made
    EXPECT_FALSE(host.settings().dirty());
}

// The app can be killed a moment after a drop, before the store's own delayed write: the save is on disk at once.
TEST_F(GameDataTest, ASaveIsOnDiskAtOnceSoAKillRightAfterADropLosesNothing) {
    GameDataManager* m = start();
    m->createBlockElement(4, 6);
    m->saveData();
    // No frame is run between the save and this check, so a delayed write could not have cleared
    // the flag.
    EXPECT_FALSE(host.settings().dirty());
    // What a restart after the kill reads: the file as it is now, nothing flushed on the way out.
    const std::filesystem::path copy = host.dataDir() / "after-kill.dat";
    // The copy is taken while the host is still running, so nothing written at shutdown can get
    // into it.
    std::error_code ec;
    ASSERT_TRUE(std::filesystem::copy_file(host.settings().file(), copy, ec)) << ec.message();
    // A separate store reads the copy, so the result comes from the file and not from values the
    // host still holds in memory.
    engine::SettingsStore reread(copy);
    EXPECT_NE(reread.getString("GameData").find(R"(<block row="4" col="6")"), std::string::npos);
}

}  // namespace
