/*
 * Drains the queue in order and updates the pointer and screen from each event, so after a poll
 * they reflect the last ones delivered.
 */
#include "engine/backend/null/null_platform.h"

namespace engine {

void NullPlatform::pollEvents(std::vector<PlatformEvent>& out) {
    while (!queue_.empty()) {
        PlatformEvent& e = queue_.front();
        using T = PlatformEvent::Type;
        if (e.type == T::PointerDown || e.type == T::PointerMove || e.type == T::PointerUp) {
            pointer_ = e.position;
            down_ = e.type == T::PointerDown || (e.type == T::PointerMove && e.pressed);
        } else if (e.type == T::Resized) {
            screen_.width = e.size.x;
            screen_.height = e.size.y;
        }
        // Comes after the state updates, since the move may leave e emptied.
        out.push_back(std::move(e));
        queue_.pop_front();
    }
}

}  // namespace engine
