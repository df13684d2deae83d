#pragma once
// The six-sided game's screen colours and text helpers (the sprites under sprites/sixsided/ui/ draw with the same
// colours: honey on a deep violet night).
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/ui_builder.h"

namespace HivoPuzzle::look {

inline const engine::Color night = engine::Color::hex("#1e1a36");
inline const engine::Color pattern = engine::Color::hex("#262145");
inline const engine::Color band = engine::Color::hex("#2d2852");
inline const engine::Color ink = engine::Color::hex("#fdfbf6");
inline const engine::Color muted = engine::Color::hex("#c3bde6");
inline const engine::Color honey = engine::Color::hex("#ffc83d");
inline const engine::Color honeyDark = engine::Color::hex("#8a5a00");
inline const engine::Color dim = engine::Color(0.06f, 0.05f, 0.12f, 0.66f);
inline constexpr const char* kFont = "OpenSans-Bold";

// A bold label that takes no touches.
inline engine::ui::Node label(engine::ui::Node parent, std::string name, std::string_view s, float size,
                              engine::Color c = ink) {
    return parent.child(std::move(name)).text(s, size, c).font(kFont).raycastTarget(false);
}

// The night fill and a seamless honeycomb pattern under a screen, wide enough for any window shape.
inline void backdrop(engine::ui::Node canvas) {
    canvas.child("Backdrop").stretch().fill(night).raycastTarget(false);
    engine::ui::Node pattern = canvas.child("Pattern").size(0, 0);
    constexpr float w = 831.38f, h = 864.f;  // one period of the pattern's grid
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            pattern.child("Tile").pos((col - 1.5f) * w, (row - 1.f) * h).size(w + 0.5f, h + 0.5f)
                .image("sixsided/ui/backdrop").raycastTarget(false);
}

}  // namespace HivoPuzzle::look
