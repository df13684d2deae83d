/*
 * Counts frames begun and presented, and keeps the latest clear color and draw list instead of
 * drawing them.
 */
#include "engine/backend/null/null_render_backend.h"

#include "engine/core/log.h"

namespace engine {

void NullRenderBackend::beginFrame(Color clearColor) {
    clear_ = clearColor;
    ++begun_;
}

// Copies the list, replacing the one from the previous submit.
void NullRenderBackend::submit(const DrawList& list) { last_ = list; }

void NullRenderBackend::present() { ++presented_; }

bool NullRenderBackend::screenshot(const std::string& path) {
    logWarning("screenshot " + path + ": the null backend has no pixels");
    return false;
}

}  // namespace engine
