/*
 * Fits the main panel to the camera's virtual size and lets other components follow the same
 * size-change event through a single replaceable subscription.
 */
#include "shell/ui_camera.h"

void UICamera::Awake() {
    instance = this;
    CCamera::Awake();
    // Needed for the first layout, as the listener below hears only later changes.
    UpdateScreen();
    listen(onScreenSizeChanged, [this] { UpdateScreen(); });
}

void UICamera::UpdateScreen() {
    // Without a positive size the previous layout stays.
    if (virtualWidth <= 0 || virtualHeight <= 0) return;
    const PanelFit p = fitMainPanel(virtualWidth, virtualHeight);
    // z stays 1: a flat scale would leave the panel's matrix without an inverse for hit tests.
    if (engine::GameObject* s = screenTransform.get()) s->transform()->setLocalScale({p.scale, p.scale, 1});
    if (engine::RectTransform* b = botPanel.get()) b->setAnchoredPosition({0, p.bottomPanelY});
}

bool ScreenSizeFollower::follow(std::function<void()> fn) {
    UICamera* cam = UICamera::instance.get();
    if (!cam) return false;
    // A different camera or a lost connection leads to a fresh subscription; otherwise the new fn
    // is dropped and the earlier one stays.
    if (camera_.get() == cam && connection_.connected()) return true;
    connection_ = cam->onScreenSizeChanged.addScoped(std::move(fn));
    camera_ = cam;
    return true;
}

void ScreenSizeFollower::reset() {
    connection_.reset();
    camera_ = nullptr;
}
