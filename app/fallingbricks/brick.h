#pragma once
// Brick: one group of cells on the falling-bricks field. The same component is the brick under the player's
// control, a landed brick, the level brick (a challenge's or a restored game's cells), the landing shadow and
// the previews. A moving brick falls and steps on its own timers and asks MainController::instance whether it
// may go somewhere; the rules themselves are in brick_rules.h.
//
// Its timers read the frame clock (FrameNow: the world's unscaled time, sampled once per frame), so a run
// is the same at any wall-clock time and "now" is one value across a frame's sub-steps.
#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "fallingbricks/brick_part.h"
#include "fallingbricks/brick_rules.h"

namespace Drobix {

class Brick : public engine::Component {
public:
    using Cell = Rules::Cell;

    static constexpr int BRICK_SIZE = 40;
    static constexpr int BORDER_SIZE = 2;
    // Sub-steps of one frame at most, whatever the speed.
    static constexpr int kMaxSubSteps = 64;
    // The timers of a new brick: long enough ago that its first frame falls (or locks).
    static constexpr double kLongAgo = -1e9;
    static constexpr double kLockDelay = 0.5;
    static constexpr double kFallingLockDelay = 0.05;
    static constexpr float kFirstSideRepeat = 0.2f;
    static constexpr float kSideRepeat = 0.1f;
    static constexpr float kFastFactor = 0.05f;
    static constexpr float kFlashSpeed = 0.0005f;
    static constexpr float kFallSpeed = 0.005f;
    static constexpr float kHighlightSeconds = 0.2f;

    static void Methods(engine::MethodTable<Brick>& m);

    // Sprite by index: the cell of each type 0 to 6, the highlight and shadow at 7, the level cell at 8.
    std::array<const engine::Sprite*, 9> sprites{};
    Cell brickPos;
    float speed = 0;
    float normalSpeed = 0;
    float leftSpeed = 0;
    float rightSpeed = 0;
    // Makes one cell object under the given parent (the cell template).
    engine::GameObject* (*partPrefab)(engine::GameObject* parent) = nullptr;
    // Makes the effect of a removed cell under the given parent.
    engine::GameObject* (*destroyPartPrefab)(engine::GameObject* parent) = nullptr;
    engine::Ref<engine::GameObject> partRegion;
    engine::Event<> onStopped;
    double lastFallTime = kLongAgo;
    double lastMoveTime = kLongAgo;
    double lastLeftTime = kLongAgo;
    double lastRightTime = kLongAgo;
    int brickType = 0;
    bool movable = true;
    bool falling = false;
    bool movingLeft = false;
    bool movingRight = false;
    bool firstLeftStep = true;
    bool firstRightStep = true;
    std::vector<engine::Ref<BrickPart>> parts;
    Cell botLeft;
    Cell topRight;
    bool isShadow = false;
    bool dropping = false;

    void Start() override;
    void Update() override;

    void SpawnBrick(int type, bool shadow);
    void SpawnStaticBrick(const std::vector<Cell>& positions, int type);
    void MoveLeft();
    void MoveRight();
    void MoveDown();
    void Rotate();
    void StartMoveLeft() { movingLeft = true; }
    // A press let go before its first step (a quick tap: press and release in one frame) still steps once.
    void StopMoveLeft() {
        tapLeft_ = tapLeft_ || (movingLeft && firstLeftStep);
        movingLeft = false;
        firstLeftStep = true;
    }
    void StartMoveRight() { movingRight = true; }
    void StopMoveRight() {
        tapRight_ = tapRight_ || (movingRight && firstRightStep);
        movingRight = false;
        firstRightStep = true;
    }
    void StartMoveFast() { speed = normalSpeed * kFastFactor; }
    void StopMoveFast() { speed = normalSpeed; }
    // The hard drop, once per brick.
    void MoveFlash();
    // A landed brick left hanging starts to fall as a whole; false when it cannot.
    bool CheckAndFall();
    void RemovePart(int row);
    void DestroyAllPart();
    void ShowDestroyEffect(engine::Vector3 worldPoint);
    // The landing: not movable at once, the highlight for a moment, then onStopped (not when inactive).
    engine::Routine ShowStopHighlight();
    void UpdateCorner();
    void UpdateAnchoredPos();
    void UpdateBrickPos();
    void UpdateBorder() {}
    std::array<float, 2> GetCenter() const { return Rules::CenterPoint(brickType); }

    // Every cell's offset, index = part index.
    const std::vector<Cell>& Offsets() const { return offsets_; }
    // Sets cell i's offset and places its object.
    void SetOffset(size_t i, Cell offset);
    int LowestRow() const { return brickPos.y + botLeft.y; }
    int TopRow() const { return brickPos.y + topRight.y; }
    // The sprite a cell of this brick shows at rest.
    const engine::Sprite* RestSprite() const;

    // The clock the brick timers compare: the world's unscaled time at this frame.
    static double FrameNow();

private:
    bool SubStep(double now);
    engine::GameObject* MakePart(Cell offset, const engine::Sprite* sprite, float alpha, bool frame);
    void PlacePart(size_t i);
    void StopFalling();

    std::vector<Cell> offsets_;
    bool tapLeft_ = false;
    bool tapRight_ = false;
};

}  // namespace Drobix
