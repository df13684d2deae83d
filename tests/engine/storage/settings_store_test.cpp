/*
 * Tests SettingsStore through its whole life: loading, typed reads and writes, saving by hand, by
 * tick and on destruction, and what happens when the file is damaged, unreadable or cannot be
 * written. Most tests save with one store and then open another on the same path, so that the
 * values checked have really been through the disk. Two outcomes for a bad file are kept apart:
 * damaged content is moved to a ".corrupt-" copy and the store starts empty, while a file that
 * cannot be read or moved makes the store read-only and stays untouched.
 */
#include "engine/storage/settings_store.h"

#include "engine/core/log.h"
#include "engine/storage/blob.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "engine/testing/file_faults.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include <unistd.h>

using namespace storage_test;
namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Built from dir, so it has to stay declared after it.
    const fs::path file = dir / "settings.dat";

    // Each call loads the file anew. A store with unsaved changes writes them when it is
    // destroyed, so scopes in these tests decide when the file changes.
    std::unique_ptr<engine::SettingsStore> open() { return std::make_unique<engine::SettingsStore>(file); }
    int corruptCopies() const { return countFiles(dir.path(), "settings.dat.corrupt-"); }
    // Returns the first match, or an empty path if there is none, so it is only meaningful once
    // corruptCopies() is known to be 1.
    fs::path onlyCorruptCopy() const {
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("settings.dat.corrupt-")) return e.path();
        return {};
    }
};

std::string allBytes() {
    std::string s;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int i = 0; i < 256; ++i) s.push_back(char(i));
    return s;
}

}  // namespace

TEST_F(SettingsStoreTest, AwkwardStringsAndKeysSurviveSaveAndReload) {
    using namespace std::string_literals;
    // The s suffix on the entries with NULs keeps their full length; as plain literals they would
    // be cut at the first NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"nul", "\0"s},
        {"inner nul", "a\0b\0"s},
        {"newlines", "line1\nline2\r\n\n"},
        {"invalid utf8", "\xc3\x28\xff\xfe\xed\xa0\x80"},
        {"utf8", "\xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb2"},
        {"every byte", allBytes()},
        {"long", std::string(3'000'000, 'q') + "end"},
        {"json-ish", R"({"board":[[0,1],[1,0]],"score":12})"},
        {"\0key\0"s, "key with NUL bytes"},
        {"\n", "newline key"},
        {std::string(10'000, 'k'), "very long key"},
        {"\xff\xfe", "invalid utf8 key"},
    };
    {
        // The scope destroys the first store, so the one opened below can only know what the file
        // holds.
        auto store = open();
        for (auto& [k, v] : cases) store->setString(k, v);
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    EXPECT_EQ(store->size(), cases.size());
    for (auto& [k, v] : cases) {
        EXPECT_TRUE(store->hasKey(k));
        // The message gives the key's size because some keys are 10,000 bytes long or not
        // printable.
        EXPECT_EQ(store->getString(k, "default"), v) << "key of size " << k.size();
    }
    EXPECT_FALSE(store->dirty());
}

TEST_F(SettingsStoreTest, FloatsAndIntsComeBackBitExact) {
    // Written as bit patterns because float comparison would hide losses: -0 equals +0, and a NaN
    // does not equal itself.
    const std::vector<uint32_t> floatBits = {
        0x00000000u,  // +0
        0x80000000u,  // -0
        0x3fc00000u,  // 1.5
        0x00000001u,  // smallest denormal
        0x00800000u,  // FLT_MIN
        0x7f7fffffu,  // FLT_MAX
        0x7f800000u,  // +inf
        0xff800000u,  // -inf
        0x7fc00000u,  // quiet NaN
        0xffc12345u,  // negative NaN with a payload
        0x7f800001u,  // signalling NaN
        0x3dcccccdu,  // 0.1f
    };
    const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 1234567};
    {
        auto store = open();
        for (size_t i = 0; i < floatBits.size(); ++i)
            store->setFloat("f" + std::to_string(i), std::bit_cast<float>(floatBits[i]));
        for (size_t i = 0; i < ints.size(); ++i) store->setInt("i" + std::to_string(i), ints[i]);
        ASSERT_TRUE(store->save());
    }
    auto store = open();
    // The default 42 is in neither list, so a key that got lost cannot pass by accident.
    for (size_t i = 0; i < floatBits.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store->getFloat("f" + std::to_string(i), 42.f)), floatBits[i])
            << "float case " << i;
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store->getInt("i" + std::to_string(i), 42), ints[i]);
}

TEST_F(SettingsStoreTest, ASetOfAnotherTypeReplacesTheValueAndMismatchedReadsGiveTheDefault) {
    engine::LogCapture log;
    auto store = open();
    store->setInt("k", 5);
    store->setString("k", "text");
    EXPECT_EQ(store->size(), 1u);
    // The key now holds text, so an int read gives the caller's 7 and not the old 5.
    EXPECT_EQ(store->getInt("k", 7), 7);
    EXPECT_EQ(store->getFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store->getString("k", "d"), "text");
    store->setFloat("k", 0.25f);
    EXPECT_EQ(store->getString("k", "d"), "d");
    EXPECT_EQ(store->getFloat("k"), 0.25f);
    ASSERT_TRUE(store->save());

    auto reloaded = open();
    EXPECT_EQ(reloaded->getFloat("k"), 0.25f);
    EXPECT_EQ(reloaded->getInt("k", -3), -3);
    EXPECT_EQ(reloaded->getString("missing", "fallback"), "fallback");
    EXPECT_TRUE(log.lines().empty());  // callers rely on defaults; reading them is not noteworthy
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAllPersist) {
    {
        auto store = open();
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->setString("c", "3");
        ASSERT_TRUE(store->save());
        store->deleteKey("b");
        // Deleting an unknown key must do no harm; after the reload just "a" and "c" are left.
        store->deleteKey("never there");
        EXPECT_FALSE(store->hasKey("b"));
        ASSERT_TRUE(store->save());
    }
    {
        auto store = open();
        EXPECT_EQ(store->size(), 2u);
        EXPECT_EQ(store->getInt("b", -1), -1);
        store->deleteAll();
        EXPECT_EQ(store->size(), 0u);
        ASSERT_TRUE(store->save());
    }
    EXPECT_EQ(open()->size(), 0u);
}

TEST_F(SettingsStoreTest, OnlyRealChangesMakeItDirty) {
    auto store = open();
    EXPECT_FALSE(store->dirty());
    store->setInt("a", 1);
    EXPECT_TRUE(store->dirty());
    ASSERT_TRUE(store->save());
    store->setInt("a", 1);
    store->deleteKey("absent");
    EXPECT_FALSE(store->dirty());
    store->setFloat("a", 1.0f);  // same number, other type
    EXPECT_TRUE(store->dirty());
    ASSERT_TRUE(store->save());
    // Saved first so that the store is clean, and the next call can show whether storing the same
    // NaN counts as a change. An ordinary float comparison would say it does.
    store->setFloat("a", std::bit_cast<float>(0x7fc00000u));
    ASSERT_TRUE(store->save());
    store->setFloat("a", std::bit_cast<float>(0x7fc00000u));  // NaN equals its own bit pattern
    EXPECT_FALSE(store->dirty());
    // Differs from the stored NaN in the lowest bit alone, which is enough to count as a change.
    store->setFloat("a", std::bit_cast<float>(0x7fc00001u));
    EXPECT_TRUE(store->dirty());
}

TEST_F(SettingsStoreTest, AnEmptyKeyIsRefused) {
    engine::LogCapture log;
    auto store = open();
    store->setInt("", 3);
    EXPECT_EQ(store->size(), 0u);
    EXPECT_FALSE(store->dirty());
    EXPECT_FALSE(store->hasKey(""));
    EXPECT_TRUE(log.contains("empty key"));
}

TEST_F(SettingsStoreTest, UnsavedChangesAreSavedOnDestruction) {
    // The temporary store dies at the end of this statement, so its destructor has saved before
    // the next line opens the file.
    open()->setString("progress", "level 9");
    EXPECT_EQ(open()->getString("progress"), "level 9");
}

TEST_F(SettingsStoreTest, LeftoverTemporaryFromAKilledSaveLeavesTheOldStoreIntact) {
    {
        auto store = open();
        store->setInt("coins", 250);
        ASSERT_TRUE(store->save());
    }
    // What a save killed before its rename leaves behind.
    const std::string good = readRaw(file);
    // Half a store and an empty file, the two shapes an interrupted write can leave. Opening the
    // store must sweep both away without loading them or treating them as damage.
    writeRaw(dir / "settings.dat.tmp-4242-0", good.substr(0, good.size() / 2));
    writeRaw(dir / "settings.dat.tmp-4242-1", "");

    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 250);
    EXPECT_EQ(countFiles(dir.path(), "settings.dat.tmp-"), 0);
    EXPECT_EQ(corruptCopies(), 0);
}

TEST_F(SettingsStoreTest, SaveLeavesNoTemporaryBehind) {
    auto store = open();
    store->setInt("x", 1);
    ASSERT_TRUE(store->save());
    store->setInt("x", 2);
    ASSERT_TRUE(store->save());
    // The prefix also matches temporaries and corrupt copies, so a count of 1 means the store is
    // alone in the folder.
    EXPECT_EQ(countFiles(dir.path(), "settings.dat"), 1);
}

TEST_F(SettingsStoreTest, FailingWriteKeepsTheOldFileAndTheValuesInMemory) {
    auto store = open();
    store->setInt("coins", 10);
    ASSERT_TRUE(store->save());
    const std::string before = readRaw(file);

    store->setInt("coins", 20);
    // 64 KiB is far over the 4096 byte limit set below, while the file saved above is small and
    // stays readable for comparison.
    store->setString("big", std::string(64 * 1024, 'b'));
    engine::LogCapture log;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(store->save());
    }
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->getInt("coins"), 20);
    EXPECT_EQ(store->getString("big").size(), 64u * 1024);
    EXPECT_EQ(readRaw(file), before);
    EXPECT_TRUE(log.contains("settings.dat"));
    EXPECT_EQ(countFiles(dir.path(), "settings.dat.tmp-"), 0);

    // The same store saves once the limit is gone: a failure keeps the changes pending and does
    // not turn it read-only.
    ASSERT_TRUE(store->save());
    EXPECT_EQ(open()->getInt("coins"), 20);
}

TEST_F(SettingsStoreTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    auto store = open();
    store->setInt("coins", 10);
    ASSERT_TRUE(store->save());
    // Without the write bit no file can be created or renamed in the folder, but the store's file
    // can still be read.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not bind root, so the test asks for the actual right and skips if it
    // could write anyway. The bits are put back first.
    if (::access(dir.path().c_str(), W_OK) == 0) {
        fs::permissions(dir.path(), fs::perms::owner_all);
        GTEST_SKIP() << "running with the right to write anywhere";
    }
    store->setInt("coins", 20);
    engine::LogCapture log;
    EXPECT_FALSE(store->save());
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->getInt("coins"), 20);
    // A second store on the same path sees the 10 on disk while the first still holds 20 in
    // memory.
    EXPECT_EQ(open()->getInt("coins"), 10);
    EXPECT_TRUE(log.contains("settings.dat"));
}

TEST_F(SettingsStoreTest, AStorePathThatIsAFolderFailsToSaveButKeepsValues) {
    // The folder is not empty, so a rename cannot put a file in its place.
    fs::create_directories(dir / "settings.dat/someone else's");
    engine::LogCapture log;
    auto store = open();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_TRUE(log.contains("cannot read"));
    store->setString("name", "Ada");
    EXPECT_FALSE(store->save());
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->getString("name"), "Ada");
    EXPECT_TRUE(fs::is_directory(dir / "settings.dat/someone else's"));
    EXPECT_EQ(corruptCopies(), 0);  // folders are not ours to move
}

// A file that is there but cannot be read may well hold the player's progress: it is neither moved nor replaced.
struct UnreadableFile {
    const char* name;
    std::errc error;
    // The system's text for the error, expected in brackets in the log line.
    const char* reason;
};

class SettingsStoreUnreadableFile : public SettingsStoreTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(SettingsStoreUnreadableFile, IsLeftAsItIsAndNothingIsSavedOverIt) {
    {
        auto store = open();
        store->setInt("level", 12);
        ASSERT_TRUE(store->save());
    }
    const std::string before = readRaw(file);
    {
        // The fault ends with this scope, after the store declared later has been destroyed, so
        // the destructor runs while reads still fail.
        engine::testing::FileFaults faults;
        faults.failReads(file, GetParam().error);
        engine::LogCapture log;
        auto store = open();
        EXPECT_TRUE(store->readOnly());
        // The file holds 12, but a store that could not read it starts empty and gives the
        // default.
        EXPECT_EQ(store->getInt("level", -1), -1);
        EXPECT_TRUE(log.contains("cannot read '" + file.string() + "' (" + GetParam().reason + ")"));
        EXPECT_TRUE(log.contains("left as it is"));

        store->setInt("level", 1);
        store->tick(0.0);
        // 100 seconds is far beyond the autosave delay, so a store allowed to write would have
        // done so by now.
        store->tick(100.0);
        EXPECT_FALSE(store->save());
        EXPECT_FALSE(store->save());
        int errors = 0;
        for (auto& line : log.lines())
            errors += line.level == engine::LogLevel::Error && line.text.find("not saved") != std::string::npos;
        // Two ticks and two explicit saves were refused, yet the log must report it just once.
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(store->getInt("level"), 1);
    }  // the store's destructor does not write either
    EXPECT_EQ(readRaw(file), before);
    EXPECT_EQ(corruptCopies(), 0);
    EXPECT_EQ(open()->getInt("level"), 12);  // once readable again, nothing was lost
}

// The names become part of the test names, where GoogleTest allows no spaces; these have none and
// can be used as they are.
INSTANTIATE_TEST_SUITE_P(Faults, SettingsStoreUnreadableFile,
                         ::testing::Values(UnreadableFile{"PermissionDenied", std::errc::permission_denied,
                                                          "Permission denied"},
                                           UnreadableFile{"IoError", std::errc::io_error, "Input/output error"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AFileWithoutReadPermissionIsLeftAsItIs) {
    {
        auto store = open();
        store->setInt("level", 12);
        ASSERT_TRUE(store->save());
    }
    fs::permissions(file, fs::perms::none);
    if (::access(file.c_str(), R_OK) == 0) {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        GTEST_SKIP() << "running with the right to read anything (root); the injected fault above covers it";
    }
    {
        // This store dies with an unsaved change while the file is still unreadable, so the
        // destructor is tested too.
        auto store = open();
        EXPECT_TRUE(store->readOnly());
        store->setInt("level", 1);
    }
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(open()->getInt("level"), 12);
    EXPECT_EQ(corruptCopies(), 0);
}

TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeMovedAsideIsNotSavedOver) {
    writeRaw(file, "damaged");
    // The folder stays readable, so the file can be opened and found damaged, but renaming it
    // needs the missing write permission.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(dir.path().c_str(), W_OK) == 0) {
        fs::permissions(dir.path(), fs::perms::owner_all);
        GTEST_SKIP() << "running with the right to write anywhere (root)";
    }
    engine::LogCapture log;
    auto store = open();
    // The folder is writable again before the save below, so that save can only be refused because
    // the store remembers being read-only, not because the disk says no.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_TRUE(store->readOnly());
    EXPECT_TRUE(log.contains("could not be moved aside"));
    store->setInt("level", 1);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(readRaw(file), "damaged");
}

// One kind of damage: make turns the bytes of a good store file into bad ones, and logged is a
// phrase that the error line must contain.
struct BadFile {
    const char* name;
    // A plain function pointer, so the lambdas in the list below cannot capture anything.
    std::string (*make)(const std::string& good);
    const char* logged;
};

class SettingsStoreBadFile : public SettingsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SettingsStoreBadFile, IsMovedAsideLoggedAndTheStoreStartsFromDefaults) {
    {
        auto store = open();
        store->setInt("level", 12);
        store->setString("name", "player one");
        ASSERT_TRUE(store->save());
    }
    const std::string bad = GetParam().make(readRaw(file));
    writeRaw(file, bad);

    engine::LogCapture log;
    auto store = open();
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(store->getInt("level", -1), -1);
    EXPECT_FALSE(fs::exists(file));
    // Asserted, because the lines below need a copy to read.
    ASSERT_EQ(corruptCopies(), 1);
    EXPECT_EQ(readRaw(onlyCorruptCopy()), bad);  // kept byte for byte for later inspection
    bool errorLogged = false;
    // One single line has to carry everything: error level, file name, reason and the place the
    // file went. Pieces spread over several lines do not count.
    const std::string movedTo = "moved to '" + onlyCorruptCopy().string() + "'";
    for (auto& line : log.lines())
        errorLogged |= line.level == engine::LogLevel::Error && line.text.find("settings.dat") != std::string::npos &&
                       line.text.find(GetParam().logged) != std::string::npos &&
                       line.text.find(movedTo) != std::string::npos;
    EXPECT_TRUE(errorLogged) << GetParam().name;

    // The next save writes a fresh file, which loads cleanly.
    ASSERT_TRUE(store->save());
    store->setInt("level", 1);
    ASSERT_TRUE(store->save());
    // Starts capturing only now, so a line in it would come from loading the fresh file and not
    // from the damage above.
    engine::LogCapture later;
    EXPECT_EQ(open()->getInt("level"), 1);
    EXPECT_TRUE(later.lines().empty());
    EXPECT_EQ(corruptCopies(), 1);
}

namespace {
// Changes one bit and keeps the length, so the size looks right and the checksum has to catch it.
std::string flipMiddleBit(const std::string& g) {
    std::string b = g;
    b[b.size() / 2] ^= 0x10;
    return b;
}
// A well-sealed file whose content breaks the settings rules: only the parser can catch it.
std::string unknownType(const std::string&) { return engine::sealBlob("QSET", 1, std::string("\1\0\0\0\x09\1\0\0\0k", 10)); }
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsStoreBadFile,
    ::testing::Values(
        BadFile{"empty", [](const std::string&) { return std::string(); }, "truncated"},
        BadFile{"garbage", [](const std::string&) { return std::string("coins=250\nlevel=3\n"); }, "refused"},
        BadFile{"truncated header", [](const std::string& g) { return g.substr(0, 10); }, "truncated"},
        BadFile{"truncated body", [](const std::string& g) { return g.substr(0, g.size() - 7); }, "truncated"},
        BadFile{"appended bytes", [](const std::string& g) { return g + "extra"; }, "extended"},
        BadFile{"flipped bit", flipMiddleBit, "checksum"},
        BadFile{"unknown value type", unknownType, "unknown value type"},
        BadFile{"newer version",
                [](const std::string& g) {
                    // Seals the same valid payload again as version 2, so that the version is the
                    // sole reason to refuse it. The dereference relies on the input being a good
                    // file.
                    auto payload = engine::openBlob(g, "QSET", 1);
                    return engine::sealBlob("QSET", 2, *payload);
                },
                "newer"}),
    [](const auto& info) {
        // GoogleTest allows no spaces in test names, so "flipped bit" runs as "flipped_bit".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

TEST_F(SettingsStoreTest, TickSavesAboutASecondAfterAChangeAndNotBefore) {
    auto store = open();
    store->tick(100.0);  // clean: nothing to write
    store->tick(105.0);
    EXPECT_FALSE(fs::exists(file));

    store->setInt("score", 7);
    // The wait starts at this tick, not at the set: 200.99 is still too early and 201.0 saves.
    store->tick(200.0);
    store->tick(200.5);
    store->tick(200.99);
    EXPECT_TRUE(store->dirty());
    EXPECT_FALSE(fs::exists(file));
    store->tick(201.0);
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(engine::SettingsStore(dir / "settings.dat").getInt("score"), 7);

    // A new change waits its own second, counted from the first tick that sees it.
    store->setInt("score", 8);
    store->tick(300.0);
    // A further change during the wait does not start it again: the save comes at 301.0, one
    // second after the tick that saw the 8, and includes the 9.
    store->setInt("score", 9);
    store->tick(300.9);
    EXPECT_TRUE(store->dirty());
    store->tick(301.0);
    EXPECT_FALSE(store->dirty());
}

TEST_F(SettingsStoreTest, FailedAutosaveRetriesLaterAndLessOften) {
    // A non-empty folder in the file's place makes each save fail until it is removed below.
    fs::create_directories(dir / "settings.dat/blocker");
    auto store = open();
    store->setInt("score", 1);
    engine::LogCapture log;
    store->tick(0.0);
    // The waits are 1, 2 and 4 seconds, counted from the previous attempt, so attempts fall at
    // 1.0, 3.0 and 7.0. The ticks at 2.9 and 6.9 check that none comes early.
    store->tick(1.0);  // first attempt
    store->tick(1.5);
    store->tick(2.9);  // retry waits 2 s now
    EXPECT_EQ(log.count("save to"), 1);
    store->tick(3.0);
    EXPECT_EQ(log.count("save to"), 2);
    store->tick(6.9);
    EXPECT_EQ(log.count("save to"), 2);
    store->tick(7.0);  // then 4 s
    EXPECT_EQ(log.count("save to"), 3);

    fs::remove_all(dir / "settings.dat");
    // 8 seconds after the third attempt, enough even if the wait doubles once more.
    store->tick(15.0);
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(engine::SettingsStore(file).getInt("score"), 1);
}

TEST_F(SettingsStoreTest, DefaultFileLivesInTheDataFolder) {
    engine::setDataFolderOverride(dir / "data");
    const fs::path f = engine::SettingsStore::defaultFile();
    // The override would otherwise outlast this test and point later ones at a deleted folder, so
    // it is dropped before the checks.
    engine::resetDataFolderOverride();
    EXPECT_EQ(f, dir / "data/settings.dat");
    // The test does not create this folder itself, so one of the calls above must have.
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}
