#pragma once
// RefineCanvas: sizes canvases to the design area and screensizeCanvases to the whole visible area, when it
// starts and after every fit of the UI camera.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui_camera.h"

class RefineCanvas : public engine::Component {
public:
    std::vector<engine::Ref<engine::RectTransform>> canvases;
    std::vector<engine::Ref<engine::RectTransform>> screensizeCanvases;

    void Start() override {
        Refine();
        follower_.follow([this] { Refine(); });
    }
    void OnDestroy() override { follower_.reset(); }
    // Applies the current fit; nothing without a UI camera.
    void Refine() {
        UICamera* cam = UICamera::instance.get();
        if (!cam) return;
        for (auto& r : canvases)
            if (r) r->setSizeDelta({cam->halfWidth * 200, cam->halfHeight * 200});
        for (auto& r : screensizeCanvases)
            if (r) r->setSizeDelta({cam->virtualWidth, cam->virtualHeight});
    }

private:
    ScreenSizeFollower follower_;
};
