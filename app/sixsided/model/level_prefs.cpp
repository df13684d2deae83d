/*
 * Writes and reads the record of placed pieces and turns it into cells for a given level.
 * LevelPrefsFromJson checks only the JSON shape, leaving position texts unread; ResolveRecord then
 * reads them and tests the pieces against a fresh BoardCover. Both refuse the record as a whole,
 * so a caller never gets half a layout.
 */
#include "sixsided/model/level_prefs.h"

#include <nlohmann/json.hpp>
#include <set>

#include "sixsided/model/board_cover.h"

namespace HivoPuzzle {

std::string ToJson(const LevelPrefs& prefs) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PiecePrefs& p : prefs.piecesPrefs) {
        nlohmann::ordered_json entry;
        entry["id"] = p.id;
        entry["boardPosition"] = p.boardPosition;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json j;
    j["piecesPrefs"] = std::move(list);
    return j.dump();
}

std::optional<LevelPrefs> LevelPrefsFromJson(std::string_view json) {
    if (json.empty()) return LevelPrefs{};
    // With exceptions off, broken JSON comes back as a discarded value, which the next line tests.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    LevelPrefs prefs;
    auto it = j.find("piecesPrefs");
    if (it == j.end()) return prefs;
    if (!it->is_array()) return std::nullopt;
    for (const auto& e : *it) {
        if (!e.is_object()) return std::nullopt;
        auto id = e.find("id");
        auto pos = e.find("boardPosition");
        if (id == e.end() || !id->is_number_integer() || pos == e.end() || !pos->is_string()) return std::nullopt;
        // Read as 64 bits first, so an id such as 3000000000 is refused instead of being narrowed
        // into another id.
        const auto value = id->get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        prefs.piecesPrefs.push_back({int(value), pos->get<std::string>()});
    }
    return prefs;
}

std::optional<std::vector<std::optional<Cell>>> ResolveRecord(const LevelPrefs& prefs, const ParsedLevel& level) {
    std::vector<std::optional<Cell>> at(level.pieces.size());
    for (const PiecePrefs& p : prefs.piecesPrefs) {
        // This comes before the position is read, so a bad position under an unknown or repeated
        // id does not refuse the record.
        if (p.id < 0 || p.id >= int(at.size()) || at[p.id]) continue;
        const auto cell = TextToCell(p.boardPosition);
        // The upper limit also keeps the additions in GetBoardPositions within int.
        if (!cell || cell->col < 0 || cell->row < 0 || cell->col > kMaxCoordinate || cell->row > kMaxCoordinate)
            return std::nullopt;
        at[p.id] = cell;
    }
    // Pieces are laid in id order, whatever the order of the record, and each covers its cells
    // before the next is tested, which is how an overlap is found.
    BoardCover cover(level.BoardCells());
    for (size_t id = 0; id < at.size(); ++id) {
        if (!at[id]) continue;
        const auto cells = GetBoardPositions(level.pieces[id].tiles, *at[id]);
        for (Cell c : cells)
            if (!cover.IsFree(c)) return std::nullopt;
        // A piece listing one cell twice is refused by CheckLevel, so its own cells never clash here.
        cover.Cover(cells);
    }
    return at;
}

}  // namespace HivoPuzzle
