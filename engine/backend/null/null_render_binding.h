#pragma once
// Gives a windowless world what the desktop host gives it: a RenderContext (approximate font metrics, a
// 450 x 800 screen), a NullPlatform, and each frame's list handed to a NullRenderBackend, so tests can read
// what a frame would draw. The list begins in PreUpdate and ends in the Render phase, in the system this
// binding adds: draw through RenderContext layers, or add Render-phase systems before the binding.
#include "engine/backend/null/null_platform.h"
#include "engine/backend/null/null_render_backend.h"
#include "engine/render/render_context.h"

namespace engine {

class World;

class NullRenderBinding {
public:
    explicit NullRenderBinding(World& world, ScreenMetrics screen = {450, 800, 96, {}});
    ~NullRenderBinding();
    NullRenderBinding(const NullRenderBinding&) = delete;
    NullRenderBinding& operator=(const NullRenderBinding&) = delete;

    RenderContext& context() { return context_; }
    NullRenderBackend& backend() { return backend_; }
    NullPlatform& platform() { return platform_; }
    // The list of the last finished frame.
    const DrawList& lastFrame() const { return backend_.lastList(); }
    // Changes what the next frames see as the window size (and the backend's output size).
    void setScreen(const ScreenMetrics& screen);

private:
    World& world_;
    RenderContext context_;
    NullRenderBackend backend_;
    NullPlatform platform_;
    int begin_ = 0, end_ = 0;
};

}  // namespace engine
