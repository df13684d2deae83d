#pragma once
// Cover: four bars over the margins outside the design area, shown only where there is a margin, laid out
// when it starts, after every fit of the UI camera and after every scene load while enabled.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui_camera.h"

class Cover : public engine::Component {
public:
    engine::Ref<engine::RectTransform> left, right, above, below;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override { sceneLoaded_.reset(); }
    void OnDestroy() override { follower_.reset(); }
    // Lays the bars out for the current fit; nothing without a UI camera.
    void UpdateCover();

private:
    void updateAndFollow();
    ScreenSizeFollower follower_;
    engine::ScopedConnection sceneLoaded_;
};
