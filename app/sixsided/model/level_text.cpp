/*
 * Converts level texts to their parsed form and back, and reads and writes the JSON file that
 * carries them. ParseLevel runs ParsePositions, then ParsePieces, then CheckLevel, and passes on
 * the first error it meets. The two parsers judge only the form of the text, while ranges,
 * duplicates and empty lists are left to CheckLevel. Code that calls a parser directly therefore
 * has to run CheckLevel itself before relying on those limits.
 */
#include "sixsided/model/level_text.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

namespace HivoPuzzle {
namespace {

// The parts are views into s, so the text must outlive them. With skipEmpty false, "3,4," gives
// three parts, the last empty, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char sep, bool skipEmpty) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        const std::string_view part = s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!skipEmpty || !part.empty()) out.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// Succeeds only when the whole part is one decimal integer that fits int; "12x", " 12" and an
// empty part fail.
bool ParseInt(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc{} && end == s.data() + s.size();
}

// The first two fields as a cell; fields beyond are not read.
bool ParseCellFields(const std::vector<std::string_view>& fields, Cell& c) {
    return fields.size() >= 2 && ParseInt(fields[0], c.col) && ParseInt(fields[1], c.row);
}

// Cuts the quoted text at 40 bytes, so a long faulty entry does not flood the error message.
std::string Quote(std::string_view s) {
    constexpr size_t kMax = 40;
    return "\"" + std::string(s.substr(0, kMax)) + (s.size() > kMax ? "...\"" : "\"");
}

}  // namespace

std::vector<Cell> ParsedLevel::BoardCells() const {
    std::vector<Cell> out;
    for (const BoardEntry& e : entries)
        if (!e.stone) out.push_back(e.cell);
    return out;
}

std::vector<Cell> ParsedLevel::Stones() const {
    std::vector<Cell> out;
    for (const BoardEntry& e : entries)
        if (e.stone) out.push_back(e.cell);
    return out;
}

Parsed<std::vector<BoardEntry>> ParsePositions(std::string_view positions) {
    std::vector<BoardEntry> out;
    for (std::string_view entry : Split(positions, '|', true)) {
        const auto fields = Split(entry, ',', false);
        BoardEntry e;
        if (!ParseCellFields(fields, e.cell)) return {std::nullopt, "bad board entry " + Quote(entry)};
        // The number of fields decides, not their content: "3,4" is playable, while "3,4,s" and
        // even "3,4," are stones.
        e.stone = fields.size() > 2;
        out.push_back(e);
    }
    return {std::move(out), ""};
}

Parsed<std::vector<PieceDef>> ParsePieces(std::string_view pieces) {
    std::vector<PieceDef> out;
    for (std::string_view entry : Split(pieces, '|', true)) {
        // The dash is purely a separator here, so a minus sign never reaches ParseInt as part of a
        // piece's coordinate.
        auto elements = Split(entry, '-', true);
        PieceDef p;
        // The mark has to come off before the loop below, which takes the last element left as the
        // tray cell. "2,3-3,3-0,1-r" becomes tiles (2,3) and (3,3), tray cell (0,1), extra.
        if (!elements.empty() && elements.back() == "r") {
            p.isExtra = true;
            elements.pop_back();
        }
        // One tile and the tray cell are the least a piece can have. This also ensures that tiles
        // is never empty in a parsed piece, so its first tile can be taken as the centre.
        if (elements.size() < 2)
            return {std::nullopt, "piece " + std::to_string(out.size()) + " has no tile and tray cell: " + Quote(entry)};
        for (size_t i = 0; i < elements.size(); ++i) {
            Cell c;
            if (!ParseCellFields(Split(elements[i], ',', false), c))
                return {std::nullopt, "bad element " + Quote(elements[i]) + " in piece " + std::to_string(out.size())};
            if (i + 1 < elements.size())
                p.tiles.push_back(c);
            else
                p.tray = c;
        }
        out.push_back(std::move(p));
    }
    return {std::move(out), ""};
}

// Returns at the first fault, with the board checked before the pieces. Whether tiles lie on the
// board, or pieces overlap, is not looked at here.
std::string CheckLevel(const ParsedLevel& level) {
    std::set<Cell> board, stones;
    auto outOfRange = [](Cell c) {
        return c.col < 0 || c.row < 0 || c.col > kMaxCoordinate || c.row > kMaxCoordinate;
    };
    for (const BoardEntry& e : level.entries) {
        if (outOfRange(e.cell)) return "cell out of range " + CellToText(e.cell);
        // Playable cells and stones are looked up together, so a stone on a playable cell counts
        // as a repeat, whichever came first.
        if (board.count(e.cell) || stones.count(e.cell))
            return "cell " + CellToText(e.cell) + " is listed twice";
        (e.stone ? stones : board).insert(e.cell);
    }
    if (board.empty()) return "no playable cell";
    if (level.pieces.empty()) return "no piece";
    for (size_t id = 0; id < level.pieces.size(); ++id) {
        const PieceDef& p = level.pieces[id];
        // A fresh set for each piece: two pieces may list the same cell, but one piece may not
        // list it twice.
        std::set<Cell> seen;
        if (outOfRange(p.tray)) return "piece " + std::to_string(id) + " has its tray cell out of range";
        for (Cell t : p.tiles) {
            if (outOfRange(t)) return "piece " + std::to_string(id) + " has a tile out of range";
            if (!seen.insert(t).second) return "piece " + std::to_string(id) + " lists " + CellToText(t) + " twice";
        }
    }
    return "";
}

Parsed<ParsedLevel> ParseLevel(std::string_view positions, std::string_view pieces) {
    auto board = ParsePositions(positions);
    if (!board) return {std::nullopt, board.error};
    auto parts = ParsePieces(pieces);
    if (!parts) return {std::nullopt, parts.error};
    // The values are moved out only after both parses succeeded, and the level is handed on only
    // when CheckLevel finds no fault.
    ParsedLevel level{std::move(*board.value), std::move(*parts.value)};
    if (std::string fault = CheckLevel(level); !fault.empty()) return {std::nullopt, fault};
    return {std::move(level), ""};
}

std::string WritePositions(std::span<const BoardEntry> entries) {
    std::string out;
    // A playable (3,4) followed by a stone (5,6) is written "3,4|5,6,s|". The last entry is closed
    // by a bar too, and ValidateShippedLevel compares texts with exactly this form.
    for (const BoardEntry& e : entries) out += CellToText(e.cell) + (e.stone ? ",s|" : "|");
    return out;
}

std::string WritePieces(std::span<const PieceDef> pieces) {
    std::string out;
    for (const PieceDef& p : pieces) {
        // Each tile brings its own dash, so the tray cell follows without a further separator, as
        // in "2,3-3,3-0,1|".
        for (Cell t : p.tiles) out += CellToText(t) + "-";
        out += CellToText(p.tray);
        out += p.isExtra ? "-r|" : "|";
    }
    return out;
}

Parsed<LevelTexts> ParseLevelFile(std::string_view json) {
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {std::nullopt, "not a JSON object"};
    LevelTexts texts;
    for (auto [key, field] : {std::pair{"positions", &texts.positions}, std::pair{"pieces", &texts.pieces}}) {
        auto it = j.find(key);
        // A missing key is no fault at this stage; a key holding something other than a string is.
        if (it == j.end()) continue;
        if (!it->is_string()) return {std::nullopt, std::string("\"") + key + "\" is not a text"};
        *field = it->get<std::string>();
    }
    return {std::move(texts), ""};
}

std::string WriteLevelFile(const LevelTexts& texts) {
    // The ordered type keeps the keys as inserted; the plain json type would sort them and put
    // pieces first.
    nlohmann::ordered_json j;
    j["positions"] = texts.positions;
    j["pieces"] = texts.pieces;
    return j.dump() + "\n";
}

}  // namespace HivoPuzzle
