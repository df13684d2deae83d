#pragma once
// LevelEditorController: the sliding-tile level editor's form. It picks the world, level, board size, mode and
// move target, tells whether the chosen level exists ("load") or not ("add"), and loads or adds it on the board
// editor.
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "slidingball/level.h"

namespace RilvoBall {

class LevelEditorController : public engine::Component {
public:
    static inline engine::Ref<LevelEditorController> instance;

    int boardSize = 4;
    engine::Ref<engine::InputField> worldInput, levelInput, boardsizeInput, targetMoveInput;
    engine::Ref<engine::Dropdown> modeDropdown;
    engine::Ref<engine::Text> loadLevelText;
    int worldIndex = 0, levelIndex = 0, targetMove = 0;
    LevelMode levelmode = LevelMode::Classic;
    std::optional<Level> level;

    void Awake() override { instance = this; }
    void Start() override;
    void OnInputValueChanged();
    void OnModeValueChanged();
    void UpdateLoadLevelText();
    void OnLoadClick();
};

}  // namespace RilvoBall
