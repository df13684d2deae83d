/*
 * Keeps a label equal to the hint counter by refreshing on each change event.
 */
#include "sixsided/hint_text.h"

#include <string>

#include "engine/ui/text.h"
#include "sixsided/puzzle_state.h"

namespace HivoPuzzle {

void HintText::Start() {
    changed_ = PuzzleState::hints().changed.add([this] { Refresh(); });
    // The event reports later changes, so the current value is written here.
    Refresh();
}

void HintText::OnDestroy() {
    PuzzleState::hints().changed.remove(changed_);
    changed_ = {};
}

void HintText::Refresh() {
    if (auto* text = getComponent<engine::Text>()) text->setText(std::to_string(PuzzleState::hints().Value()));
}

}  // namespace HivoPuzzle
