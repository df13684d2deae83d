#pragma once
// Texts by term, from the term tables in assets/i18n/<language> (a JSON object of term -> text).
// The language comes from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a language without a
// table, and a term missing from its table, fall back to English; an unknown term reads as itself.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class Localization {
public:
    static constexpr const char* kFallbackLanguage = "en";

    // The text of a term in the current language.
    static std::string get(std::string_view term);
    // get(term) with "{0}", "{1}", ... replaced by the arguments.
    static std::string format(std::string_view term, const std::vector<std::string>& args);
    static bool hasTerm(std::string_view term);

    // The language in use ("en", "de", ...); chosen from the environment on first use.
    static const std::string& language();
    // Uses that language's table when one ships, else English. Tables are read again.
    static void setLanguage(std::string_view code);
    // The language the environment asks for, as a lower-case code ("de" for "de_DE.UTF-8"); "en" for
    // "C", "POSIX" or nothing set.
    static std::string languageFromEnvironment();
    // Forgets the tables and the language, so the next lookup starts over.
    static void reset();
};

// The texts of a term table (a JSON object of term -> text); source names it in log lines. Anything but an
// object gives no texts, and a term whose value is not a text is skipped, each with a log line.
std::map<std::string, std::string, std::less<>> parseTermTable(std::string_view json, std::string_view source);

// "{0}"-style placeholders replaced by args; placeholders without an argument stay as written.
std::string formatPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

// "de_DE.UTF-8" -> "de"; "" for "C", "POSIX" or an empty value.
std::string languageCodeOf(std::string_view locale);

}  // namespace sdk
