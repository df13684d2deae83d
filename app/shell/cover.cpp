/*
 * Sizes the four bars from the UI camera's current fit. Start lays them out and follows later
 * fits, and a scene load while enabled repeats both steps.
 */
#include "shell/cover.h"

#include "engine/core/world.h"

void Cover::Start() { updateAndFollow(); }

void Cover::OnEnable() {
    sceneLoaded_ = world().sceneLoaded.addScoped([this](int) { updateAndFollow(); });
}

void Cover::updateAndFollow() {
    UpdateCover();
    follower_.follow([this] { UpdateCover(); });
}

void Cover::UpdateCover() {
    UICamera* cam = UICamera::instance.get();
    if (!cam) return;
    CameraFit fit;
    fit.virtualWidth = cam->virtualWidth;
    fit.virtualHeight = cam->virtualHeight;
    fit.halfWidth = cam->halfWidth;
    fit.halfHeight = cam->halfHeight;
    const CoverLayout c = coverLayout(fit, cam->landscape);
    // Either reference may be empty; that bar is skipped and its partner is still laid out.
    for (engine::RectTransform* bar : {left.get(), right.get()}) {
        if (!bar) continue;
        bar->gameObject()->setActive(c.sidesOn);
        bar->setSizeWithCurrentAnchors(engine::Axis::Horizontal, c.sideWidth);
    }
    for (engine::RectTransform* bar : {above.get(), below.get()}) {
        if (!bar) continue;
        bar->gameObject()->setActive(c.capsOn);
        bar->setSizeWithCurrentAnchors(engine::Axis::Vertical, c.capHeight);
    }
}
