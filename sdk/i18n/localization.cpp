/*
 * Looks up texts by term, first in the current language's table and then in the English one. The
 * chosen language, both tables and the terms already reported live in one process-wide State that
 * is filled on demand: each lookup calls ensureLoaded, which picks a language if none is set and
 * reads whichever tables are absent. setLanguage and reset clear that State, which also
 * invalidates pointers returned by lookup; get hands out copies.
 */
#include "sdk/i18n/localization.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace sdk {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string language;  // empty until chosen
    // Disengaged means not read yet; an engaged empty table means there is nothing to find and
    // stops further reads.
    std::optional<Table> current, fallback;
    std::set<std::string, std::less<>> reportedMissing;
};

State& state() {
    static State s;
    return s;
}

// The code becomes part of an asset name, so only lower-case letters and hyphens pass, 1 to 16 of
// them; a dot or slash could lead out of i18n/.
bool safeCode(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

Table loadTable(const std::string& code) {
    auto text = engine::assets::readText("i18n/" + code);
    if (!text) return {};
    return parseTermTable(*text, "i18n/" + code);
}

bool tableShips(const std::string& code) {
    return safeCode(code) && engine::assets::resolve("i18n/" + code, engine::assets::kTextExtensions).has_value();
}

void ensureLoaded() {
    State& s = state();
    if (s.language.empty()) {
        std::string wanted = Localization::languageFromEnvironment();
        s.language = tableShips(wanted) ? wanted : Localization::kFallbackLanguage;
    }
    if (!s.fallback) s.fallback = loadTable(Localization::kFallbackLanguage);
    // For English the current table is left empty, since lookup goes on to the fallback table and
    // finds the same texts there.
    if (!s.current) s.current = s.language == Localization::kFallbackLanguage ? Table{} : loadTable(s.language);
}

const std::string* lookup(std::string_view term) {
    ensureLoaded();
    State& s = state();
    if (auto it = s.current->find(term); it != s.current->end()) return &it->second;
    if (auto it = s.fallback->find(term); it != s.fallback->end()) return &it->second;
    return nullptr;
}

}  // namespace

std::map<std::string, std::string, std::less<>> parseTermTable(std::string_view json, std::string_view source) {
    Table t;
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // takes the same error path.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        engine::logError("localization: " + std::string(source) + " is not a JSON object of texts; it is skipped");
        return t;
    }
    for (auto& [term, value] : j.items()) {
        if (value.is_string())
            t[term] = value.get<std::string>();
        else
            engine::logWarning("localization: " + std::string(source) + " term '" + term + "' is not a text; skipped");
    }
    return t;
}

std::string languageCodeOf(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
    std::string code;
    for (char c : locale) {
        // Stops at the region, encoding or modifier, and at the colon of a LANGUAGE list:
        // "pt_BR.UTF-8" gives "pt", "de:fr" gives "de".
        if (c == '_' || c == '.' || c == '@' || c == '-' || c == ':') break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string Localization::languageFromEnvironment() {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        // A value such as "C" gives no code and the search goes on: LC_ALL=C with LANG=de_DE.UTF-8
        // ends in "de" when the other variables are unset.
        std::string code = languageCodeOf(v);
        if (!code.empty()) return code;
    }
    return kFallbackLanguage;
}

std::string Localization::get(std::string_view term) {
    if (const std::string* t = lookup(term)) return *t;
    State& s = state();
    if (!s.reportedMissing.contains(term)) {
        s.reportedMissing.emplace(term);
        engine::logWarning("localization: no text for term '" + std::string(term) + "'");
    }
    return std::string(term);
}

std::string Localization::format(std::string_view term, const std::vector<std::string>& args) {
    return formatPlaceholders(get(term), args);
}

bool Localization::hasTerm(std::string_view term) { return lookup(term) != nullptr; }

const std::string& Localization::language() {
    ensureLoaded();
    return state().language;
}

void Localization::setLanguage(std::string_view code) {
    reset();
    std::string c = languageCodeOf(code);
    if (!tableShips(c)) {
        if (c != kFallbackLanguage) engine::logInfo("localization: no texts for '" + std::string(code) + "', English is used");
        c = kFallbackLanguage;
    }
    state().language = c;
}

void Localization::reset() {
    State& s = state();
    s.language.clear();
    s.current.reset();
    s.fallback.reset();
    s.reportedMissing.clear();
}

std::string formatPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool digits = false;
            // Reads at most four digits, so index stays at or below 9999 and cannot overflow; a
            // longer number does not reach its brace and stays as written.
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j])) && j - i <= 4) {
                index = index * 10 + size_t(pattern[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                // The loop's own increment then steps past the brace, so inserted text is not
                // scanned again: "{0} of {1}" with "{1}" and "5" gives "{1} of 5".
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace sdk
