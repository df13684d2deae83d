/*
 * Builds by hand the nodes a Board needs and stores them in its public fields, so the board can
 * run without a real game screen. Both the host-driven tests and the windowed pictures register
 * buildBoardScene as a scene or call it from one. It loads no level: the caller does that through
 * Board::instance once the scene is there.
 */
#pragma once
// A bare play scene for the board: a camera, a canvas, the palette registry, the header labels, the undo and redo
// buttons, three header star slots and a 600 x 600 board in the middle, as a game screen would lay them out.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "slidingball/board.h"
#include "slidingball/mono_utils.h"

namespace ballfx {

inline constexpr float kBoardSide = 600;

inline void buildBoardScene(engine::World& w) {
    using engine::ui::node;
    RilvoBall::MonoUtils::RegisterTemplates(w);
    auto* cam = engine::ui::mainCamera(w, engine::Color::hex("#1f2a44"));
    auto canvas = engine::ui::canvas(w, "Canvas", cam);
    w.createObject("MonoUtils")->addComponent<RilvoBall::MonoUtils>();
    node(canvas, "Backdrop").stretch().fill(engine::Color::hex("#1f2a44"));
    auto header = node(canvas, "Header").anchors({0, 1}, {1, 1}).pivot({0.5f, 1}).pos(0, -40).size(0, 200);
    // Labels start empty; their text comes from the board once a level is loaded.
    auto label = [&](const char* name, float x, float y = 0) {
        return node(header, name).anchor({0.5f, 0.5f}).pos(x, y).size(120, 60).text("", 40).text();
    };
    // The frame is 40 larger than the board, which leaves a rim of 20 on each side.
    auto area = node(canvas, "BoardArea").size(kBoardSide + 40, kBoardSide + 40).pos(0, -40).sliced("slidingball/board");
    // A pivot in the lower left corner makes local coordinates run from 0 to 600, with cell (0,0)
    // at the origin; the offset of -300 on both axes centres the board in its frame.
    auto boardNode = node(area, "Board").pivot({0, 0}).size(kBoardSide, kBoardSide).pos(-kBoardSide / 2, -kBoardSide / 2);
    auto* board = boardNode.add<RilvoBall::Board>();
    board->rt = boardNode.rect();
    board->currentMoveText = label("Moves", -240);
    board->targetMoveText = label("Target", -80);
    board->bestMoveText = label("Best", 80);
    board->worldNameText = label("World", 240);
    board->levelNameText = label("Level", 240, -60);
    for (int i = 0; i < 3; ++i) {
        node(header, "Slot" + std::to_string(i)).pos(-70 + 70.f * float(i), 70).size(56, 56).image("slidingball/star_slot");
        // Each star lies over its slot, at x -70, 0 and 70, and stays inactive until a collected
        // star lands there. The order of pushing is the slot index.
        auto star = node(header, "Star" + std::to_string(i)).pos(-70 + 70.f * float(i), 70).size(48, 48)
                        .image("slidingball/star").active(false);
        board->headerStarTransforms.push_back(star.go());
    }
    // The three regions stretch over the board and share its corner origin, so one cell position
    // is valid in each of them and they follow when a test resizes the board.
    auto stretched = [&](const char* name) { return node(boardNode, name).stretch().pivot({0, 0}).go(); };
    board->tilesRegion = stretched("Tiles");
    board->hintRegion = stretched("HintRegion");
    board->ballRegion = stretched("BallRegion");
    // Hangs from the canvas and not the board, as its stars travel from the tiles up to the
    // header. Sizes in it must be compared through the world scale.
    board->starFlyingRegion = node(canvas, "StarFlying").stretch().go();
    auto button = [&](const char* name, float x) {
        auto b = node(canvas, name).anchor({0.5f, 0}).pos(x, 140).size(200, 90).fill(engine::Color::hex("#3d8bd9"));
        return b.add<engine::Button>();
    };
    // Widths of 200 at -130 and 130 leave a gap of 60, so a tap on one button's centre can't hit
    // the other.
    board->undoButton = button("Undo", -130);
    board->redoButton = button("Redo", 130);
}

}  // namespace ballfx
