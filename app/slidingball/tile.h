#pragma once
// A tile of the sliding-tile board. It follows a drag along one axis toward a free neighbour and turns it into a
// one-cell slide when pulled a fifth of a cell or released fast; every other release sends it home. A slide's
// target cell is fixed when it starts, and the board hears of it when the slide's tween ends.
#include <map>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "slidingball/level.h"

namespace RilvoBall {

class Tile;

// What a tile asks about slides when no board is in the scene: the level editor.
class TileSlideRules {
public:
    virtual ~TileSlideRules() = default;
    virtual bool CanMove(const Tile* tile, Cell step) const = 0;
    // A drag begins.
    virtual void HideHintForDrag() {}
};

class Tile : public engine::Component,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler {
public:
    static constexpr float kSlideTime = 0.03f;
    static constexpr float kSnapBackTime = 0.02f;

    static void Methods(engine::MethodTable<Tile>& m) { m.add("OnTileMoveComplete", &Tile::OnTileMoveComplete); }

    // The editor's rules, asked when there is no board; a component implementing TileSlideRules.
    static inline engine::Ref<engine::Component> slideRules;

    TileP* p = nullptr;  // the record, shared with the board's level
    float width = 100;   // cell width in the board's local units
    Cell position;       // the tile's cell
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> star;
    // Raised when a slide has finished, with the cell it went to.
    engine::Event<Tile*, Cell> onTileMoveComplete;

    Cell dragDirection;
    bool isDragging = false;
    engine::Vector3 dragStartPoint;  // the pointer in the board's local space when the drag began
    float dragStartTime = 0;

    // The local point of a cell's centre; cell (0, 0) is at the bottom left.
    engine::Vector3 GetLocalPosition(Cell cell) const;
    engine::Vector3 localPosition() const { return GetLocalPosition(position); }

    // Only Normal tiles move; the board (or, without one, nothing) decides where.
    bool CanMove(Cell step) const;
    // A slide is on its way to slideTarget.
    bool IsSliding() const { return sliding_; }
    Cell slideTarget() const { return slideTarget_; }

    void Awake() override;
    void Start() override;
    // The sprite for the tile's kind and openings.
    void UpdateUI();
    void OnTileMoveComplete();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    engine::Vector3 pointerLocal(const engine::PointerEventData& e) const;
    void startSlide();
    void sendHome(float time);

    bool sliding_ = false;
    Cell slideTarget_;
};

using TileMap = std::map<std::pair<int, int>, engine::Ref<Tile>>;

// The slide rule over a board's tiles: a Normal tile one cell into an in-board cell that holds no tile and that no
// other slide is already heading for.
bool CanSlide(const TileMap& tiles, int size, const Tile* tile, Cell step);

}  // namespace RilvoBall
