#pragma once
// Canvas: the root of a UI tree. A root canvas sizes and places its own RectTransform to cover the screen:
//   ScreenSpaceOverlay  world units are screen pixels (origin bottom-left, y up); drawn above the cameras'
//                       content.
//   ScreenSpaceCamera   the canvas rect exactly covers worldCamera's view, planeDistance in front of it, so a
//                       UI object's world position is where the camera's screenToWorldPoint puts the pointer.
//                       Sorted with sprite renderers by sortingOrder. Without a camera it acts as an overlay.
// The canvas size is the screen size divided by the scale factor (the CanvasScaler's, else 1). A canvas below
// another canvas is drawn inline as part of its parent, unless it overrides sorting: then it is drawn (and
// hit) by its own sortingOrder among the root canvases, with the canvas groups above it but not their masks.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// World point -> window pixel for everything on one canvas: window = world * scale + offset (scale.y < 0).
struct WindowMapping {
    Vector2 scale{1, -1};
    Vector2 offset{0, 0};
    constexpr Vector2 apply(Vector2 world) const { return {world.x * scale.x + offset.x, world.y * scale.y + offset.y}; }
    constexpr Vector2 invert(Vector2 window) const {
        return {(window.x - offset.x) / scale.x, (window.y - offset.y) / scale.y};
    }
};

class Canvas : public Component {
public:
    RenderMode renderMode() const { return mode_; }
    void setRenderMode(RenderMode m);
    Camera* worldCamera() const;
    void setWorldCamera(Camera* c);
    // World units in front of the camera (the canvas root's z offset).
    float planeDistance() const { return planeDistance_; }
    void setPlaneDistance(float d);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int o) { sortingOrder_ = o; }
    // For a nested canvas: sort by its own sortingOrder instead of drawing inside its parent.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // True when no ancestor has a canvas.
    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // Overlay unless a camera canvas has its camera.
    bool drawsAsOverlay() const;
    // How this canvas's world points map to window pixels.
    WindowMapping windowMapping() const;

    // Sizes and places the root rect for the current screen and camera; the layout pass calls it each frame.
    void fit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> camera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool retained_ = false;
};

}  // namespace engine
