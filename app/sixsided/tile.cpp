/*
 * Passes pointer events from a tile to its owning piece or pieces, and switches a cell's visible
 * state. Pointer up becomes the owner's OnEndDrag, for a tap as well as a drag, so the owner must
 * check its own state. A tile without an owner ignores these events.
 */
#include "sixsided/tile.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/common_extensions.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/piece.h"

namespace HivoPuzzle {

void Tile::Start() {
    if (!LevelStatePrefs::IsLevelMakerActive()) return;
    if (auto* group = getComponent<engine::CanvasGroup>()) {
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
    }
}

void Tile::SetActive(bool active) {
    // The flag and the alpha change together; the object itself stays active, so a hidden maker
    // cell can be clicked back on.
    isActive = active;
    const float alpha = active ? 1.f : 0.f;
    CommonExtensions::SetAlpha(getComponent<engine::Image>(), alpha);
    if (engine::GameObject* label = gameObject()->child(0))
        CommonExtensions::SetAlpha(label->getComponent<engine::Text>(), alpha);
}

template <class F>
void Tile::Forward(F&& call) {
    // Either handler may destroy the tile; take both targets first.
    Piece* p = piece.get();
    // piece2 is held as a plain Component, hence the cast at run time; it yields null for no
    // component or one that is not a TilePointerTarget.
    auto* p2 = dynamic_cast<TilePointerTarget*>(piece2.get());
    if (p) call(*static_cast<TilePointerTarget*>(p));
    if (p2) call(*p2);
}

void Tile::OnPointerDown(engine::PointerEventData& e) { Forward([&](TilePointerTarget& t) { t.OnPointerDown(e); }); }
void Tile::OnDrag(engine::PointerEventData& e) { Forward([&](TilePointerTarget& t) { t.OnDrag(e); }); }
void Tile::OnPointerUp(engine::PointerEventData& e) { Forward([&](TilePointerTarget& t) { t.OnEndDrag(e); }); }

void Tile::OnPointerClick(engine::PointerEventData&) {
    if (LevelStatePrefs::IsLevelMakerActive() && type == TileType::Background) SetActive(!isActive);
}

void Tile::CopyFrom(const engine::Component& original) {
    const auto& o = static_cast<const Tile&>(original);
    type = o.type;
    isActive = o.isActive;
    hasCover = o.hasCover;
    position = o.position;
    boardPosition = o.boardPosition;
    // The copy names the same owners, so its events go to them until the fields are set anew.
    piece = o.piece;
    piece2 = o.piece2;
}

}  // namespace HivoPuzzle
