/*
 * Publishes a render context and a platform as world services, and adds two systems that open the
 * draw list early in the frame and hand it to the backend in the Render phase.
 */
#include "engine/backend/null/null_render_binding.h"

#include "engine/core/world.h"

namespace engine {

NullRenderBinding::NullRenderBinding(World& world, ScreenMetrics screen)
    : world_(world), backend_({int(screen.width), int(screen.height)}), platform_(screen) {
    context_.screen = screen;
    context_.fontMetrics = &backend_.fontMetrics();
    world.setService<RenderContext>(&context_);
    world.setService<Platform>(&platform_);
    begin_ = world.addSystem(Phase::PreUpdate, [this] { context_.beginFrame(); });
    end_ = world.addSystem(Phase::Render, [this] {
        // The list is finished before the backend copies it.
        context_.finishFrame();
        backend_.beginFrame(context_.clearColor);
        backend_.submit(context_.list());
        backend_.present();
    });
}

NullRenderBinding::~NullRenderBinding() {
    // Both systems capture this, so they must go before the members do.
    world_.removeSystem(begin_);
    world_.removeSystem(end_);
    // Clears the service only if it is still this binding's, leaving a later replacement in place.
    if (world_.service<RenderContext>() == &context_) world_.setService<RenderContext>(nullptr);
    if (world_.service<Platform>() == &platform_) world_.setService<Platform>(nullptr);
}

void NullRenderBinding::setScreen(const ScreenMetrics& screen) {
    context_.screen = screen;
    platform_.setScreen(screen);
    backend_.setOutputSize({int(screen.width), int(screen.height)});
}

}  // namespace engine
