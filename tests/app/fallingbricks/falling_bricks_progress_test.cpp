/*
 * Checks what the falling-bricks game keeps between runs: the sealed best score in the settings
 * and the record of a game in progress in its own file. The score cases each store a value their
 * own way and then read it through the game's settings. The record tests share one played record:
 * some save it and load it back whole, others damage its encoded bytes, seal them or not, and
 * expect a logged error and a fresh record. Each test has its own TestHost, which supplies the
 * settings, data folder and logs it looks at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/storage/binary_serializer.h"
#include "engine/storage/file_io.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/game_save_data.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

using Drobix::BlockGameSettings;
using Drobix::GameSaveData;
using Drobix::Vector2Serializer;

// One stored state and the score it must read as. A null log means that the log is not checked,
// not that it must be silent.
struct HighScoreCase {
    const char* name;
    std::function<void(engine::TestHost&)> store;
    int expected;
    const char* log;
};

// The cached key outlives a test's host, so it is forgotten before and after each case.
class HighScoreTest : public ::testing::TestWithParam<HighScoreCase> {
protected:
    void SetUp() override { PrefsCipher::ForgetCachedKey(); }
    void TearDown() override { PrefsCipher::ForgetCachedKey(); }
    engine::TestHost host;
};

TEST_P(HighScoreTest, ReadsTheStoredBest) {
    const HighScoreCase& c = GetParam();
    c.store(host);
    EXPECT_EQ(BlockGameSettings::GetHighScore(), c.expected);
    if (c.log) {
        EXPECT_TRUE(host.logs().contains(c.log));
    }
}

// The refused values fail at different stages. The plain 900 is not sealed and does not decipher,
// "lots" deciphers but is no number, and -40 is a number below the allowed range. All three read
// as 0 and leave the key's name in the log.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, HighScoreTest,
    ::testing::Values(
        HighScoreCase{"Fresh", [](engine::TestHost&) {}, 0, nullptr},
        HighScoreCase{"Stored", [](engine::TestHost&) { SecurePrefs::SetInt("high_score", 48210); }, 48210, nullptr},
        HighScoreCase{"PlainIntIsNotSealed", [](engine::TestHost& h) { h.settings().setInt("high_score", 900); }, 0,
                      "'high_score' does not decipher"},
        HighScoreCase{"SealedTextThatIsNoNumber",
                      [](engine::TestHost&) { SecurePrefs::SetString("high_score", "lots"); }, 0, "'high_score'"},
        HighScoreCase{"Negative", [](engine::TestHost&) { SecurePrefs::SetInt("high_score", -40); }, 0,
                      "'high_score' holds -40"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record whose numbers differ from one another, so that two members swapped in the stored form
// would show when it is read back. The cells include both edge columns, 0 and 9.
GameSaveData playedRecord() {
    GameSaveData d;
    d.difficulty = 4;
    d.totalScore = 2710;
    d.clearedLine = 23;
    d.goal = 7;
    d.passtime = 312.48001f;
    d.brickPostions = {{0, 0}, {1, 0}, {9, 0}, {4, 1}, {4, 12}};
    d.moveableBrickPosition = {5, 19};
    d.moveableBrickType = 6;
    return d;
}

class SavedGameTest : public ::testing::Test {
protected:
    // Asked for on each call, since the path lies in the data folder of the current test's host.
    std::filesystem::path file() const { return GameSaveData::SaveFilePath(); }
    engine::TestHost host;
};

TEST_F(SavedGameTest, TheFileLivesInTheDataFolder) {
    EXPECT_EQ(file(), host.dataDir() / "drobix.save");
}

TEST_F(SavedGameTest, WithoutAFileTheScoreIsZeroAndNothingIsLoaded) {
    EXPECT_FALSE(GameSaveData::ExistSaveData());
    EXPECT_EQ(GameSaveData::GetSavedTotalScore(), 0);
    EXPECT_TRUE(host.logs().contains("ExistSaveData: False"));
    // The search is for the bare word, so it rules out a "Load Error" as well: a missing file is
    // no failed load.
    EXPECT_FALSE(host.logs().contains("Load"));
}

TEST_F(SavedGameTest, ARecordReadsBackExactly) {
    GameSaveData saved = playedRecord();
    GameSaveData::Save(saved);
    ASSERT_TRUE(GameSaveData::ExistSaveData());
    // Starts as the opposite of the expected answer, so that Load has to set it.
    bool loaded = false;
    GameSaveData back = GameSaveData::Load(&loaded);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(back, saved);
    // Exact equality on purpose: the float must come back unchanged, not merely close.
    EXPECT_EQ(back.passtime, 312.48001f);
    EXPECT_EQ(back.moveableBrickPosition.V2().y, 19.f);
    EXPECT_EQ(GameSaveData::GetSavedTotalScore(), 2710);
    EXPECT_FALSE(host.logs().contains("Load Error"));
}

TEST_F(SavedGameTest, TemporariesOfAnInterruptedSaveGoAtTheFirstTouch) {
    // What a run killed in the middle of a save leaves: the last complete record and the half-written one.
    ASSERT_TRUE(engine::writeFileAtomic(file(), engine::sealBlob("DRBX", 1, GameSaveData::Encode(playedRecord()))));
    // Two leftovers carry the save file's name and must go. The third belongs to another file in
    // the same folder and must stay, so the clean-up may not match on ".tmp-" alone.
    for (const char* name : {"drobix.save.tmp-4242-0", "drobix.save.tmp-17-3", "other.dat.tmp-1-0"})
        ASSERT_TRUE(engine::writeFileAtomic(host.dataDir() / name, "half a save"));
    // The home screen asks for the saved score first.
    EXPECT_EQ(GameSaveData::GetSavedTotalScore(), 2710);
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "drobix.save.tmp-4242-0"));
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "drobix.save.tmp-17-3"));
    EXPECT_TRUE(std::filesystem::exists(host.dataDir() / "other.dat.tmp-1-0"));
    EXPECT_EQ(host.logs().count("removed an unfinished save"), 2);
}

// Each search starts where the last name was found, so a name that is present but out of order
// fails. The spelling "brickPostions" is part of the stored form; correcting it in the code would
// change the file.
TEST_F(SavedGameTest, TheStoredFormNamesTheTypeAndEveryMemberInDeclarationOrder) {
    std::string bytes = GameSaveData::Encode(playedRecord());
    size_t at = 0;
    for (const char* name : {"Drobix.GameSaveData", "difficulty", "totalScore", "clearedLine", "goal", "passtime",
                             "brickPostions", "moveableBrickPosition", "moveableBrickType"}) {
        size_t next = bytes.find(name, at);
        ASSERT_NE(next, std::string::npos) << name;
        at = next;
    }
}

// Encodes a new record and overwrites only its cell count, four bytes for four, so the count
// promises cells that do not follow it. It serves for a huge count, 0xFFFFFFF0, and for a modest
// 40 that still exceeds what the remaining bytes hold.
std::string withCellCount(uint32_t count) {
    GameSaveData d;
    std::string bytes = GameSaveData::Encode(d);
    // The cell count is the four bytes right after the member's name.
    size_t at = bytes.find("brickPostions") + std::string("brickPostions").size();
    engine::BinaryWriter w;
    w.u32(count);
    bytes.replace(at, 4, w.data());
    return bytes;
}

// Changes the first occurrence only, on its own copy of the bytes. The text to replace must be
// present: otherwise find gives npos and replace throws std::out_of_range.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

// The bytes come from a function, so they are built when the test runs and not while the suite is
// being registered.
struct ForeignFile {
    const char* name;
    std::function<std::string()> fileBytes;
};

class ForeignSaveFileTest : public ::testing::TestWithParam<ForeignFile> {
protected:
    engine::TestHost host;
};

// A refused file must leave no trace in the result: even where part of the payload could be read,
// the record equals a new one, with difficulty 1. The saved score gives 0 for the same file.
TEST_P(ForeignSaveFileTest, IsRefusedWithALoadErrorAndANewRecord) {
    ASSERT_TRUE(engine::writeFileAtomic(GameSaveData::SaveFilePath(), GetParam().fileBytes()));
    // Starts true, so Load has to clear it.
    bool loaded = true;
    GameSaveData back = GameSaveData::Load(&loaded);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(back, GameSaveData{});
    EXPECT_EQ(back.difficulty, 1);
    EXPECT_TRUE(host.logs().contains("Load Error"));
    EXPECT_EQ(GameSaveData::GetSavedTotalScore(), 0);
}

// Seals with the tag and version that the loader accepts, so a case using it on an altered payload
// must be refused for the payload itself.
std::string sealed(const std::string& payload) { return engine::sealBlob("DRBX", 1, payload); }

// Text, Empty, Truncated and FlippedByte spoil the file as a whole. The cases from AnotherType to
// MoreCellsThanTheBytesHold change the payload first and seal it afterwards, which leaves the
// refusal to the reading of the record. NewerVersion has an intact payload under version 2.
INSTANTIATE_TEST_SUITE_P(
    Files, ForeignSaveFileTest,
    ::testing::Values(
        ForeignFile{"Text", [] { return std::string("not a saved game\n"); }},
        ForeignFile{"Empty", [] { return std::string(); }},
        ForeignFile{"Truncated",
                    [] {
                        std::string b = sealed(GameSaveData::Encode(playedRecord()));
                        return b.substr(0, b.size() - 9);
                    }},
        ForeignFile{"FlippedByte",
                    [] {
                        std::string b = sealed(GameSaveData::Encode(playedRecord()));
                        // Flips a single bit in the middle of the file and keeps its length. The
                        // cast is there because ^ yields an int.
                        b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
                        return b;
                    }},
        ForeignFile{"AnotherType",
                    [] {
                        return sealed(replaced(GameSaveData::Encode(playedRecord()), "Drobix.GameSaveData",
                                               "Drobix.LevelSaveData"));
                    }},
        ForeignFile{"RenamedMember",
                    [] { return sealed(replaced(GameSaveData::Encode(playedRecord()), "passtime", "passTime")); }},
        ForeignFile{"CutPayload",
                    [] {
                        std::string p = GameSaveData::Encode(playedRecord());
                        // Two bytes short, the payload ends inside its last value, though the seal
                        // around it is whole.
                        return sealed(p.substr(0, p.size() - 2));
                    }},
        ForeignFile{"TrailingBytes", [] { return sealed(GameSaveData::Encode(playedRecord()) + "xx"); }},
        ForeignFile{"HugeCellCount", [] { return sealed(withCellCount(0xFFFFFFF0u)); }},
        ForeignFile{"MoreCellsThanTheBytesHold", [] { return sealed(withCellCount(40)); }},
        ForeignFile{"NewerVersion", [] { return engine::sealBlob("DRBX", 2, GameSaveData::Encode(playedRecord())); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
