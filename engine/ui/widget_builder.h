#pragma once
// Ready-made interactive widgets for the fluent UI builder (ui_builder.h): each returns the widget's root
// node, laid out at the builder's defaults (centre anchors) and sized; restyle through the node or the
// component it carries.
//
//   auto play = ui::button(panel, "Play", "Play", "shell/button").pos(0, -100).size(320, 110);
//   play.get<Button>()->onClick.add([] { ... });
//   auto list = ui::scrollView(panel, "Levels", ui::ScrollAxis::Vertical).size(600, 800);
//   ui::node(ui::scrollContent(list), "Row 1")...;
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_builder.h"

namespace engine::ui {

enum class ScrollAxis { Horizontal, Vertical, Both };

// An image (sprite, or a plain quad when empty) with a centred label child "Text" and a Button.
Node button(GameObject* parent, std::string name, std::string_view label, std::string_view sprite = {},
            float fontSize = 40, Color textColor = Color::black());
// A box with a check mark child "Checkmark" (the Toggle's graphic) and an optional label beside it.
Node toggle(GameObject* parent, std::string name, bool isOn, std::string_view label = {},
            ToggleGroup* group = nullptr, float fontSize = 36);
// A viewport that clips ("Viewport", RectMask2D) holding "Content", and the ScrollRect on the root. The
// content's size follows the axis: a vertical list stretches across and grows down from the top.
Node scrollView(GameObject* parent, std::string name, ScrollAxis axis = ScrollAxis::Vertical,
                Color background = Color::clear());
// The "Viewport/Content" node of a scroll view, where its items go.
Node scrollContent(Node scrollView);
// A field with "Placeholder" and "Text" children.
Node inputField(GameObject* parent, std::string name, std::string_view placeholder = {}, float fontSize = 40,
                std::string_view sprite = {});
// A caption "Label" and an arrow "Arrow" on a box; options as given, the first chosen.
Node dropdown(GameObject* parent, std::string name, const std::vector<std::string>& options, float fontSize = 36,
              std::string_view sprite = {});

}  // namespace engine::ui
