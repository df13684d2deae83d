/*
 * Converts points between world, window, screen and viewport space, building a fresh OrthoCamera
 * from the transform and settings for each world conversion, so moves and resizes show at once.
 * World and screen points meet in window space, and the viewport conversions go through screen
 * points. Awake retains the world's UiSystem and OnDestroy releases it; between them, OnEnable and
 * OnDisable add and remove the camera there.
 */
#include "engine/ui/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/screen_point.h"
#include "engine/ui/ui_system.h"

namespace engine {

Camera* Camera::main() {
    // Null when there is no current world or it has no UiSystem.
    World* w = World::current();
    UiSystem* ui = w ? UiSystem::find(*w) : nullptr;
    return ui ? ui->mainCamera() : nullptr;
}

Vector2 Camera::screenSize() const { return UiSystem::of(world()).screenSize(); }

float Camera::aspect() const { return OrthoCamera::aspect(screenSize()); }

OrthoCamera Camera::ortho() const {
    OrthoCamera c;
    Vector3 p = transform()->position();
    c.position = {p.x, p.y};
    c.size = size_;
    c.background = background_;
    return c;
}

Vector2 Camera::worldToWindow(Vector2 world) const { return ortho().worldToScreen(world, screenSize()); }
Vector2 Camera::windowToWorld(Vector2 window) const { return ortho().screenToWorld(window, screenSize()); }

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    Vector2 s = screenSize();
    Vector2 w = worldToWindow({world.x, world.y});
    // The height is needed because window y runs down from the top and screen y runs up from the
    // bottom.
    Vector2 p = windowToScreenPoint(w, s.y);
    return {p.x, p.y, world.z - transform()->position().z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    Vector2 s = screenSize();
    Vector2 w = windowToWorld(screenToWindowPoint({screen.x, screen.y}, s.y));
    return {w.x, w.y, transform()->position().z + screen.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
    Vector2 s = screenSize();
    // An axis without size gives 0 instead of dividing by zero; x 360 on a 720 wide screen gives
    // 0.5.
    return {s.x > 0 ? screen.x / s.x : 0, s.y > 0 ? screen.y / s.y : 0, screen.z};
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
    Vector2 s = screenSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.z};
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    return screenToViewportPoint(worldToScreenPoint(world));
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    return screenToWorldPoint(viewportToScreenPoint(viewport));
}

void Camera::Awake() {
    UiSystem::of(world()).retain();
    retained_ = true;
}

void Camera::OnEnable() { UiSystem::of(world()).addCamera(this); }

void Camera::OnDisable() {
    if (UiSystem* ui = UiSystem::find(world())) ui->removeCamera(this);
}

void Camera::OnDestroy() {
    // Without a retain from Awake there is nothing to give back, and clearing the flag keeps a
    // second call from releasing twice.
    if (!retained_) return;
    retained_ = false;
    if (UiSystem* ui = UiSystem::find(world())) ui->release();
}

// retained_ is left out: it records this instance's own retain, and copying it would unbalance the
// release.
void Camera::CopyFrom(const Component& original) {
    auto& o = static_cast<const Camera&>(original);
    size_ = o.size_;
    background_ = o.background_;
    depth_ = o.depth_;
}

}  // namespace engine
