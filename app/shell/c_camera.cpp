/*
 * Keeps the camera matched to the screen: Awake derives the aspect limits and fits once, then
 * Update polls the pixel size and refits when it differs.
 */
#include "shell/c_camera.h"

#include <cmath>

#include "engine/input/input.h"

void CCamera::Awake() {
    cam = getComponent<engine::Camera>();
    fixedWidth = minWidth == maxWidth;
    const AspectRange r = designAspects(design());
    minAspect = r.minAspect;
    maxAspect = r.maxAspect;
    Fit();
}

void CCamera::Update() {
    const engine::Vector2 s = screenPixels();
    if (int(std::lround(s.x)) != lastScreenWidth || int(std::lround(s.y)) != lastScreenHeight) Fit();
}

engine::Vector2 CCamera::screenPixels() const {
    const engine::ScreenMetrics m = engine::Input::of(world()).screen();
    return {m.width, m.height};
}

bool CCamera::Fit() {
    const engine::Vector2 s = screenPixels();
    // Returns before the size is recorded, so Update keeps retrying until the screen has a size
    // again.
    if (s.x < 1 || s.y < 1) return false;
    lastScreenWidth = int(std::lround(s.x));
    lastScreenHeight = int(std::lround(s.y));
    const CameraFit f = fitCamera(design(), s.x, s.y);
    aspect = f.aspect;
    halfWidth = f.halfWidth;
    halfHeight = f.halfHeight;
    virtualWidth = f.virtualWidth;
    virtualHeight = f.virtualHeight;
    if (engine::Camera* c = cam.get()) c->setOrthographicSize(f.orthographicSize);
    // Raised last, so listeners such as size followers read the new extents and not the previous
    // ones.
    onScreenSizeChanged.raise();
    return true;
}
