/*
 * Resizes a canvas rectangle from the UI camera's fit, repeating it through a follower and a
 * scene-load connection that OnDisable drops.
 */
#include "shell/canvas_refiner.h"

#include "engine/core/world.h"

void CanvasRefiner::Start() { refineAndFollow(); }

void CanvasRefiner::OnEnable() {
    sceneLoaded_ = world().sceneLoaded.addScoped([this](int) { refineAndFollow(); });
}

void CanvasRefiner::OnDisable() { sceneLoaded_.reset(); }

void CanvasRefiner::refineAndFollow() {
    rectTransform = getComponent<engine::RectTransform>();
    Refine();
    follower_.follow([this] { Refine(); });
}

void CanvasRefiner::Refine() {
    UICamera* cam = UICamera::instance.get();
    engine::RectTransform* rt = rectTransform.get();
    if (!cam || !rt) return;
    // The half extents are doubled and scaled by 100, so a halfWidth of 3.6 gives a width of 720.
    if (isFullScreen)
        rt->setSizeDelta({cam->virtualWidth, cam->virtualHeight});
    else
        rt->setSizeDelta({cam->halfWidth * 200, cam->halfHeight * 200});
}
