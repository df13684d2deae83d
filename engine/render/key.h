#pragma once
// Platform-neutral key codes: enough for back navigation, input fields and editors.
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : std::uint16_t {
    Unknown = 0,
    Back,  // Escape on desktop, the back button on phones
    Enter, Backspace, Delete, Tab, Space,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Minus, Equals, Comma, Period, Slash,
    Count
};

// Modifier bits carried with key events.
enum KeyMod : std::uint8_t { KeyModShift = 1, KeyModCtrl = 2, KeyModAlt = 4 };

// "A", "Num3", "Back", ...; "Unknown" for out-of-range values.
std::string_view keyName(Key k);

}  // namespace engine
