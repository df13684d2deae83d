#pragma once
// The level-state record: which pieces lie on the board and where their centre tiles are. Stored as the JSON
// {"piecesPrefs":[{"id":0,"boardPosition":"3,4"},...]} under "level_data_" + world + "_" + level.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sixsided/model/level_text.h"

namespace HivoPuzzle {

struct PiecePrefs {
    int id = 0;
    std::string boardPosition;  // "c,r" of the centre tile
    friend bool operator==(const PiecePrefs&, const PiecePrefs&) = default;
};

struct LevelPrefs {
    std::vector<PiecePrefs> piecesPrefs;
    friend bool operator==(const LevelPrefs&, const LevelPrefs&) = default;
};

// The stored form, compact, keys in the order above.
std::string ToJson(const LevelPrefs& prefs);
// nullopt for a text that is not such a record (entries of the wrong type included). "" reads as an empty record.
std::optional<LevelPrefs> LevelPrefsFromJson(std::string_view json);

// Where a record puts each piece of a level: the centre tile's cell per piece id, nullopt for a piece in the
// tray. Unknown ids are ignored and the first entry of an id wins. nullopt for the whole record (every piece
// goes to the tray) when a position does not read as a cell within the level's coordinate range, or a placed piece would have a tile off the board
// or on a cell another placed piece covers.
std::optional<std::vector<std::optional<Cell>>> ResolveRecord(const LevelPrefs& prefs, const ParsedLevel& level);

}  // namespace HivoPuzzle
