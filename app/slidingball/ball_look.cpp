/*
 * Builds the shared screen pieces as nodes under a given parent; iconButton and starRow return
 * their outer node, so the caller can go on placing it.
 */
#include "slidingball/ball_look.h"

#include "engine/ui/button.h"

namespace RilvoBall::look {

void backdrop(engine::GameObject* parent) {
    engine::ui::node(parent, "Backdrop").stretch().fill(base).raycastTarget(false);
    engine::ui::node(parent, "Glow").anchor({0.5f, 0.5f}).size(1100, 1100).image("slidingball/glow")
        .raycastTarget(false);
}

engine::ui::Node iconButton(engine::GameObject* parent, std::string name, std::string_view sprite,
                            std::string_view icon, float size) {
    auto b = engine::ui::node(parent, std::move(name)).size(size, size).sliced(sprite);
    // The icon takes no raycasts, so a press on it reaches the button node beneath.
    engine::ui::node(b, "Icon").pos(0, 4).size(size * 0.52f, size * 0.52f).image(icon).preserveAspect()
        .raycastTarget(false);
    b.add<engine::Button>();
    return b;
}

engine::ui::Node starRow(engine::GameObject* parent, std::string name, std::string_view sprite, float starSize,
                         float gap) {
    // The row is exactly as wide as its stars and gaps: stars of 100 with a gap of 10 give 320,
    // with centres at -110, 0 and 110.
    auto row = engine::ui::node(parent, std::move(name)).size(3 * starSize + 2 * gap, starSize);
    for (int i = 0; i < 3; ++i)
        engine::ui::node(row, "Star" + std::to_string(i + 1)).pos(float(i - 1) * (starSize + gap), 0)
            .size(starSize, starSize).image(sprite).raycastTarget(false);
    return row;
}

}  // namespace RilvoBall::look
