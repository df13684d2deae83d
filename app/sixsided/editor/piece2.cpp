/*
 * Lets the designer drag a tray piece and decides on release whether it lands or goes back. Each
 * drag step moves the piece and has TileRegion2::CheckMatch refill matches; the release reads that
 * list and starts one of two moves, which calls back by method name when it ends. Status runs from
 * Dragging through OnTween to OnBottom, and drag events are ignored unless it is Dragging.
 */
#include "sixsided/editor/piece2.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "sixsided/editor/make_level_controller.h"
#include "sixsided/editor/tile_region2.h"
#include "sixsided/mono_utils.h"

namespace HivoPuzzle {

void Piece2::Methods(engine::MethodTable<Piece2>& m) {
    // These names must equal the oncomplete strings in OnEndDrag, or the move ends without its
    // completion.
    m.add("CompleteMoveToBoard", &Piece2::CompleteMoveToBoard);
    m.add("CompleteMoveToBottom", &Piece2::CompleteMoveToBottom);
}

// Reads id and tiles, so both must be set before it runs; LoadPieces assigns id only after
// CreatePiece has returned.
void Piece2::Start() {
    MonoUtils* u = MonoUtils::instance.get();
    if (!u) return;
    const std::string& sprite = u->TileSpriteFor(id);
    for (auto& t : tiles)
        if (auto* image = t ? t->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
}

void Piece2::OnPointerDown(engine::PointerEventData& e) {
    startPosition = transform()->position();
    // Keeping the offset from the press stops the piece jumping to the pointer: piece at x 100,
    // pressed at 110, pointer now at 150 gives 140. Sharing z keeps its depth.
    pointerStart = {e.pressWorldPosition.x, e.pressWorldPosition.y, startPosition.z};
    if (MonoUtils* u = MonoUtils::instance.get(); u && u->dragRegion) gameObject()->setParent(u->dragRegion.get(), true);
    status = PieceStatus::Dragging;
    matches.clear();
}

void Piece2::OnDrag(engine::PointerEventData& e) {
    if (status != PieceStatus::Dragging) return;
    const engine::Vector3 pointer{e.worldPosition.x, e.worldPosition.y, pointerStart.z};
    transform()->setPosition(startPosition + (pointer - pointerStart));
    if (TileRegion2* region = TileRegion2::instance.get()) region->CheckMatch(*this);
}

void Piece2::OnEndDrag(engine::PointerEventData&) {
    if (status != PieceStatus::Dragging) return;
    if (!matches.empty() && matches.size() == tiles.size() && matches.front()) {
        engine::moveTo(gameObject(), {{"position", matches.front()->transform()->position()},
                                      {"speed", kLandSpeed},
                                      {"oncomplete", "CompleteMoveToBoard"}});
    } else {
        engine::scaleTo(gameObject(), {{"scale", engine::Vector3{kTrayScale, kTrayScale, kTrayScale}}, {"speed", kShrinkSpeed}});
        engine::moveTo(gameObject(), {{"position", startPosition}, {"speed", kReturnSpeed}, {"oncomplete", "CompleteMoveToBottom"}});
    }
    status = PieceStatus::OnTween;
}

void Piece2::CompleteMoveToBottom() {
    status = PieceStatus::OnBottom;
    if (MonoUtils* u = MonoUtils::instance.get(); u && u->pieceRegion) gameObject()->setParent(u->pieceRegion.get(), true);
}

void Piece2::CompleteMoveToBoard() {
    // In the maker the target is the tray.
    CompleteMoveToBottom();
    // matches follows the order of the shape's cells, so its first entry becomes the new tray
    // cell. This must be stored before AdjustPieces is called.
    if (!matches.empty()) {
        boardPositions.clear();
        for (auto& m : matches)
            if (m) boardPositions.push_back(m->position);
    }
    if (MakeLevelController* maker = MakeLevelController::instance.get()) maker->AdjustPieces();
}

}  // namespace HivoPuzzle
