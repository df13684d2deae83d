/*
 * Keeps a root canvas's rect matched to the screen or to its camera's view, and supplies the
 * mapping that turns its world points into window pixels. Nested canvases take their mode, camera
 * and scale from the root, and fit() leaves them alone. Changing the mode, camera or plane
 * distance refits at once, as does enabling. The UiSystem is retained from Awake to OnDestroy,
 * while the canvas is listed there from OnEnable to OnDisable.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::setRenderMode(RenderMode m) {
    mode_ = m;
    fit();
}

Camera* Canvas::worldCamera() const { return camera_.get(); }

void Canvas::setWorldCamera(Camera* c) {
    camera_ = c;
    fit();
}

void Canvas::setPlaneDistance(float d) {
    planeDistance_ = d;
    fit();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // The root's scaler decides, so one on a nested canvas has no effect here.
    auto* scaler = root->getComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->scaleFactorFor(UiSystem::of(world()).screenSize());
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* top = this;
    for (GameObject* p = gameObject()->parent(); p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) top = c;
    return const_cast<Canvas*>(top);
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = rootCanvas();
    // A false result implies that the root has a camera, which windowMapping() and fit() rely on
    // when they dereference it.
    return root->mode_ == RenderMode::ScreenSpaceOverlay || !root->camera_;
}

WindowMapping Canvas::windowMapping() const {
    const Canvas* root = rootCanvas();
    Vector2 screen = UiSystem::of(world()).screenSize();
    // Only y flips: on a 1280 high screen, world y 100 lands at window y -100 + 1280 = 1180.
    if (root->drawsAsOverlay()) return {{1, -1}, {0, screen.y}};
    Camera* cam = root->camera_.get();
    OrthoCamera o = cam->ortho();
    float ppu = o.pixelsPerUnit(screen);
    // The offset puts the camera's position mid-screen. With 128 pixels per unit, a 720 wide
    // screen and the camera at x 1, it is 360 - 128 = 232, so world x 1 maps to 128 + 232 = 360.
    return {{ppu, -ppu}, {screen.x / 2 - o.position.x * ppu, screen.y / 2 + o.position.y * ppu}};
}

void Canvas::fit() {
    GameObject* go = gameObject();
    if (!go || isDestroyed() || !isRootCanvas()) return;
    auto* rt = go->getComponent<RectTransform>();
    if (!rt) return;
    Vector2 screen = UiSystem::of(world()).screenSize();
    float sf = scaleFactor();
    Vector2 size = screen / sf;
    // Here and below a value is written only when it differs, so a repeated call with nothing
    // changed writes none of them.
    if (rt->anchorMin() != Vector2{0, 0} || rt->anchorMax() != Vector2{0, 0}) rt->setAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->setPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->setSizeDelta(size);

    Vector3 position;
    float scale;
    if (drawsAsOverlay()) {
        position = {screen.x / 2, screen.y / 2, 0};
        scale = sf;
    } else {
        Camera* cam = camera_.get();
        Vector3 cp = cam->transform()->position();
        position = {cp.x, cp.y, cp.z + planeDistance_};
        // The view is twice orthographicSize high, so size 5 and a 1280 unit canvas give 10 / 1280
        // = 0.0078125 world units per canvas unit.
        scale = size.y > 0 ? 2 * cam->orthographicSize() / size.y : 1;
    }
    Transform* t = go->transform();
    if (t->position() != position) t->setPosition(position);
    Vector3 lossy = t->lossyScale();
    if (lossy != Vector3{scale, scale, scale}) {
        Vector3 ls = t->localScale();
        // Cancels the scale inherited from parents: local 2 with lossy 4 and a wanted 1 becomes 2
        // * 1 / 4 = 0.5. A zero lossy scale has no usable ratio, so the wanted value is set
        // directly.
        auto fix = [](float local, float lossyV, float want) { return lossyV != 0 ? local * want / lossyV : want; };
        t->setLocalScale({fix(ls.x, lossy.x, scale), fix(ls.y, lossy.y, scale), fix(ls.z, lossy.z, scale)});
    }
    if (t->localEulerAngles() != Vector3{}) t->setLocalEulerAngles({0, 0, 0});
    rt->ensureLayout();
}

void Canvas::Awake() {
    detail::joinParts<Canvas>(this, &RectTransform::Parts::canvas);
    UiSystem::of(world()).retain();
    retained_ = true;
}

void Canvas::OnEnable() {
    UiSystem::of(world()).addCanvas(this);
    fit();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::find(world())) ui->removeCanvas(this);
}

void Canvas::OnDestroy() {
    detail::leaveParts<Canvas>(this, &RectTransform::Parts::canvas);
    if (!retained_) return;
    retained_ = false;
    if (UiSystem* ui = UiSystem::find(world())) ui->release();
}

// The copy refers to the same camera as the original. Nothing is refitted here, and retained_
// stays this instance's own.
void Canvas::CopyFrom(const Component& original) {
    auto& o = static_cast<const Canvas&>(original);
    mode_ = o.mode_;
    camera_ = o.camera_;
    planeDistance_ = o.planeDistance_;
    sortingOrder_ = o.sortingOrder_;
    overrideSorting_ = o.overrideSorting_;
}

}  // namespace engine
