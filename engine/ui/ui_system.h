#pragma once
// UiSystem: the per-world service behind the UI module. It is created by the first UI component that wakes
// (rect transform, canvas, camera, sprite renderer) and goes away with the last one, so no host has to install
// it. It hooks two systems into the frame: a LateUpdate layout pass (canvases fit the screen, rect transforms
// catch up, layout groups arrange) and a Render pass that appends every visible canvas and sprite to the
// RenderContext's list (the RenderContext's own layers, the overlay among them, draw after it).
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/font_metrics.h"
#include "engine/render/screen_metrics.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class Graphic;
class LayoutGroup;
class World;

class UiSystem {
public:
    // The world's system, created on first use.
    static UiSystem& of(World& world);
    // Null when the world has none yet.
    static UiSystem* find(const World& world);

    explicit UiSystem(World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    World& world() const { return world_; }

    // The drawable: the RenderContext's screen when there is one with a size, else the Platform's, else the
    // reference resolution (720 x 1280), so headless worlds lay out as on a phone.
    ScreenMetrics screen() const;
    Vector2 screenSize() const;
    // The RenderContext's font metrics, else a rough built-in estimate.
    FontMetrics& fontMetrics() const;

    // Enabled cameras in the order they were enabled; main() is the first tagged kMainCameraTag.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera() const;

    // Canvases fit the current screen, rect transforms catch up, layout groups arrange. The LateUpdate pass
    // calls it; call it yourself to read positions that depend on layout groups within the same frame.
    void layoutNow();

    // Appends every active canvas and sprite renderer of the loaded scenes, in draw order, in window pixels.
    void buildDrawList(DrawList& out);

    // Raycast-target graphics under a screen point (pixels, origin bottom-left, y up), topmost first.
    void raycast(Vector2 screenPoint, std::vector<Graphic*>& out);

    // ---- bookkeeping used by the components ----
    void retain() { ++users_; }
    void release();
    void addCamera(Camera* c);
    void removeCamera(Camera* c);
    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);
    void addLayoutGroup(LayoutGroup* g);
    void removeLayoutGroup(LayoutGroup* g);
    // Forget the world without touching it (it is gone).
    void detachFromWorld() { detached_ = true; }
    // Grows by one per layout pass and per draw; caches compare against it.
    std::uint64_t frameStamp() const { return stamp_; }

private:
    void drop();

    World& world_;
    int users_ = 0;
    int layoutSystem_ = 0, renderSystem_ = 0;
    bool rendering_ = false, dieAfterRender_ = false, detached_ = false;
    std::uint64_t stamp_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Canvas*> canvases_;
    std::vector<LayoutGroup*> layoutGroups_;
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
