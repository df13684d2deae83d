#pragma once
// CanvasRefiner: sizes its own rectangle to the design area, or to the whole visible area when isFullScreen,
// when it starts, after every fit of the UI camera and after every scene load while enabled.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui_camera.h"

class CanvasRefiner : public engine::Component {
public:
    bool isFullScreen = false;
    engine::Ref<engine::RectTransform> rectTransform;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { follower_.reset(); }
    // Applies the current fit; nothing without a UI camera.
    void Refine();

private:
    void refineAndFollow();
    ScreenSizeFollower follower_;
    engine::ScopedConnection sceneLoaded_;
};
