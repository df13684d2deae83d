#pragma once
// MarginObject: pins its object to the design area's edges (world units in from each edge) when it starts and
// again after every fit of the UI camera. Left then right, top then bottom: the later one of a pair wins.
#include "engine/core/component.h"
#include "shell/ui_camera.h"

class MarginObject : public engine::Component {
public:
    bool isMarginLeft = false, isMarginRight = false, isMarginTop = false, isMarginBottom = false;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;

    void Start() override {
        Place();
        follower_.follow([this] { Place(); });
    }
    void OnDestroy() override { follower_.reset(); }
    // Nothing without a UI camera.
    void Place();

private:
    ScreenSizeFollower follower_;
};
