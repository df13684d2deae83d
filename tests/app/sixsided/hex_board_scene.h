#pragma once
// A test scene holding only the six-sided board region: camera, canvas, the region's objects, and the level
// loaded into it. Pieces are moved and dropped as the game's landing does (fit test, covers, completion).
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/mono_utils.h"
#include "sixsided/piece.h"
#include "sixsided/tile.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle::testing {

struct HexBoardScene {
    engine::TestHost host;
    BoardRegionObjects objects;
    std::vector<int> completions;  // every onComplete call's tile count

    HexBoardScene() {
        host.registerScene(3, "HexBoardTest", [this](engine::World& w) {
            HexTemplates::Register(w);
            engine::Camera* camera = engine::ui::mainCamera(w, engine::Color::hex("#1e1a36"));
            auto canvas = engine::ui::canvas(w, "Canvas", camera);
            objects = BuildBoardRegion(canvas);
            objects.board.pos(0, 200);
            objects.tray.pos(0, -350);
            objects.region->onComplete = [this](int n) { completions.push_back(n); };
        });
        host.loadScene(3);
    }

    TileRegion& region() { return *objects.region; }
    MonoUtils& utils() { return *objects.utils; }

    bool Load(const std::string& positions, const std::string& pieces, LevelPrefs record = {}) {
        region().levelPrefs = std::move(record);
        return region().Load({positions, pieces});
    }

    // Holds the piece (as a drag does, in the drag region at full size) with its centre tile at a board point.
    void HoldAt(Piece& piece, LocalPoint board) {
        piece.gameObject()->setParent(utils().dragRegion.get());
        piece.transform()->setLocalScale({1, 1, 1});
        const engine::Vector3 world =
            utils().backgroundTilesTransform->transform()->transformPoint({board.x, board.y, 0});
        piece.transform()->setPosition(world);
    }

    // A drop as the game lands it: the fit test where it is held; when it fits, the cells are covered, the piece
    // lies on the board and completion is checked. Answers the fit.
    bool Drop(Piece& piece, LocalPoint board) {
        HoldAt(piece, board);
        if (!region().CheckMatch(piece)) return false;
        region().CoverMatches(piece);
        piece.gameObject()->setParent(utils().piecesTransform.get());
        piece.status = PieceStatus::OnBoard;
        region().CheckGameComplete();
        return true;
    }
    bool DropOn(Piece& piece, Cell c) { return Drop(piece, BoardToLocal(c)); }

    // Every piece that must be placed, on its own place.
    void Solve() {
        for (auto& p : region().pieces)
            if (p && !p->isExtra) DropOn(*p, p->center);
    }
};

}  // namespace HivoPuzzle::testing
