/*
 * Checks how sdk::Localization picks a language, looks up terms and fills in placeholders. The
 * language comes from setLanguage or, after reset(), from the environment, and English steps in
 * when no table fits. A term is looked for in the current table, then in the English one, and is
 * finally returned as its own text. Language, environment variables and assets root are shared by
 * the whole process, so the tests restore what they change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "sdk/i18n/localization.h"

namespace {

// Sets (or clears) an environment variable for one test.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer be valid once the
        // variable is changed below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again; setting it to an
    // empty string would not be the same state.
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() { sdk::Localization::reset(); }
    ~LocalizationTest() override { sdk::Localization::reset(); }
    engine::TestHost host;
};

TEST_F(LocalizationTest, EveryShippedTableHoldsEveryTermTheAppUses) {
    for (const char* lang : {"en", "de", "fr"}) {
        sdk::Localization::setLanguage(lang);
        EXPECT_EQ(sdk::Localization::language(), lang);
        for (const char* term : {"Reach", "RemoveLine_2", "RemoveLine_3", "you_got_keys", "level", "app_name",
                                 "share_content", "menu_title", "menu_resume", "menu_restart", "menu_home",
                                 "menu_ad_notice", "quit_title", "quit_message", "quit_ok", "quit_cancel",
                                 "leave_title", "leave_message", "leave_ok"}) {
            EXPECT_TRUE(sdk::Localization::hasTerm(term)) << lang << " " << term;
            // get() returns the term itself when no text is found, so a text equal to its key
            // counts as missing.
            EXPECT_NE(sdk::Localization::get(term), term) << lang << " " << term;
        }
        // Catches a translation that lost its {0}: the number must show up in the finished text.
        EXPECT_NE(sdk::Localization::format("you_got_keys", {"3"}).find('3'), std::string::npos) << lang;
    }
}

TEST_F(LocalizationTest, EnglishTextsAndFormatting) {
    sdk::Localization::setLanguage("en");
    EXPECT_EQ(sdk::Localization::get("level"), "Level");
    EXPECT_EQ(sdk::Localization::format("you_got_keys", {"3"}), "You got 3 keys!");
    EXPECT_EQ(sdk::Localization::get("no_such_term"), "no_such_term");
    // A second lookup of the same missing term; the count of 1 below shows that the warning is not
    // repeated.
    sdk::Localization::get("no_such_term");
    EXPECT_EQ(host.logs().count("no text for term 'no_such_term'"), 1);
}

TEST(FormatPlaceholders, ReplacesNumberedArgumentsOnly) {
    const std::vector<std::string> args{"a", "b"};
    struct Case {
        const char* pattern;
        const char* out;
    } cases[] = {
        {"{0}-{1}-{0}", "a-b-a"}, {"{2}", "{2}"}, {"{x}", "{x}"}, {"{", "{"}, {"x{1", "x{1"}, {"{{0}}", "{a}"},
    };
    // An index without an argument stays as written, as {2} does with two arguments. Doubled
    // braces are no escape: in "{{0}}" the inner {0} becomes a and the outer pair stays, giving
    // {a}.
    for (auto& c : cases) EXPECT_EQ(sdk::formatPlaceholders(c.pattern, args), c.out) << c.pattern;
}

TEST(LanguageCode, FromLocaleNames) {
    struct Case {
        const char* locale;
        const char* code;
    } cases[] = {{"de_DE.UTF-8", "de"}, {"fr", "fr"}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""},
                 {"", ""},             {"pt_BR", "pt"}, {"sr@latin", "sr"}, {"EN_us", "en"}};
    // The code is what stands before the first underscore, dot or at sign, in lower case. C and
    // POSIX name no language and give an empty code.
    for (auto& c : cases) EXPECT_EQ(sdk::languageCodeOf(c.locale), c.code) << c.locale;
}

TEST_F(LocalizationTest, LanguageComesFromTheEnvironmentWithEnglishAsFallback) {
    // Cleared for the whole test so that LANG alone decides, whatever the machine running it has
    // set.
    EnvVar language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    {
        EnvVar lang("LANG", "de_DE.UTF-8");
        EXPECT_EQ(sdk::Localization::languageFromEnvironment(), "de");
        sdk::Localization::reset();
        // The shipped German and English tables both give "Level", so the language check below is
        // what shows that German was chosen.
        EXPECT_EQ(sdk::Localization::get("level"), "Level");
        EXPECT_EQ(sdk::Localization::language(), "de");
    }
    {
        EnvVar lang("LANG", "xx_YY.UTF-8");  // no table ships for it
        sdk::Localization::reset();
        EXPECT_EQ(sdk::Localization::language(), "en");
    }
    {
        EnvVar lang("LANG", "C");
        EXPECT_EQ(sdk::Localization::languageFromEnvironment(), "en");
    }
}

TEST_F(LocalizationTest, MissingTermsAndBrokenTablesFallBackToEnglish) {
    auto root = host.dataDir() / "assets";
    std::filesystem::create_directories(root / "i18n");
    // Each temporary stream is closed at the end of its statement, so the tables are complete on
    // disk before anything loads them.
    std::ofstream(root / "i18n" / "en.json") << R"({"level": "Level", "app_name": "Quartet"})";
    // The number 7 is not a text, so only that term falls back to English; "level" must still come
    // from this same table.
    std::ofstream(root / "i18n" / "de.json") << R"({"level": "Stufe", "app_name": 7})";
    std::ofstream(root / "i18n" / "fr.json") << "not json";
    auto previous = engine::assets::root();
    engine::assets::setRoot(root);

    sdk::Localization::setLanguage("de");
    EXPECT_EQ(sdk::Localization::get("level"), "Stufe");
    EXPECT_EQ(sdk::Localization::get("app_name"), "Quartet");  // not a text in de: English
    sdk::Localization::setLanguage("fr");
    EXPECT_EQ(sdk::Localization::get("level"), "Level");
    EXPECT_TRUE(host.logs().contains("i18n/fr is not a JSON object"));
    sdk::Localization::setLanguage("../etc");  // never a path
    EXPECT_EQ(sdk::Localization::language(), "en");

    // The checks above are all EXPECT, which do not leave the function, so the root is put back
    // even after one of them fails.
    engine::assets::setRoot(previous);
}

}  // namespace
