/*
 * Runs a piece through its states: a press lifts it, drag steps move it and have the board region
 * test the fit, and the release starts a tween to the board or the tray. The status field gates
 * each step, so input that arrives in the wrong state is dropped. While a tween runs the status is
 * OnTween, and the completion method named in the tween sets the resting status and parent. The
 * cells in boardPositions are shared with the region, which must be told to uncover them before
 * the list is cleared.
 */
#include "sixsided/piece.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/sound.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/main_controller.h"
#include "sixsided/mono_utils.h"
#include "sixsided/pooler.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/tile_region.h"
#include "sixsided/world_catalog.h"

namespace HivoPuzzle {

namespace {

// The pool is the Pooler on the main controller's object; without a controller there is none, and
// highlighting is skipped.
Pooler* highlightPool() {
    MainController* c = MainController::instance.get();
    return c ? c->getComponent<Pooler>() : nullptr;
}

// Takes a pointer to member, so one null check of the instance serves each container the piece
// uses.
engine::GameObject* container(engine::Ref<engine::GameObject> MonoUtils::*field) {
    MonoUtils* u = MonoUtils::instance.get();
    return u ? (u->*field).get() : nullptr;
}

engine::Vector3 trayScale() { return {WorldCatalog::TRAY_SCALE, WorldCatalog::TRAY_SCALE, WorldCatalog::TRAY_SCALE}; }

}  // namespace

// The moves below name their completions by these strings in "oncomplete", so a renamed method
// needs its string changed in both places.
void Piece::Methods(engine::MethodTable<Piece>& m) {
    m.add("CompleteMoveToBoard", &Piece::CompleteMoveToBoard);
    m.add("CompleteMoveToBottom", &Piece::CompleteMoveToBottom);
    m.add("CompleteMoveToBottom_EndDrag", &Piece::CompleteMoveToBottom_EndDrag);
}

void Piece::Start() {
    if (MonoUtils* u = MonoUtils::instance.get()) {
        const std::string& sprite = u->TileSpriteFor(id);
        for (auto& t : tiles)
            if (auto* image = t ? t->getComponent<engine::Image>() : nullptr) image->setSprite(sprite);
    }
    UpdatePiece();
}

// Stops at the shorter list, so with no boardPositions the tiles keep their earlier values.
void Piece::UpdateTileBoardPosition() {
    for (size_t i = 0; i < tiles.size() && i < boardPositions.size(); ++i)
        if (Tile* t = tiles[i].get()) t->boardPosition = boardPositions[i];
}

void Piece::UpdatePiece() {
    if (engine::GameObject* s = shadows.get()) s->setActive(status == PieceStatus::OnBottom);
}

void Piece::FadeIn() {
    for (auto& t : tiles) {
        if (!t) continue;
        // The fade has to stop before the alpha is set, or its next step would lower the alpha
        // again.
        engine::stopTweens(t->gameObject(), engine::TweenKind::Color);
        if (auto* image = t->getComponent<engine::Image>()) {
            engine::Color c = image->color();
            c.a = 1;
            image->setColor(c);
        }
    }
}

void Piece::HighlightMatchColor() {
    Pooler* pool = highlightPool();
    engine::GameObject* parent = container(&MonoUtils::highlightsTransform);
    if (!pool || !parent) return;
    for (auto& t : matches) {
        if (!t) continue;
        engine::GameObject* marker = pool->GetPooledObject();
        // Without a marker now there will be none for the remaining cells either.
        if (!marker) return;
        marker->setParent(parent, false);
        marker->transform()->setLocalScale({1, 1, 1});
        // Set after the parenting, in world space, so the marker lies on the cell whatever frame
        // the parent has.
        marker->transform()->setPosition(t->transform()->position());
    }
}

void Piece::ResetMatchColor() {
    Pooler* pool = highlightPool();
    engine::GameObject* parent = container(&MonoUtils::highlightsTransform);
    if (!pool || !parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* marker = parent->child(i);
        // Pushed markers stay children of this parent, inactive. Skipping them keeps a marker from
        // entering the stack twice and later being handed out for two cells at once.
        if (marker->activeSelf()) pool->Push(marker);
    }
}

void Piece::OnPointerDown(engine::PointerEventData& e) {
    engine::logDebug("OnPointerDown 1");
    // A piece that is gliding or already held ignores the press.
    if ((status != PieceStatus::OnBoard && status != PieceStatus::OnBottom) || !PuzzleState::isPlaying) return;
    TileRegion* region = TileRegion::instance.get();
    engine::Transform* t = transform();
    startPosition = t->position();
    // Takes the piece's own z, so the pointer difference computed in OnDrag is 0 in z and the
    // piece keeps its depth.
    pointerStart = {e.pressWorldPosition.x, e.pressWorldPosition.y, startPosition.z};
    float lowest = std::numeric_limits<float>::max();
    for (auto& tile : tiles)
        if (tile) lowest = std::min(lowest, tile->transform()->position().y);
    if (tiles.empty()) lowest = startPosition.y;
    // Raises the lowest tile centre to kLift above the touch. With the touch at y 2, the lowest
    // centre at 1.5 and kLift 1.3 the offset is 2 + 1.3 - 1.5 = 1.8, which takes that centre to
    // 3.3, growth by the scale tween not counted.
    liftOffset = {0, pointerStart.y + kLift - lowest, 0};
    engine::logDebug("OnPointerDown 2");
    engine::scaleTo(gameObject(), {{"scale", 1.f}, {"time", kLiftSeconds}});
    engine::moveTo(gameObject(), {{"position", startPosition + liftOffset}, {"time", kLiftSeconds}});
    if (engine::GameObject* drag = container(&MonoUtils::dragRegion)) gameObject()->setParent(drag, true);
    // Must come before boardPositions is cleared below, since ClearCovers reads the cells to free
    // from it. Freed cells also let the piece be dropped back where it was.
    if (status == PieceStatus::OnBoard && region) region->ClearCovers(*this);
    engine::logDebug("OnPointerDown 3");
    status = PieceStatus::Dragging;
    // Emptied so that a tap without a drag step finds no matches at release and sends the piece to
    // the tray.
    matches.clear();
    boardPositions.clear();
    UpdatePiece();
    Sound::PlayEffect(SoundType::Select, 1.f);
    engine::logDebug("OnPointerDown 4");
}

void Piece::OnDrag(engine::PointerEventData& e) {
    if (status != PieceStatus::Dragging) return;
    // The finger leads from the first step: the lift's glide would pull the piece back under it.
    engine::stopTweens(gameObject(), engine::TweenKind::Move);
    const engine::Vector3 pointer{e.worldPosition.x, e.worldPosition.y, pointerStart.z};
    // Computed from the press values each time, not added to the last position, so steps don't
    // accumulate error. A pointer moved by (1, 0) puts the piece at startPosition + liftOffset +
    // (1, 0).
    transform()->setPosition((pointer - pointerStart) + startPosition + liftOffset);
    // Runs after the move, because the fit test reads the centre tile's current position.
    if (TileRegion* region = TileRegion::instance.get()) region->CheckMatch(*this);
}

void Piece::OnEndDrag(engine::PointerEventData&) {
    if (status != PieceStatus::Dragging) return;
    TileRegion* region = TileRegion::instance.get();
    // Relies on the result of the last drag step; the fit is not tested again here. Each tile
    // needs a match, so 3 matches for a piece of 4 tiles send it back.
    const bool fits = region && !tiles.empty() && matches.size() == tiles.size() && matches.front();
    if (fits) {
        Sound::PlayEffect(SoundType::OnBoard, 1.f);
        // The cells are this piece's from now on, so no other piece can take them while it glides there.
        region->CoverMatches(*this);
        engine::moveTo(gameObject(), {{"position", matches.front()->transform()->position()},
                                      {"speed", kLandSpeed},
                                      {"oncomplete", "CompleteMoveToBoard"}});
    } else {
        // Only the way back shrinks the piece; on the board it keeps full size.
        engine::scaleTo(gameObject(), {{"scale", trayScale()}, {"speed", kShrinkSpeed}});
        engine::Vector3 home = bottomBackground ? bottomBackground->transform()->position() : startPosition;
        engine::moveTo(gameObject(),
                       {{"position", home}, {"speed", kReturnSpeed}, {"oncomplete", "CompleteMoveToBottom_EndDrag"}});
    }
    // Blocks presses until the completion method sets a resting status.
    status = PieceStatus::OnTween;
    ResetMatchColor();
}

void Piece::CompleteMoveToBoard() {
    // Comes before CheckGameComplete, which holds back completion while a piece with board cells
    // is not yet OnBoard.
    status = PieceStatus::OnBoard;
    if (engine::GameObject* placed = container(&MonoUtils::piecesTransform)) gameObject()->setParent(placed, true);
    // The cells were covered at the drop (boardPositions with them).
    UpdateTileBoardPosition();
    if (TileRegion* region = TileRegion::instance.get()) region->CheckGameComplete();
    UpdatePiece();
    LevelStatePrefs::IncreasePlayCount(PuzzleState::currentWorld, PuzzleState::currentLevel);
}

void Piece::CompleteMoveToBottom() {
    status = PieceStatus::OnBottom;
    if (engine::GameObject* tray = container(&MonoUtils::piecesBottomTransform)) gameObject()->setParent(tray, true);
    UpdatePiece();
    // Tiles faded out by a completed level become visible again when the replayed piece arrives.
    FadeIn();
}

void Piece::CompleteMoveToBottom_EndDrag() {
    CompleteMoveToBottom();
    Sound::PlayEffect(SoundType::OnBottom, 1.f);
}

void Piece::MoveToBottom() {
    if (status != PieceStatus::OnBoard) return;
    if (engine::GameObject* drag = container(&MonoUtils::dragRegion)) gameObject()->setParent(drag, true);
    // Frees the cells while boardPositions still lists them; the reverse order would leave them
    // covered with no piece on them.
    if (TileRegion* region = TileRegion::instance.get()) region->ClearCovers(*this);
    boardPositions.clear();
    engine::scaleTo(gameObject(), {{"scale", trayScale()}, {"speed", kShrinkSpeed}});
    engine::Vector3 home = bottomBackground ? bottomBackground->transform()->position() : transform()->position();
    engine::moveTo(gameObject(), {{"position", home}, {"speed", kReplaySpeed}, {"oncomplete", "CompleteMoveToBottom"}});
    status = PieceStatus::OnTween;
}

}  // namespace HivoPuzzle
