#pragma once
// Tile: the component on every cell object of the six-sided game: board cell, its under-layer, stone, tray
// cell, piece tile and shadow. Its image shows the cell; the text label on its first child shows "c,r" in the
// level maker. Pointer down, drag and up reach the tile (they stay with the pressed tile wherever the pointer
// goes) and are handed to the piece that owns it.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "sixsided/model/hex_geometry.h"

namespace HivoPuzzle {

class Piece;

enum class TileType { Background = 0, Normal = 1, Stone = 2 };

// What a tile hands its pointer events to: the game's Piece and the level maker's piece.
class TilePointerTarget {
public:
    virtual ~TilePointerTarget() = default;
    virtual void OnPointerDown(engine::PointerEventData& e) = 0;
    virtual void OnDrag(engine::PointerEventData& e) = 0;
    // The release of a drag: it arrives as pointer up on the pressed tile.
    virtual void OnEndDrag(engine::PointerEventData& e) = 0;
};

class Tile : public engine::Component,
             public engine::IPointerDownHandler,
             public engine::IDragHandler,
             public engine::IPointerUpHandler,
             public engine::IPointerClickHandler {
public:
    TileType type = TileType::Normal;
    bool isActive = true;
    bool hasCover = false;     // a board cell that a placed piece covers
    Cell position;             // its own cell: on the board, in the tray, or in its piece's defined shape
    Cell boardPosition;        // for a piece tile, the board cell it covers now
    engine::Ref<Piece> piece;  // the owning piece, or none
    // The owning level-maker piece, or none; it implements TilePointerTarget.
    engine::Ref<engine::Component> piece2;

    // With the level maker present (LevelStatePrefs::IsLevelMakerActive), a canvas group on the tile becomes
    // interactable and blocks raycasts.
    void Start() override;
    // Sets isActive and the alpha of the image and of the first child's label to 1 or 0.
    void SetActive(bool active);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Only with the maker present, and only on a Background tile: toggles SetActive.
    void OnPointerClick(engine::PointerEventData& e) override;

    void CopyFrom(const engine::Component& original) override;

private:
    template <class F>
    void Forward(F&& call);
};

}  // namespace HivoPuzzle
