#pragma once
// The sliding-tile game's level record and tile record, plain data with no engine types, shared by the game,
// the level tool and the tests. A level ships as one JSON file per level under "Star/World_0/".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RilvoBall {

enum class LevelMode { Classic = 0, Star = 1 };
enum class TileType { Start = 0, Goal = 1, Fixed = 2, Normal = 3, None = 4 };
enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

// "Classic" or "Star": the text stored keys are made with.
const char* LevelModeName(LevelMode mode);

// A cell of the board (column, row), row 0 at the bottom; also a unit step between neighbours.
struct Cell {
    int x = 0;
    int y = 0;
    friend bool operator==(Cell a, Cell b) = default;
    friend Cell operator+(Cell a, Cell b) { return {a.x + b.x, a.y + b.y}; }
    friend Cell operator-(Cell a, Cell b) { return {a.x - b.x, a.y - b.y}; }
};

// The unit step of a direction; any value but Up, Down and Left is Right.
Cell DirectionVector(Direction d);
// Two openings face each other when their steps cancel out.
bool Faces(Direction a, Direction b);
// The opening whose step is d, if d is a unit step.
std::optional<Direction> DirectionOf(Cell step);

struct TileP {
    TileType type = TileType::None;
    std::vector<Direction> paths;  // openings, in stored order
    bool hasStar = false;
    friend bool operator==(const TileP&, const TileP&) = default;
};

// A list of cell offsets: the openings of a hint shape.
struct Vector3Array {
    std::vector<Cell> array;
};

struct Level {
    LevelMode mode = LevelMode::Classic;
    int size = 4;
    int targetMove = 0;          // 0: no target
    std::vector<TileP> maps;     // row-major: index = row * size + column, row 0 at the bottom
    std::vector<Cell> hintPath;  // the solved run's cells, start to goal
    friend bool operator==(const Level&, const Level&) = default;

    const TileP* at(Cell c) const {
        return c.x < 0 || c.y < 0 || c.x >= size || c.y >= size ? nullptr : &maps[std::size_t(c.y * size + c.x)];
    }
};

struct BallConfig {
    static constexpr int worldCount = 1;
    static constexpr int levelCount = 240;
};

// Boards larger than this are refused on reading: no level needs one and it bounds what a file can allocate.
inline constexpr int kMaxBoardSize = 12;

// Reads a level's JSON. Refuses (nullopt, the reason in error) anything that is not an object with "mode" 0..1,
// "size" 2..kMaxBoardSize, an integer "targetMove" >= 0, exactly size * size "maps" entries with "type" 0..4,
// "paths" of whole-number directions and an optional boolean "hasStar", and a "hintPath" of whole-number cells.
std::optional<Level> LevelFromJson(std::string_view text, std::string* error = nullptr);
// The JSON form: the fields in record order, one board row of maps per line.
std::string LevelToJson(const Level& level);

}  // namespace RilvoBall
