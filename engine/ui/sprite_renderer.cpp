/*
 * Holds a sprite with its drawing settings, and keeps the world's UiSystem retained from Awake
 * until OnDestroy.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

namespace engine {

void SpriteRenderer::setSprite(std::string_view key) { sprite_ = key.empty() ? nullptr : &Sprites::get(key); }

Vector2 SpriteRenderer::size() const { return sprite_ ? sprite_->size / kPixelsPerUnit : Vector2{}; }

void SpriteRenderer::Awake() {
    UiSystem::of(world()).retain();
    retained_ = true;
}

void SpriteRenderer::OnDestroy() {
    // Without a matching Awake there is nothing to release.
    if (!retained_) return;
    retained_ = false;
    if (UiSystem* ui = UiSystem::find(world())) ui->release();
}

// retained_ is left out, since each instance's own Awake takes its retain.
void SpriteRenderer::CopyFrom(const Component& original) {
    auto& o = static_cast<const SpriteRenderer&>(original);
    sprite_ = o.sprite_;
    color_ = o.color_;
    flipX_ = o.flipX_;
    flipY_ = o.flipY_;
    sortingOrder_ = o.sortingOrder_;
}

}  // namespace engine
