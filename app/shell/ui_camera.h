#pragma once
// UICamera: the scene's user-interface camera. Besides fitting, it scales the 580 x 866 main panel into the
// visible area and places the bottom panel below it, at creation and again after every refit, so a resized
// desktop window keeps the panel in view.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "shell/c_camera.h"

class UICamera : public CCamera {
public:
    // The scene's camera, set when it is created; null in a scene without one.
    static inline engine::Ref<UICamera> instance;

    engine::Ref<engine::GameObject> screenTransform;
    engine::Ref<engine::RectTransform> botPanel;

    void Awake() override;
    void UpdateScreen();
};

// One subscription to the live UICamera's onScreenSizeChanged, for the components that follow the fit: made
// once per camera (a later call with the same camera adds nothing) and removed by reset() or with the owner.
class ScreenSizeFollower {
public:
    // Subscribes fn to UICamera::instance unless already subscribed to it; false without a camera.
    bool follow(std::function<void()> fn);
    void reset();

private:
    engine::Ref<UICamera> camera_;
    engine::ScopedConnection connection_;
};
