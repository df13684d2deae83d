/*
 * Keeps draw callbacks in order and runs them into one shared list, which beginFrame empties and
 * finishFrame fills. While the layers run, additions wait in pending_ and removals of entries in
 * layers_ just set a flag, so that vector stays put during the loop.
 */
#include "engine/render/render_context.h"

#include <algorithm>

namespace engine {

int RenderContext::addLayer(int order, Layer draw) {
    int id = nextId_++;
    // Added while layers run: joins after the pass, so the running function is never moved.
    (running_ ? pending_ : layers_).push_back({id, order, std::move(draw)});
    sorted_ = false;
    return id;
}

void RenderContext::removeLayer(int id) {
    for (auto& e : layers_)
        if (e.id == id) e.removed = true;
    std::erase_if(pending_, [id](const Entry& e) { return e.id == id; });
    if (!running_) std::erase_if(layers_, [](const Entry& e) { return e.removed; });
}

void RenderContext::beginFrame() { list_.clear(); }

void RenderContext::finishFrame() {
    if (!sorted_) {
        // Stable, so that equal orders keep the order of adding.
        std::stable_sort(layers_.begin(), layers_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
        sorted_ = true;
    }
    running_ = true;
    for (auto& e : layers_)
        if (!e.removed) e.draw(list_);
    running_ = false;
    std::erase_if(layers_, [](const Entry& e) { return e.removed; });
    // addLayer has cleared sorted_ already, so the next finishFrame sorts these in.
    for (auto& e : pending_) layers_.push_back(std::move(e));
    pending_.clear();
}

}  // namespace engine
