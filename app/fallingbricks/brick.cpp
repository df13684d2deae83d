/*
 * Steps a brick's cells across the field. Update runs SubStep, which lowers the brick while the
 * way down is free, otherwise waits out a lock delay, and then handles sideways input. A brick
 * under control ends in ShowStopHighlight and onStopped; one set going by CheckAndFall ends in
 * StopFalling, which reports to the controller. The vectors parts and offsets_ run in parallel,
 * and the corners derived from offsets_ feed the floor and wall tests, so UpdateCorner has to
 * follow a change of cells.
 */
#include "fallingbricks/brick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "fallingbricks/main_controller.h"
#include "services/sound.h"

namespace Drobix {

namespace {

MainController* controller() { return MainController::instance.get(); }

void setAlpha(engine::Image* image, const engine::Sprite* sprite, float alpha) {
    if (!image) return;
    image->setSprite(sprite);
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}

}  // namespace

void Brick::Methods(engine::MethodTable<Brick>& m) { m.routine("ShowStopHighlight", &Brick::ShowStopHighlight); }

double Brick::FrameNow() {
    engine::World* w = engine::World::current();
    return w ? w->time().unscaledTime : 0.0;
}

// normalSpeed has to be set before this runs, since speed is taken from it here; at 0, Update
// leaves the brick still.
void Brick::Start() {
    lastFallTime = kLongAgo;
    lastMoveTime = kLongAgo;
    falling = false;
    speed = normalSpeed;
}

void Brick::Update() {
    MainController* mc = controller();
    if (!mc || !mc->IsPlaying() || isShadow) return;
    // Previews, the level brick and landed bricks at rest have no speed: nothing to step.
    if ((!movable && !falling) || !(speed > 0)) return;
    const float dt = engine::Time::deltaTime();
    // The guard above keeps speed positive for this division. A frame of 0.0167 s at speed 0.005
    // gives 3 sub-steps, a frame shorter than speed still gives 1, and kMaxSubSteps caps a long
    // one.
    const int n = std::clamp(int(std::floor(dt / speed)), 1, kMaxSubSteps);
    const double now = FrameNow();
    for (int i = 0; i < n; ++i)
        if (!SubStep(now)) return;
}

bool Brick::SubStep(double now) {
    if (!movable && !falling) return true;
    MainController* mc = controller();
    if (!mc) return false;
    if (LowestRow() > 0 && mc->CanMove(this, {0, -1})) {
        if (now - lastFallTime > speed) {
            MoveDown();
            lastFallTime = now;
        }
    } else {
        // The wait counts from lastMoveTime, which side steps, turns and falls all restart, so a
        // grounded brick under control can still be slid for kLockDelay after its last move.
        const double wait = falling ? kFallingLockDelay : kLockDelay;
        if (now - lastMoveTime > wait) {
            mc->holdable = false;
            if (falling)
                StopFalling();
            else
                startRoutine(ShowStopHighlight());
            // Ends the frame's sub-steps, so the landing is not started again within the same
            // frame.
            return false;
        }
    }
    if (!movable) return true;
    // A fresh press steps at once, the second step needs more than 0.2 s and later ones more than
    // 0.1 s each. The column test keeps the leftmost cell inside the wall.
    if ((movingLeft || tapLeft_) && (firstLeftStep || now - lastLeftTime > leftSpeed) &&
        brickPos.x + botLeft.x > 0 && mc->CanMove(this, {-1, 0})) {
        // leftSpeed is picked before firstLeftStep changes, because it depends on whether this is
        // the first step.
        leftSpeed = firstLeftStep ? kFirstSideRepeat : kSideRepeat;
        firstLeftStep = !movingLeft;  // after a tap the next press starts afresh
        MoveLeft();
        lastLeftTime = now;
    }
    if ((movingRight || tapRight_) && (firstRightStep || now - lastRightTime > rightSpeed) &&
        brickPos.x + topRight.x < Rules::NUM_COL - 1 && mc->CanMove(this, {1, 0})) {
        rightSpeed = firstRightStep ? kFirstSideRepeat : kSideRepeat;
        firstRightStep = !movingRight;
        MoveRight();
        lastRightTime = now;
    }
    // A tap lasts one sub-step: if a wall or a cell blocked it, it is dropped, not carried out
    // later.
    tapLeft_ = tapRight_ = false;
    return true;
}

engine::GameObject* Brick::MakePart(Cell offset, const engine::Sprite* sprite, float alpha, bool frame) {
    if (!partPrefab || !partRegion) return nullptr;
    engine::GameObject* go = partPrefab(partRegion.get());
    if (!go) return nullptr;
    go->transform()->setLocalScale({1, 1, 1});
    BrickPart* part = go->getComponent<BrickPart>();
    if (!part) part = go->addComponent<BrickPart>();
    setAlpha(part->image.get(), sprite, alpha);
    if (part->frame) part->frame->setActive(frame);
    part->pos = offset;
    // Both vectors grow before PlacePart is called, because it looks the cell up by the same index
    // in each.
    parts.emplace_back(part);
    offsets_.push_back(offset);
    PlacePart(parts.size() - 1);
    return go;
}

void Brick::PlacePart(size_t i) {
    BrickPart* part = parts[i].get();
    if (!part) return;
    part->pos = offsets_[i];
    if (auto* rt = engine::RectTransform::of(part->gameObject()))
        rt->setAnchoredPosition({float(offsets_[i].x * BRICK_SIZE), float(offsets_[i].y * BRICK_SIZE)});
}

void Brick::SetOffset(size_t i, Cell offset) {
    if (i >= offsets_.size()) return;
    offsets_[i] = offset;
    PlacePart(i);
}

const engine::Sprite* Brick::RestSprite() const {
    return brickType >= 0 && brickType < int(sprites.size()) ? sprites[size_t(brickType)] : nullptr;
}

void Brick::SpawnBrick(int type, bool shadow) {
    if (!Rules::IsShapeType(type)) return;
    brickType = type;
    isShadow = shadow;
    const engine::Sprite* sprite = shadow ? sprites[Rules::kHighlightSprite] : RestSprite();
    for (Cell c : Rules::BrickPositions()[size_t(type)]) MakePart(c, sprite, shadow ? 0.2f : 1.f, !shadow);
    UpdateCorner();
}

void Brick::SpawnStaticBrick(const std::vector<Cell>& positions, int type) {
    brickType = type;
    for (Cell c : positions) {
        engine::GameObject* go = MakePart(c, RestSprite(), 1.f, false);
        (void)go;
    }
    UpdateCorner();
}

void Brick::MoveLeft() {
    Sound::PlayEffect(SoundType::Move);
    lastMoveTime = FrameNow();
    brickPos.x -= 1;
    UpdateBrickPos();
}

void Brick::MoveRight() {
    Sound::PlayEffect(SoundType::Move);
    lastMoveTime = FrameNow();
    brickPos.x += 1;
    UpdateBrickPos();
}

void Brick::MoveDown() {
    lastMoveTime = FrameNow();
    brickPos.y -= 1;
    UpdateBrickPos();
}

void Brick::Rotate() {
    MainController* mc = controller();
    // The level brick (type 8) has no rotation point; it is never movable anyway.
    if (!movable || !mc || !Rules::IsShapeType(brickType) || !mc->CanRotate(this)) return;
    Sound::PlayEffect(SoundType::Rotate);
    lastMoveTime = FrameNow();
    // ApplyTurn may also move brickPos off a wall, or put everything back, hence the cells, the
    // corners and the brick's position are all refreshed below.
    Rules::ApplyTurn(std::span<Cell>(offsets_), brickPos, brickType,
                     [&](int x, int y) { return mc->FindPart({x, y}, this); });
    for (size_t i = 0; i < offsets_.size(); ++i) PlacePart(i);
    UpdateCorner();
    UpdateBrickPos();
}

void Brick::MoveFlash() {
    if (dropping) return;
    dropping = true;
    Sound::PlayEffect(SoundType::FastMove);
    speed = kFlashSpeed;
}

bool Brick::CheckAndFall() {
    MainController* mc = controller();
    if (falling || LowestRow() <= 0 || !mc || !mc->CanMove(this, {0, -1})) return false;
    // This flag lets SubStep move a brick that is no longer movable, and selects the shorter
    // kFallingLockDelay.
    falling = true;
    speed = kFallSpeed;
    return true;
}

void Brick::RemovePart(int row) {
    std::vector<size_t> hit;
    for (size_t i = 0; i < offsets_.size(); ++i)
        if (offsets_[i].y + brickPos.y == row) hit.push_back(i);
    if (hit.empty()) return;
    // Indices are erased from the highest down so that those still to come stay valid: with hits 1
    // and 3, removing 3 leaves 1 in place.
    for (auto it = hit.rbegin(); it != hit.rend(); ++it) {
        const size_t i = *it;
        if (BrickPart* part = parts[i].get()) {
            // The effect is placed before the part is destroyed, while its position can still be
            // read.
            engine::GameObject* shown = part->image ? part->image->gameObject() : part->gameObject();
            ShowDestroyEffect(shown->transform()->position());
            engine::destroy(part->gameObject());
        }
        parts.erase(parts.begin() + std::ptrdiff_t(i));
        offsets_.erase(offsets_.begin() + std::ptrdiff_t(i));
    }
    if (parts.empty())
        if (MainController* mc = controller()) mc->RemoveBrick(this);
}

void Brick::DestroyAllPart() {
    for (size_t i = parts.size(); i-- > 0;)
        if (BrickPart* part = parts[i].get()) engine::destroy(part->gameObject());
    parts.clear();
    offsets_.clear();
}

void Brick::ShowDestroyEffect(engine::Vector3 worldPoint) {
    engine::GameObject* parent = gameObject()->parent();
    if (!destroyPartPrefab || !parent) return;
    // The effect hangs under the brick's parent, not the brick, which is itself handed over for
    // removal once its last cell goes.
    engine::GameObject* fx = destroyPartPrefab(parent);
    if (!fx) return;
    fx->transform()->setLocalScale({1, 1, 1});
    if (auto* img = fx->getComponent<engine::Image>()) img->setSprite(RestSprite());
    fx->transform()->setPosition(worldPoint);
}

engine::Routine Brick::ShowStopHighlight() {
    // Control ends before the wait, so Update leaves the brick alone while the highlight shows.
    movable = false;
    if (!gameObject()->activeInHierarchy()) co_return;
    for (auto& p : parts)
        if (p) setAlpha(p->image.get(), sprites[Rules::kHighlightSprite], 0.6f);
    co_await engine::WaitSeconds{kHighlightSeconds};
    // Parts may have gone during the wait, so each reference is tested again.
    for (auto& p : parts)
        if (p) setAlpha(p->image.get(), RestSprite(), 1.f);
    onStopped.raise();
}

void Brick::UpdateCorner() {
    // An empty brick keeps its corners: nothing asks where it is.
    if (offsets_.empty()) return;
    const Rules::Corners k = Rules::CornersOf(offsets_);
    botLeft = k.botLeft;
    topRight = k.topRight;
}

void Brick::UpdateAnchoredPos() {
    if (auto* rt = engine::RectTransform::of(gameObject()))
        rt->setAnchoredPosition({float(brickPos.x * BRICK_SIZE), float(brickPos.y * BRICK_SIZE)});
}

void Brick::UpdateBrickPos() {
    UpdateAnchoredPos();
    // A brick set going by CheckAndFall does not ask for a new landing shadow.
    if (!falling)
        if (MainController* mc = controller()) mc->UpdateShadow();
}

void Brick::StopFalling() {
    // The flag is cleared first, so the controller finds the brick at rest when it is told.
    falling = false;
    if (MainController* mc = controller()) mc->OnBrickStoppedFall();
}

}  // namespace Drobix
