/*
 * Turns pointer events on a tile into either a one-cell slide or a return home. OnBeginDrag opens
 * the gesture, OnDrag moves the tile and may start the slide, and OnEndDrag settles whatever is
 * still open. The slide's tween calls OnTileMoveComplete by name, which raises the event with the
 * target cell. Nothing here writes position, so home stays the old cell until a listener or other
 * owner changes it.
 */
#include "slidingball/tile.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "services/sound.h"
#include "slidingball/board.h"
#include "slidingball/mono_utils.h"
#include "slidingball/slide_rules.h"

namespace RilvoBall {

namespace {

engine::Vector3 toVector(Cell c) { return {float(c.x), float(c.y), 0}; }

}  // namespace

engine::Vector3 Tile::GetLocalPosition(Cell cell) const {
    // The half cell moves the point from corner to centre: at width 100, cell (2, 0) is at (250,
    // 50).
    return {(float(cell.x) + 0.5f) * width, (float(cell.y) + 0.5f) * width, 0};
}

bool Tile::CanMove(Cell step) const {
    if (!p || p->type != TileType::Normal) return false;
    if (Board* board = Board::instance.get()) return board->CanMove(this, step);
    // The reference holds a plain component, so a component that does not implement the rules
    // gives null here and the move is refused.
    auto* rules = dynamic_cast<TileSlideRules*>(slideRules.get());
    return rules && rules->CanMove(this, step);
}

void Tile::Awake() {
    if (!image) image = getComponent<engine::Image>();
}

void Tile::Start() {
    if (auto* rt = engine::RectTransform::of(gameObject())) rt->setSizeDelta({width - 2.5f, width - 2.5f});
    UpdateUI();
}

void Tile::UpdateUI() {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!image || !p || !utils) return;
    std::string sprite = utils->TileSprite(*p);
    if (!sprite.empty()) image->setSprite(sprite);
}

// Converts the pointer to the parent's space, the one localPosition uses, so drag distances
// compare directly with cell widths. Without a parent, world space is used.
engine::Vector3 Tile::pointerLocal(const engine::PointerEventData& e) const {
    engine::Transform* frame = transform()->parent();
    engine::Vector3 world{e.worldPosition.x, e.worldPosition.y, 0};
    return frame ? frame->inverseTransformPoint(world) : world;
}

void Tile::OnBeginDrag(engine::PointerEventData& e) {
    Board* board = Board::instance.get();
    // A refused drag leaves isDragging unset, so the later events of that gesture do nothing.
    if (board && (board->IsComplete() || board->SlideInFlight())) return;
    if (sliding_) return;
    if (board) board->HideHintForDrag();
    else if (auto* rules = dynamic_cast<TileSlideRules*>(slideRules.get())) rules->HideHintForDrag();
    isDragging = true;
    dragStartTime = engine::Time::time();
    dragStartPoint = pointerLocal(e);
}

void Tile::OnDrag(engine::PointerEventData& e) {
    if (!isDragging) return;
    // Measured from the start of the drag, not from the last event, so the tile is placed afresh
    // from home each time and no error builds up.
    engine::Vector3 d = pointerLocal(e) - dragStartPoint;
    DragStep step = ClassifyDrag(d.x, d.y);
    dragDirection = DirectionVector(step.direction);
    // The direction is stored even when blocked, and the release tests it again; the tile
    // meanwhile stays where it was.
    if (!CanMove(dragDirection)) return;
    // A snap-back tween may still be running and would pull against the finger.
    engine::stopTweens(gameObject(), engine::TweenKind::Move);
    transform()->setLocalPosition(localPosition() + toVector(dragDirection) * step.amount);
    if (DragCompletesSlide(step.amount, width)) startSlide();
}

void Tile::OnEndDrag(engine::PointerEventData& e) {
    if (!isDragging) return;
    isDragging = false;
    float distance = (transform()->localPosition() - localPosition()).length();
    float elapsed = engine::Time::time() - dragStartTime;
    // A press the event system cut off is no release: the tile goes home.
    if (!e.cancelled && ClassifyRelease(distance, elapsed, CanMove(dragDirection)) == DragRelease::Slide)
        startSlide();
    else
        sendHome(kSnapBackTime);
}

void Tile::startSlide() {
    // Ends the gesture early: further drag events and the release are ignored. At width 100 this
    // happens once the pull exceeds 20 units.
    isDragging = false;
    sliding_ = true;
    slideTarget_ = position + dragDirection;
    engine::moveTo(gameObject(), engine::TweenArgs()
                                     .set("position", GetLocalPosition(slideTarget_))
                                     .set("islocal", true)
                                     .set("time", kSlideTime)
                                     .set("oncomplete", "OnTileMoveComplete"));
    Sound::PlayEffect(SoundType::Slide, 1.f);
}

// Has no completion callback and leaves sliding_ alone, so a new drag may begin while the tile is
// returning.
void Tile::sendHome(float time) {
    engine::moveTo(gameObject(),
                   engine::TweenArgs().set("position", localPosition()).set("islocal", true).set("time", time));
}

void Tile::OnTileMoveComplete() {
    if (!sliding_) return;
    // Cleared before the event, so listeners see a tile at rest and a repeated call raises
    // nothing.
    sliding_ = false;
    onTileMoveComplete.raise(this, slideTarget_);
}

bool CanSlide(const TileMap& tiles, int size, const Tile* tile, Cell step) {
    if (!tile || !tile->p) return false;
    auto occupied = [&](Cell c) {
        if (auto it = tiles.find({c.x, c.y}); it != tiles.end() && it->second) return true;
        // A slide already heading there holds the cell.
        for (const auto& [at, other] : tiles)
            if (other && other.get() != tile && other->IsSliding() && other->slideTarget() == c) return true;
        return false;
    };
    return RilvoBall::CanMove(tile->p->type, tile->position, step, size, occupied);
}

}  // namespace RilvoBall
