/*
 * Stores values through SecurePrefs, looks at what reached the settings store underneath, then
 * reads them back after a simulated restart. Most damage is planted by writing straight to
 * engine::Prefs or to the key file, which bypasses the sealing. Ints, floats, bools and strings
 * are sealed under a key kept in its own file, while doubles stay plain text. The cached key and
 * the encryptValues switch are static state shared between tests, so the fixture resets both after
 * a test.
 */
#include "shell/secure_prefs.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/backend/null/test_host.h"
#include "engine/storage/file_io.h"
#include "engine/storage/prefs.h"
#include "engine/testing/file_faults.h"
#include "shell/prefs_cipher.h"

namespace {

// Restarts as the program would: the store is reread from its file and the key from its own file.
class SecurePrefsTest : public ::testing::Test {
protected:
    engine::TestHost host;
    // Does not call Save first, so a test that restarts without saving also relies on the store
    // keeping unsaved writes.
    void restart() {
        host.reopenSettings();
        // The cached key outlives the host. Without this the next read would use the key in memory
        // and the key file would go untested.
        PrefsCipher::ForgetCachedKey();
    }
    // Reads beneath SecurePrefs, so it returns the text as stored. The marker tells a missing key
    // from one that holds an empty string.
    std::string raw(const char* key) { return host.settings().getString(key, "<absent>"); }
    // Runs even when an ASSERT ends a test early, so plain mode and a cached key do not leak into
    // the next test.
    void TearDown() override {
        SecurePrefs::encryptValues = true;
        PrefsCipher::ForgetCachedKey();
    }
};

// Mixes both quote styles, an entity, a tab, LF and CRLF, so that escaping or newline conversion
// in the store would show as a difference.
const char* const kXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GameData mode=\"classic\">\n"
    "  <Row id=\"0\">1,0,0,&amp;,\"q\"</Row>\r\n\t<Score v='1200'/>\n</GameData>\n";

TEST_F(SecurePrefsTest, EveryTypeReadsBackUnchangedAfterARestart) {
    const int ints[] = {0, 1, -1, 10, INT_MAX, INT_MIN, 123456789};
    // Covers the edges of the type: signed zeros, the largest and smallest normal values, the
    // smallest subnormal, both infinities, and 1/3, which has no exact binary form.
    const float floats[] = {0.1f, -0.0f, 0.0f, FLT_MAX, -FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 3.4028e38f, 1.0f / 3,
                            std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    const double doubles[] = {1.5, 0.1, -0.0, 1767083512.123456, 1.7e9 + 0.25, DBL_MAX, DBL_TRUE_MIN, -1e-300};
    // The explicit length 10 keeps the NUL and what follows it (3 + 1 + 6 characters); built from
    // the bare literal, the string would end at "nul".
    const std::string strings[] = {"", "plain", "a=b;c", "line1\nline2\r\n", "quote \" and ' and \\",
                                   std::string("nul\0inside", 10), "\xC3\xA9t\xC3\xA9 \xE2\x9C\x93", kXml,
                                   std::string(5000, 'x')};
    // Gives each element its own key, such as "int_0" or "float_3", so that one value cannot
    // overwrite another before the readback.
    auto name = [](const char* kind, size_t i) { return std::string(kind) + "_" + std::to_string(i); };

    for (size_t i = 0; i < std::size(ints); ++i) SecurePrefs::SetInt(name("int", i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) SecurePrefs::SetFloat(name("float", i), floats[i]);
    for (size_t i = 0; i < std::size(doubles); ++i) SecurePrefs::SetDouble(name("double", i), doubles[i]);
    for (size_t i = 0; i < std::size(strings); ++i) SecurePrefs::SetString(name("string", i), strings[i]);
    SecurePrefs::SetBool("bool_t", true);
    SecurePrefs::SetBool("bool_f", false);
    SecurePrefs::Save();
    restart();

    // The default 7 is in none of the number arrays, so a value that was lost shows up as 7
    // instead of passing by chance.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(SecurePrefs::GetInt(name("int", i), 7), ints[i]) << i;
    for (size_t i = 0; i < std::size(floats); ++i) {
        float got = SecurePrefs::GetFloat(name("float", i), 7);
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << i << ": " << got;  // bit for bit: -0 stays -0
    }
    for (size_t i = 0; i < std::size(doubles); ++i) {
        double got = SecurePrefs::GetDouble(name("double", i), 7);
        EXPECT_EQ(std::memcmp(&got, &doubles[i], sizeof got), 0) << i << ": " << got;
    }
    // The empty string is in the list, so "stored but empty" has to come back as "" and not as the
    // default "d".
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(SecurePrefs::GetString(name("string", i), "d"), strings[i]) << i;
    // The defaults are the opposite of the stored values, so falling back to them would fail.
    EXPECT_TRUE(SecurePrefs::GetBool("bool_t", false));
    EXPECT_FALSE(SecurePrefs::GetBool("bool_f", true));
    // A bool can be read as an int, true as 1 and false as 0. The default 5 proves that the 0 was
    // really stored.
    EXPECT_EQ(SecurePrefs::GetInt("bool_t"), 1);
    EXPECT_EQ(SecurePrefs::GetInt("bool_f", 5), 0);
}

TEST_F(SecurePrefsTest, NanFloatReadsBackAsNan) {
    SecurePrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    restart();
    // NaN compares unequal to itself, hence isnan. The exact NaN bits are not part of the check.
    EXPECT_TRUE(std::isnan(SecurePrefs::GetFloat("f", 1)));
}

TEST_F(SecurePrefsTest, SealedValuesHideTheirContentAtRest) {
    SecurePrefs::SetInt("coins", 4242);
    SecurePrefs::SetString("GameData", kXml);
    SecurePrefs::SetFloat("volume", 0.75f);
    SecurePrefs::Save();
    // Reads the file on disk, not the store in memory, which is why Save has to come first.
    auto file = engine::readFile(host.settings().file());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find("4242"), std::string::npos);
    // "GameData" is also the key name, so the search uses a longer piece that occurs in the value
    // alone.
    EXPECT_EQ(file->find("GameData mode"), std::string::npos);
    EXPECT_EQ(file->find("0.75"), std::string::npos);
    // Two writes of one value differ (a fresh nonce each time).
    std::string first = raw("coins");
    SecurePrefs::SetInt("coins", 4242);
    EXPECT_NE(raw("coins"), first);
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 4242);
}

TEST_F(SecurePrefsTest, DoublesArePlainShortestText) {
    SecurePrefs::SetDouble("daily_time", 1.5);
    // Shortest text means the fewest digits that read back to the same double: 0.1 is stored as
    // "0.1", not with the long tail of its binary value.
    EXPECT_EQ(raw("daily_time"), "1.5");
    SecurePrefs::SetDouble("daily_time", 0.1);
    EXPECT_EQ(raw("daily_time"), "0.1");
    SecurePrefs::SetDouble("daily_time", 1767083512.25);
    EXPECT_EQ(raw("daily_time"), "1767083512.25");
    engine::Prefs::SetString("empty_time", "");
    // A time stored as empty text counts as zero, not as absent, so the default 9 is not used.
    // Sealed values differ: an empty one reads as the default.
    EXPECT_EQ(SecurePrefs::GetDouble("empty_time", 9), 0.0);
}

TEST_F(SecurePrefsTest, AbsentKeysGiveTheDefaultAndStayAbsent) {
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 0);
    EXPECT_TRUE(SecurePrefs::GetBool("flag", true));
    EXPECT_FALSE(SecurePrefs::GetBool("flag", false));
    EXPECT_EQ(SecurePrefs::GetFloat("f", 2.5f), 2.5f);
    EXPECT_EQ(SecurePrefs::GetDouble("d"), 0.0);
    EXPECT_EQ(SecurePrefs::GetDouble("d", -3.25), -3.25);
    EXPECT_EQ(SecurePrefs::GetString("s", "dflt"), "dflt");
    // Reading with a default must not store that default; otherwise HasKey would turn true and a
    // later change of the default would have no effect.
    for (const char* k : {"coins", "flag", "f", "d", "s"}) EXPECT_FALSE(SecurePrefs::HasKey(k)) << k;
    EXPECT_EQ(host.settings().size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / PrefsCipher::kKeyFileName));  // reads make no key

    SecurePrefs::SetBool("flag", false);
    // A stored false must win over a default of true, so false is not treated as "nothing stored".
    EXPECT_FALSE(SecurePrefs::GetBool("flag", true));
}

TEST_F(SecurePrefsTest, ADamagedValueReadsAsTheDefaultWithALogLine) {
    SecurePrefs::SetInt("coins", 50);
    SecurePrefs::SetString("name", "abc");
    SecurePrefs::SetBool("init_game", true);
    std::string sealed = raw("coins");

    struct Case { const char* what; std::string stored; };
    std::string flipped = sealed;
    // Replaces the middle character with 'A', or with 'B' if it was 'A' already, so the text is
    // sure to differ from the original.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
    // The value taken from "name" is undamaged and sealed under the same key. It must still be
    // refused under "coins", so a sealed text counts only for the name it was written under.
    const Case cases[] = {
        {"one character changed", flipped},
        {"truncated", sealed.substr(0, sealed.size() - 6)},
        {"plain text", "50"},
        {"empty", ""},
        {"another key's value", raw("name")},
        {"not base64", "v1:!!!!"},
    };
    for (const Case& c : cases) {
        // Cleared per case, so that the log line of an earlier case cannot satisfy the check of a
        // later one.
        host.logs().clear();
        engine::Prefs::SetString("coins", c.stored);
        EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10) << c.what;
        EXPECT_TRUE(host.logs().contains("SecurePrefs: the value of 'coins'")) << c.what;
    }
    // A key kept in the native int slot is not readable through the sealed path.
    engine::Prefs::SetInt("coins", 77);
    // An int in the native slot gives the default here even though 77 is a valid number, because
    // encrypted mode expects sealed text.
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
    EXPECT_FALSE(SecurePrefs::GetBool("coins", false));

    engine::Prefs::SetString("init_game", flipped);
    // Asking with both defaults shows that the answer is the default itself and not a fixed true
    // or false.
    EXPECT_TRUE(SecurePrefs::GetBool("init_game", true));
    EXPECT_FALSE(SecurePrefs::GetBool("init_game", false));
    EXPECT_EQ(SecurePrefs::GetString("name", "d"), "abc");  // the others are untouched
}

TEST_F(SecurePrefsTest, ASealedValueThatIsNotANumberReadsAsTheDefault) {
    SecurePrefs::SetString("coins", "12abc");
    SecurePrefs::SetString("volume", "loud");
    // One above INT_MAX, which is 2147483647, so it parses as a number but does not fit an int.
    SecurePrefs::SetString("big", "2147483648");
    // These three values open correctly, so it is the number parsing that refuses them. "12abc"
    // must not pass as 12: the whole text has to be a number.
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
    EXPECT_EQ(SecurePrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(SecurePrefs::GetInt("big", -1), -1);
    engine::Prefs::SetString("stamp_time", "yesterday");
    EXPECT_EQ(SecurePrefs::GetDouble("stamp_time", 4), 4);
    EXPECT_TRUE(host.logs().contains("SecurePrefs: the value of 'stamp_time' is not a number"));
}

TEST_F(SecurePrefsTest, TheKeyIsMadeOnceOwnerOnlyAndNeverLogged) {
    SecurePrefs::SetInt("coins", 3);
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    struct stat st {};
    ASSERT_EQ(::stat(keyFile.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // group and others have no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    auto key = engine::readFile(keyFile);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 32u);
    restart();
    SecurePrefs::SetInt("other", 4);
    // Writing "other" after the restart needs the key again. It must come from the file, as a new
    // key would make "coins" unreadable.
    EXPECT_EQ(*engine::readFile(keyFile), *key);  // not remade on a second run
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 3);
    for (auto& line : host.logs().lines()) EXPECT_EQ(line.text.find(*key), std::string::npos);
}

TEST_F(SecurePrefsTest, TemporariesOfAnInterruptedKeyWriteGoWhenTheKeyIsRead) {
    SecurePrefs::SetInt("coins", 3);
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    // The leftovers are 32 bytes long, the length of a real key, so their length would not give
    // them away if one were picked up by mistake.
    for (const char* name : {"prefs.key.tmp-77-0", "prefs.key.tmp-5-12"})
        ASSERT_TRUE(engine::writeFileAtomic(host.dataDir() / name, "0123456789abcdef0123456789abcdef"));
    // The clean-up happens when the key is read from its file, so the cached key has to be dropped
    // first.
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 3);
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "prefs.key.tmp-77-0"));
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "prefs.key.tmp-5-12"));
    EXPECT_TRUE(std::filesystem::exists(keyFile));
}

TEST_F(SecurePrefsTest, ALostOrDamagedKeyLosesOnlyTheSealedValues) {
    SecurePrefs::SetInt("coins", 25);
    SecurePrefs::SetDouble("daily_time", 99.5);
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    // Five bytes where a key has 32, so the damage can be told from the length.
    ASSERT_TRUE(engine::writeFileAtomic(keyFile, "short"));
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
    // Doubles are stored unsealed, so they do not depend on the key.
    EXPECT_EQ(SecurePrefs::GetDouble("daily_time"), 99.5);
    EXPECT_TRUE(host.logs().contains("SecurePrefs: the key file is damaged"));
    // The new key works from here on.
    SecurePrefs::SetInt("coins", 11);
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 11);
}

// A key file that is there but cannot be read may be the only key to the stored values: it is never replaced.
TEST_F(SecurePrefsTest, AnUnreadableKeyFileIsKeptAndValuesWaitInMemory) {
    SecurePrefs::SetInt("coins", 25);
    SecurePrefs::Save();
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    // Copies taken before the fault, to prove later that neither the key file nor the stored text
    // was touched.
    const std::string key = *engine::readFile(keyFile);
    const std::string sealedCoins = raw("coins");
    {
        // The injected fault ends with this block, so the restart after it finds the key file
        // readable again.
        engine::testing::FileFaults faults;
        faults.failReads(keyFile, std::errc::permission_denied);
        restart();
        EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
        SecurePrefs::SetInt("coins", 40);
        SecurePrefs::SetString("name", "Ada");
        EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 40);  // this run sees its own values
        EXPECT_EQ(SecurePrefs::GetString("name"), "Ada");
        EXPECT_TRUE(SecurePrefs::HasKey("name"));
        SecurePrefs::Save();
        EXPECT_EQ(raw("coins"), sealedCoins);  // nothing enciphered was written
        EXPECT_EQ(raw("name"), "<absent>");
        std::ifstream in(keyFile, std::ios::binary);  // past the injected fault
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), key);
        // Several reads and writes needed the key in this run, yet the failure is reported a
        // single time.
        EXPECT_EQ(host.logs().count("cannot read the key file"), 1);
        EXPECT_TRUE(host.logs().contains("kept in memory only"));
        restart();  // values held in memory do not outlive the run
        EXPECT_EQ(SecurePrefs::GetString("name", "d"), "d");
    }
    restart();
    // The 40 lived in memory only, so the stored 25 is what counts once the key can be read.
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 25);
    EXPECT_EQ(*engine::readFile(keyFile), key);
}

TEST_F(SecurePrefsTest, ValuesHeldInMemoryAreSealedOnceTheKeyFileReadsAgain) {
    SecurePrefs::SetInt("coins", 25);
    SecurePrefs::Save();
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    engine::testing::FileFaults faults;
    faults.failReads(keyFile, std::errc::io_error);
    restart();
    SecurePrefs::SetInt("gems", 7);
    SecurePrefs::Save();
    EXPECT_EQ(raw("gems"), "<absent>");
    faults.clear();
    // With the key readable again, Save seals what was waiting. No new SetInt is needed.
    SecurePrefs::Save();
    EXPECT_NE(raw("gems"), "<absent>");
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("gems"), 7);
    // "coins" was sealed before the fault, so its reading back shows that the old key was used and
    // not a fresh one.
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 25);
}

TEST_F(SecurePrefsTest, AKeyFileWithoutReadPermissionIsNotReplaced) {
    SecurePrefs::SetInt("coins", 25);
    SecurePrefs::Save();
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    const std::string key = *engine::readFile(keyFile);
    std::filesystem::permissions(keyFile, std::filesystem::perms::none);
    // Root may read a file whatever its mode, so the situation cannot be produced there. The
    // permissions are put back before the skip.
    if (::access(keyFile.c_str(), R_OK) == 0) {
        std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        GTEST_SKIP() << "running with the right to read anything (root); the injected faults above cover it";
    }
    restart();
    SecurePrefs::SetInt("coins", 40);
    SecurePrefs::Save();
    // Has to come before the comparison, because the test itself could not read the file
    // otherwise.
    std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(*engine::readFile(keyFile), key);
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("coins"), 25);
}

// A key file lost or swapped for another: the values it cannot open stay stored, for the day the right key
// comes back, and the log says so once rather than once per value and read.
TEST_F(SecurePrefsTest, AKeyThatOpensNoStoredValueSaysSoOnceAndLeavesThemAsTheyAre) {
    const auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    struct Case { const char* what; std::function<void()> change; };
    // The replacement has the right length, so it passes as a key and is found out only when the
    // stored values do not open.
    const Case cases[] = {
        {"replaced", [&] { ASSERT_TRUE(engine::writeFileAtomic(keyFile, std::string(32, 'k'), 0600)); }},
        {"lost", [&] { std::filesystem::remove(keyFile); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run on one host, so values, key file and cached key of the previous case are
        // cleared before new ones are made.
        host.settings().deleteAll();
        std::filesystem::remove(keyFile);
        restart();
        SecurePrefs::SetInt("coins", 25);
        SecurePrefs::SetString("name", "Ada");
        SecurePrefs::SetBool("init_game", true);
        SecurePrefs::SetDouble("daily_time", 99.5);
        SecurePrefs::Save();
        const std::string original = *engine::readFile(keyFile);
        const std::string sealedName = raw("name");
        c.change();
        restart();
        host.logs().clear();
        // Three rounds over three values make nine failed reads, which must still produce one log
        // line.
        for (int read = 0; read < 3; ++read) {
            EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 10);
            EXPECT_EQ(SecurePrefs::GetString("name", "d"), "d");
            EXPECT_FALSE(SecurePrefs::GetBool("init_game", false));
        }
        EXPECT_EQ(SecurePrefs::GetDouble("daily_time"), 99.5);
        // The three are coins, name and init_game. daily_time is plain text and is not counted.
        EXPECT_EQ(host.logs().count("does not open the 3 stored secure values"), 1);
        EXPECT_EQ(host.logs().count("SecurePrefs: the value of"), 0);

        SecurePrefs::SetInt("coins", 11);  // replaces that one value only
        SecurePrefs::Save();
        EXPECT_EQ(raw("name"), sealedName);
        EXPECT_EQ(SecurePrefs::GetInt("coins"), 11);

        ASSERT_TRUE(engine::writeFileAtomic(keyFile, original, 0600));  // the right key comes back
        restart();
        // "coins" was rewritten after the key changed, so just the two untouched values are
        // expected back.
        EXPECT_EQ(SecurePrefs::GetString("name", "d"), "Ada");
        EXPECT_TRUE(SecurePrefs::GetBool("init_game", false));
    }
}

TEST_F(SecurePrefsTest, AKeyFileRemovedWhileRunningIsWrittenAgain) {
    SecurePrefs::SetInt("coins", 31);
    auto keyFile = host.dataDir() / PrefsCipher::kKeyFileName;
    std::filesystem::remove(keyFile);
    // The key is still cached, but its file is gone. The write has to put a key file back, or the
    // 32 could not be opened after the restart.
    SecurePrefs::SetInt("coins", 32);
    EXPECT_TRUE(std::filesystem::exists(keyFile));
    restart();
    EXPECT_EQ(SecurePrefs::GetInt("coins", 10), 32);
}

TEST_F(SecurePrefsTest, PlainModeUsesTheNativeSlots) {
    SecurePrefs::encryptValues = false;
    SecurePrefs::SetInt("n", -5);
    SecurePrefs::SetBool("b", true);
    SecurePrefs::SetFloat("f", 0.1f);
    SecurePrefs::SetString("s", "hello");
    EXPECT_EQ(host.settings().getInt("n"), -5);
    // The native store keeps a bool as the int 1, and the float below as its shortest text in the
    // string slot.
    EXPECT_EQ(host.settings().getInt("b"), 1);
    EXPECT_EQ(raw("f"), "0.1");
    EXPECT_EQ(raw("s"), "hello");
    EXPECT_EQ(SecurePrefs::GetInt("n"), -5);
    EXPECT_TRUE(SecurePrefs::GetBool("b"));
    EXPECT_EQ(SecurePrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(SecurePrefs::GetString("s"), "hello");
}

}  // namespace
