#pragma once
// SpriteRenderer: a sprite on a world object, drawn through the main camera at its native size (100 sprite
// pixels per world unit) around the sprite's pivot, scaled and rotated by the transform. Sorted with camera
// canvases by sortingOrder; equal orders draw sprites first, then in hierarchy order.
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/tween/color_target.h"

namespace engine {

class SpriteRenderer : public Component, public ColorTarget {
public:
    static constexpr float kPixelsPerUnit = 100;

    const Sprite* sprite() const { return sprite_; }
    void setSprite(const Sprite* s) { sprite_ = s; }
    // By key under assets/sprites/; empty clears it.
    void setSprite(std::string_view key);
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }

    // Local-space size in world units (the sprite's native size / kPixelsPerUnit).
    Vector2 size() const;

    void Awake() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
    bool retained_ = false;
};

}  // namespace engine
