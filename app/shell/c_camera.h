#pragma once
// CCamera: sizes the orthographic camera on its object so that the design area (a range of design sizes) is
// always fully visible, letting extra screen show as margins. It refits whenever the screen's pixel size
// changes (rotation, a resized window) and raises onScreenSizeChanged after every fit. A zero-size screen (a
// minimised window) is skipped until it has a size again.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/camera.h"
#include "shell/screen_fit.h"

class CCamera : public engine::Component {
public:
    bool landscape = false;
    float minWidth = 720, minHeight = 1280, maxWidth = 720, maxHeight = 1280;
    float virtualWidth = 0, virtualHeight = 0;
    int lastScreenWidth = 0, lastScreenHeight = 0;
    float aspect = 0;
    engine::Ref<engine::Camera> cam;
    bool fixedWidth = false;
    float halfWidth = 0, halfHeight = 0;
    float minAspect = 1, maxAspect = 1;
    engine::Event<> onScreenSizeChanged;

    float GetWidth() const { return halfWidth; }
    float GetHeight() const { return halfHeight; }
    FitDesign design() const { return {landscape, minWidth, minHeight, maxWidth, maxHeight}; }

    void Awake() override;
    void Update() override;
    // Fits to the current screen now; false (nothing changed) for a zero-size screen.
    bool Fit();

protected:
    // The drawable's size in pixels.
    virtual engine::Vector2 screenPixels() const;
};
