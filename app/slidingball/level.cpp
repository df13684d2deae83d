/*
 * Converts levels between JSON text and the Level record, and holds the direction arithmetic that
 * the tile rules build on. Reading goes from the scalar fields to the tiles and then the hint
 * path, and the first failure ends it with a reason passed up through fail. Only the form of the
 * data is judged here: a level can be read without error and still be unplayable, for example with
 * two start tiles, which ValidateLevel reports.
 */
#include "slidingball/level.h"

#include <climits>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace RilvoBall {

const char* LevelModeName(LevelMode mode) { return mode == LevelMode::Star ? "Star" : "Classic"; }

Cell DirectionVector(Direction d) {
    switch (d) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        default: return {1, 0};
    }
}

// Up {0,1} and Down {0,-1} add up to {0,0}, so they face. An out-of-range value counts as Right
// and therefore faces Left.
bool Faces(Direction a, Direction b) { return DirectionVector(a) + DirectionVector(b) == Cell{0, 0}; }

// Only the four unit steps match: {0,0}, {1,1} and {2,0} all give nullopt, which lets callers use
// this as a neighbour test.
std::optional<Direction> DirectionOf(Cell step) {
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        if (DirectionVector(d) == step) return d;
    return std::nullopt;
}

namespace {

using nlohmann::json;

// Returns false so that a reader can report and leave in one statement. The error pointer may be
// null.
bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// An integer in [lo, hi]; JSON numbers written as 3.0 count as whole.
bool readInt(const json& j, const char* key, int lo, int hi, int& out, std::string* error) {
    auto it = j.find(key);
    if (it == j.end()) return fail(error, std::string("no \"") + key + "\"");
    if (!it->is_number()) return fail(error, std::string("\"") + key + "\" is not a number");
    double v = it->get<double>();
    // The range is tested before the cast below, as converting a double that does not fit an int
    // is undefined. The floor test turns away 3.5 but lets 3.0 through.
    if (!(v >= lo && v <= hi) || v != std::floor(v))
        return fail(error, std::string("\"") + key + "\" is not a whole number in " + std::to_string(lo) + ".." +
                               std::to_string(hi));
    out = int(v);
    return true;
}

bool readTile(const json& j, TileP& tile, std::string* error) {
    if (!j.is_object()) return fail(error, "a maps entry is not an object");
    int type = 0;
    if (!readInt(j, "type", 0, 4, type, error)) return false;
    tile.type = TileType(type);
    auto paths = j.find("paths");
    if (paths == j.end() || !paths->is_array()) return fail(error, "a maps entry has no \"paths\" list");
    if (paths->size() > 4) return fail(error, "a maps entry has more than four openings");
    // Any whole number is kept as written: values past the four ways lead Right, as the game treats them.
    for (const json& d : *paths) {
        if (!d.is_number() || d.get<double>() != std::floor(d.get<double>()) || d.get<double>() < INT_MIN ||
            d.get<double>() > INT_MAX)
            return fail(error, "an opening is not a whole-number direction");
        // An opening of 7 is stored as Direction(7), and LevelToJson writes 7 again, so a round
        // trip keeps it.
        tile.paths.push_back(Direction(int(d.get<double>())));
    }
    // A missing "hasStar" leaves the default, false.
    auto star = j.find("hasStar");
    if (star != j.end()) {
        if (!star->is_boolean()) return fail(error, "\"hasStar\" is not true or false");
        tile.hasStar = star->get<bool>();
    }
    return true;
}

bool readCell(const json& j, Cell& cell, std::string* error) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return fail(error, "a hintPath point is not [x, y, z]");
    // Coordinates that are not given stay 0, so [2,3] and [2,3,0] read as the same cell.
    int v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return fail(error, "a hintPath coordinate is not a number");
        double d = j[i].get<double>();
        // The limit of 1000 keeps the cast in range. It is not a board check: a cell outside the
        // level's size passes here.
        if (d != std::floor(d) || std::fabs(d) > 1000) return fail(error, "a hintPath coordinate is not a cell");
        v[i] = int(d);
    }
    if (v[2] != 0) return fail(error, "a hintPath point has z other than 0");
    cell = {v[0], v[1]};
    return true;
}

}  // namespace

std::optional<Level> LevelFromJson(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value, tested
    // next.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return fail(error, "not JSON"), std::nullopt;
    if (!j.is_object()) return fail(error, "not a JSON object"), std::nullopt;
    Level level;
    int mode = 0;
    // Size has to be known before the maps are read, because the expected tile count is derived
    // from it.
    if (!readInt(j, "mode", 0, 1, mode, error) || !readInt(j, "size", 2, kMaxBoardSize, level.size, error) ||
        !readInt(j, "targetMove", 0, 1 << 20, level.targetMove, error))
        return std::nullopt;
    level.mode = LevelMode(mode);
    auto maps = j.find("maps");
    if (maps == j.end() || !maps->is_array()) return fail(error, "no \"maps\" list"), std::nullopt;
    // Checked before the resize, so at most 12 * 12 = 144 tiles are allocated. Level::at also
    // relies on this count, since it tests the cell against size and not against the length of
    // maps.
    if (maps->size() != std::size_t(level.size * level.size))
        return fail(error, "\"maps\" holds " + std::to_string(maps->size()) + " tiles, not size * size"),
               std::nullopt;
    level.maps.resize(maps->size());
    for (std::size_t i = 0; i < maps->size(); ++i)
        if (!readTile((*maps)[i], level.maps[i], error)) return std::nullopt;
    // The hint path may be absent, which leaves it empty. When present, its limit is 144 points
    // whatever the level's own size.
    auto hint = j.find("hintPath");
    if (hint != j.end()) {
        if (!hint->is_array()) return fail(error, "\"hintPath\" is not a list"), std::nullopt;
        if (hint->size() > std::size_t(kMaxBoardSize * kMaxBoardSize))
            return fail(error, "\"hintPath\" is longer than the board has cells"), std::nullopt;
        level.hintPath.resize(hint->size());
        for (std::size_t i = 0; i < hint->size(); ++i)
            if (!readCell((*hint)[i], level.hintPath[i], error)) return std::nullopt;
    }
    return level;
}

std::string LevelToJson(const Level& level) {
    std::ostringstream o;
    o << "{\"mode\":" << int(level.mode) << ",\"size\":" << level.size << ",\"targetMove\":" << level.targetMove
      << ",\n \"maps\":[";
    for (std::size_t i = 0; i < level.maps.size(); ++i) {
        const TileP& t = level.maps[i];
        // Breaks the line at each row start: with size 4, before tiles 0, 4, 8 and 12. Size must
        // not be 0 when there are tiles, because of the remainder.
        if (i % std::size_t(level.size) == 0) o << "\n  ";
        o << "{\"type\":" << int(t.type) << ",\"paths\":[";
        for (std::size_t k = 0; k < t.paths.size(); ++k) o << (k ? "," : "") << int(t.paths[k]);
        o << "],\"hasStar\":" << (t.hasStar ? "true" : "false") << "}";
        if (i + 1 < level.maps.size()) o << ",";
    }
    o << "],\n \"hintPath\":[";
    for (std::size_t i = 0; i < level.hintPath.size(); ++i)
        o << (i ? "," : "") << "[" << level.hintPath[i].x << "," << level.hintPath[i].y << ",0]";
    o << "]}\n";
    return o.str();
}

}  // namespace RilvoBall
