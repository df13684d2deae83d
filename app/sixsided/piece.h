#pragma once
// Piece: one draggable group of six-sided tiles. It rests small in the tray; touched, it grows to full size and
// lifts above the finger, follows it with the fit highlight showing where it would land, and on release glides
// onto those cells or back to its tray place. The board region creates it (TileRegion::CreatePiece) and reads
// its shape, its status and the cells it covers. Pointer input reaches it through its tiles.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_event_data.h"
#include "engine/math/vector.h"
#include "sixsided/model/hex_geometry.h"
#include "sixsided/tile.h"

namespace HivoPuzzle {

enum class PieceStatus { Dragging = 0, OnBoard = 1, OnBottom = 2, OnTween = 3 };

class Piece : public engine::Component, public TilePointerTarget {
public:
    // Lift above the touch (world units), tween times and speeds (world units or scale units per second).
    static constexpr float kLift = 1.3f;
    static constexpr float kLiftSeconds = 0.06f;
    static constexpr float kLandSpeed = 10.f;
    static constexpr float kReturnSpeed = 15.f;
    static constexpr float kReplaySpeed = 20.f;
    static constexpr float kShrinkSpeed = 4.f;

    // "CompleteMoveToBoard", "CompleteMoveToBottom", "CompleteMoveToBottom_EndDrag": tween completions.
    static void Methods(engine::MethodTable<Piece>& m);

    int id = 0;
    Cell center;                        // the cell of its first tile as defined in the level
    std::vector<Cell> defaultPositions;  // its tile cells in the solution, in tile order
    std::vector<Cell> boardPositions;    // the board cells its tiles cover while on (or landing on) the board
    std::vector<Cell> tilePositions;     // each tile cell minus center
    std::vector<engine::Ref<Tile>> matches;  // the board tiles found by the last fit test
    std::vector<engine::Ref<Tile>> tiles;    // its own tiles in tile order; the first is the centre tile
    Cell bottomPosition;                 // its tray cell
    engine::Ref<Tile> bottomBackground;  // the tray cell under its first tile: where it returns to
    PieceStatus status = PieceStatus::OnBottom;
    engine::Vector3 startPosition{};
    engine::Vector3 pointerStart{};
    bool isExtra = false;
    engine::Ref<engine::GameObject> shadows;  // parent of the shadow tiles
    engine::Vector3 liftOffset{};

    Tile* tileCenter() const { return tiles.empty() ? nullptr : tiles.front().get(); }

    // Tiles take the picture of this piece's id; shadows follow the status.
    void Start() override;

    // Copies each boardPositions element into the boardPosition of the tile with the same index.
    void UpdateTileBoardPosition();
    // Shadows show exactly while the piece rests in the tray.
    void UpdatePiece();
    // Every tile's image back to alpha 1 (after the completion fade), any fade still running stopped.
    void FadeIn();
    // Markers from the game screen's pool over the cells in matches; and all of them back to the pool.
    virtual void HighlightMatchColor();
    virtual void ResetMatchColor();

    // Pointer input, forwarded by the piece's tiles. Down lifts a resting piece while a level is played; drag
    // follows the finger and runs the fit test; up (the end of a drag or a tap) lands or returns it.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // A placed piece glides back to the tray, silently (the replay).
    void MoveToBottom();

    void CompleteMoveToBoard();
    void CompleteMoveToBottom();
    void CompleteMoveToBottom_EndDrag();
};

}  // namespace HivoPuzzle
