/*
 * Builds the tile and hint tables in code, each entry pairing a record with the sprite key made
 * from the same directions, so the two cannot drift apart. Both tables are built on first use and
 * then kept. The record lists are copied out of them in the same order, so an index found in a
 * record list is also the index of its sprite entry.
 */
#include "slidingball/ball_palette.h"

namespace RilvoBall {

namespace {

using D = Direction;

const char* wayName(D d) {
    switch (d) {
        case D::Up: return "up";
        case D::Down: return "down";
        case D::Left: return "left";
        default: return "right";
    }
}

// The six pipes: two straights, then the bends clockwise from the top right.
const std::pair<D, D> kPipes[] = {{D::Up, D::Down},    {D::Left, D::Right}, {D::Up, D::Right},
                                  {D::Right, D::Down}, {D::Down, D::Left},  {D::Left, D::Up}};

// The straights have names of their own; a bend joins its two ways in pair order, so {Right, Down}
// gives "right_down" and never "down_right".
std::string pipeName(std::pair<D, D> p) {
    if (p.first == D::Up && p.second == D::Down) return "vertical";
    if (p.first == D::Left && p.second == D::Right) return "horizontal";
    return std::string(wayName(p.first)) + "_" + wayName(p.second);
}

// Two end types in four ways make 8 entries and two pipe types in six shapes make 12, 20 in all.
// No entry has a star.
std::vector<TilePaletteEntry> makePalette() {
    std::vector<TilePaletteEntry> out;
    for (TileType end : {TileType::Start, TileType::Goal})
        for (D d : {D::Up, D::Down, D::Left, D::Right})
            out.push_back({{end, {d}, false},
                           std::string("slidingball/") + (end == TileType::Start ? "start_" : "goal_") + wayName(d)});
    for (TileType pipe : {TileType::Fixed, TileType::Normal})
        for (auto p : kPipes)
            out.push_back({{pipe, {p.first, p.second}, false},
                           std::string("slidingball/") + (pipe == TileType::Fixed ? "fixed_" : "normal_") +
                               pipeName(p)});
    return out;
}

std::vector<HintShapeEntry> makeHints() {
    std::vector<HintShapeEntry> out;
    for (D d : {D::Up, D::Down, D::Left, D::Right})
        out.push_back({{{DirectionVector(d)}}, std::string("slidingball/hint_end_") + wayName(d)});
    // A pipe shape holds the offsets to both neighbours, in the order of the pair in kPipes; an
    // end cap above holds just one.
    for (auto p : kPipes)
        out.push_back({{{DirectionVector(p.first), DirectionVector(p.second)}}, "slidingball/hint_" + pipeName(p)});
    return out;
}

}  // namespace

const std::vector<TilePaletteEntry>& TilePalette() {
    static const std::vector<TilePaletteEntry> palette = makePalette();
    return palette;
}

const std::vector<HintShapeEntry>& HintShapes() {
    static const std::vector<HintShapeEntry> shapes = makeHints();
    return shapes;
}

// Must keep the order of TilePalette, one record for each entry.
const std::vector<TileP>& TilePaletteRecords() {
    static const std::vector<TileP> records = [] {
        std::vector<TileP> r;
        for (const auto& e : TilePalette()) r.push_back(e.tile);
        return r;
    }();
    return records;
}

const std::vector<Vector3Array>& HintShapeRecords() {
    static const std::vector<Vector3Array> records = [] {
        std::vector<Vector3Array> r;
        for (const auto& e : HintShapes()) r.push_back(e.offsets);
        return r;
    }();
    return records;
}

}  // namespace RilvoBall
