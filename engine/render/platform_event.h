#pragma once
// What the platform layer reports each frame, with no platform types in it.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/key.h"

namespace engine {

struct PlatformEvent {
    enum class Type : std::uint8_t {
        PointerDown,  // mouse left button or first finger
        PointerMove,  // also while not pressed (hover), see pressed
        PointerUp,
        KeyDown,
        KeyUp,
        TextInput,    // text holds UTF-8
        Resized,      // size holds the new drawable size in pixels
        Pause,        // minimised or sent to the background
        Resume,
        FocusGained,
        FocusLost,
        Quit,
        Scroll,       // mouse wheel; scroll holds the steps, x to the right, y away from the user
        SecondaryDown,  // mouse right button pressed; it moves no pointer and reaches no UI
    };
    Type type = Type::Quit;
    Vector2 position;        // pointer events: drawable pixels, origin top-left, y down
    bool pressed = false;    // PointerMove: whether the pointer is down
    Key key = Key::Unknown;  // key events
    std::uint8_t mods = 0;   // KeyMod bits
    bool repeat = false;     // KeyDown from auto-repeat
    std::string text;        // TextInput
    Vector2 size;            // Resized
    Vector2 scroll;          // Scroll

    static PlatformEvent pointer(Type t, Vector2 p, bool down) {
        PlatformEvent e;
        e.type = t;
        e.position = p;
        e.pressed = down;
        return e;
    }
    static PlatformEvent keyEvent(Type t, Key k, std::uint8_t mods = 0, bool repeat = false) {
        PlatformEvent e;
        e.type = t;
        e.key = k;
        e.mods = mods;
        e.repeat = repeat;
        return e;
    }
    static PlatformEvent wheel(Vector2 steps) {
        PlatformEvent e;
        e.type = Type::Scroll;
        e.scroll = steps;
        return e;
    }
    static PlatformEvent simple(Type t) {
        PlatformEvent e;
        e.type = t;
        return e;
    }
};

}  // namespace engine
