/*
 * Turns a key code into its name through a compile-time table indexed by the enum's numeric value.
 */
#include "engine/render/key.h"

#include <array>

namespace engine {

std::string_view keyName(Key k) {
    // The order must follow the enumerators of Key one for one: a name left out in the middle
    // shifts all later ones and leaves an empty view at the end.
    static constexpr std::array<std::string_view, size_t(Key::Count)> names = {
        "Unknown", "Back", "Enter", "Backspace", "Delete", "Tab", "Space",
        "Left", "Right", "Up", "Down", "Home", "End", "PageUp", "PageDown",
        "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Num0", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "Minus", "Equals", "Comma", "Period", "Slash",
    };
    auto i = size_t(k);
    return i < names.size() ? names[i] : "Unknown";
}

}  // namespace engine
