/*
 * Turns a level file into data in two stages: ParseChallengeLevel checks the JSON and takes out
 * its three fields, and ParseBrickPositions later turns the bricks text into grid cells. The first
 * stage does not look inside that text.
 */
#include "fallingbricks/challenge_level.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Drobix {

namespace {

constexpr std::string_view kSpace = " \t\r\n\f\v";

std::string_view trim(std::string_view s) {
    const size_t a = s.find_first_not_of(kSpace);
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(kSpace);
    return s.substr(a, b - a + 1);
}

// A JSON number read as an int: a fraction keeps its whole part; one past the int range is no number.
bool readInt(const nlohmann::json& v, int& out) {
    if (v.is_number_integer()) {
        const auto n = v.get<long long>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = int(n);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The limit of 2e9 lies inside the int range and is tested before the cast, which is
        // undefined for a value that does not fit. Then 2.9 becomes 2 and -2.9 becomes -2.
        if (!std::isfinite(d) || std::fabs(d) > 2e9) return false;
        out = int(d);
        return true;
    }
    return false;
}

}  // namespace

std::optional<ChallengeLevel> ParseChallengeLevel(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    ChallengeLevel level;
    auto bricks = j.find("bricks");
    if (bricks == j.end() || !bricks->is_string()) {
        error = "no \"bricks\" text";
        return std::nullopt;
    }
    level.bricks = bricks->get<std::string>();
    for (auto [key, out] : {std::pair{"time", &level.time}, std::pair{"difficulty", &level.difficulty}}) {
        auto it = j.find(key);
        if (it == j.end() || !readInt(*it, *out)) {
            error = std::string("no number \"") + key + "\"";
            return std::nullopt;
        }
    }
    return level;
}

// Rows are split at dots, top row first, and tokens at white space. "x - x.- x" gives (0, 1), (2,
// 1) and (1, 0). A token other than "x" only takes up a column.
std::vector<Rules::Cell> ParseBrickPositions(std::string_view bricks, int* dropped) {
    std::vector<std::string_view> lines;
    bricks = trim(bricks);
    for (size_t start = 0;;) {
        const size_t dot = bricks.find('.', start);
        // The piece after the last dot is kept even when empty, so a trailing dot makes an empty
        // row 0 and lifts the others by one.
        lines.push_back(bricks.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    std::vector<Rules::Cell> cells;
    int outside = 0;
    const int m = int(lines.size());
    for (int i = 0; i < m; ++i) {
        std::string_view line = trim(lines[size_t(i)]);
        int column = 0;
        while (!line.empty()) {
            const size_t end = line.find_first_of(kSpace);
            const std::string_view token = line.substr(0, end);
            if (token == "x") {
                if (column < Rules::NUM_COL)
                    cells.push_back({column, m - 1 - i});
                else
                    ++outside;
            }
            if (end == std::string_view::npos) break;
            // Trimming again makes a run of spaces count as one separator, so extra spaces do not
            // shift the columns.
            line = trim(line.substr(end));
            ++column;
        }
    }
    if (dropped) *dropped = outside;
    return cells;
}

}  // namespace Drobix
