#pragma once
// The window stack's add and remove notices, forwarded to the window's transition, and integer parsing.
#include <string_view>

#include "engine/core/game_object.h"

class WindowStackEvents {
public:
    // Starts the window's add transition; false when it has none.
    static bool OnWindowAdded(engine::GameObject* window);
    // Starts the window's remove transition, which destroys the window when done; false when it has none, and
    // the caller destroys the window itself.
    static bool OnWindowRemove(engine::GameObject* window);

    // The decimal 32-bit integer in text (white space around it and a leading sign allowed); fallback for
    // null, empty or anything else.
    static int ParseInt(std::string_view text, int fallback);
    static int ParseInt(const char* text, int fallback) {
        return text ? ParseInt(std::string_view(text), fallback) : fallback;
    }

    // The window's transition: the first component that answers the transition notices, or null.
    static engine::Component* TransitionOf(engine::GameObject* window);
};
