#pragma once
// NotchAdapter: a bar on a 320-unit-wide canvas that grows from 55 units by the screen's bottom safe-area
// inset, when it starts and after every fit of the UI camera.
#include "engine/core/component.h"
#include "shell/ui_camera.h"

class NotchAdapter : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override { follower_.reset(); }
    void Adapt();

private:
    ScreenSizeFollower follower_;
};
