/*
 * Keeps three things in step: the texts of the form, the numbers parsed from them, and the level
 * record found for those numbers. A change of world, level, size, target or mode ends in
 * UpdateLoadLevelText, which looks the level up again and sets the button's caption. OnLoadClick
 * then acts on that cached lookup. The mode is stored in the preferences as it changes, the world,
 * level and size on a click of the load button.
 */
#include "slidingball/editor/level_editor_controller.h"

#include <charconv>
#include <string>

#include "engine/storage/prefs.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/editor/board_editor.h"

namespace RilvoBall {
namespace {

// The whole text has to be one number that fits an int: "12" gives 12, while "12a", "" and an
// overflowing number give 0.
int ParseInt(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : 0;
}

}  // namespace

void LevelEditorController::Start() {
    if (worldInput) worldInput->setText(std::to_string(engine::Prefs::GetInt("level_editor_world_index", 0)));
    if (levelInput) levelInput->setText(std::to_string(engine::Prefs::GetInt("level_editor_level_index", 0)));
    if (boardsizeInput) boardsizeInput->setText(std::to_string(engine::Prefs::GetInt("level_editor_board_size", 4)));
    if (targetMoveInput) targetMoveInput->setText(std::to_string(targetMove));
    if (modeDropdown) modeDropdown->setValue(engine::Prefs::GetInt("level_editor_level_mode", 0));
    OnModeValueChanged();
}

// An emptied field leaves its number alone: after deleting "5" to type another level, levelIndex
// is still 5. A lone minus sign, and a board size of 0, are cleared first and so count as empty.
void LevelEditorController::OnInputValueChanged() {
    for (engine::InputField* f : {worldInput.get(), levelInput.get(), targetMoveInput.get()})
        if (f && f->text() == "-") f->setText("");
    if (boardsizeInput && (boardsizeInput->text() == "-" || boardsizeInput->text() == "0")) boardsizeInput->setText("");
    if (worldInput && !worldInput->text().empty()) worldIndex = ParseInt(worldInput->text());
    if (levelInput && !levelInput->text().empty()) levelIndex = ParseInt(levelInput->text());
    if (boardsizeInput && !boardsizeInput->text().empty()) boardSize = ParseInt(boardsizeInput->text());
    if (targetMoveInput && !targetMoveInput->text().empty()) targetMove = ParseInt(targetMoveInput->text());
    UpdateLoadLevelText();
}

void LevelEditorController::OnModeValueChanged() {
    levelmode = modeDropdown && modeDropdown->value() == 1 ? LevelMode::Star : LevelMode::Classic;
    engine::Prefs::SetInt("level_editor_level_mode", int(levelmode));
    UpdateLoadLevelText();
}

// An empty result means the level does not exist yet; OnLoadClick reads the same optional to
// choose between adding and loading.
void LevelEditorController::UpdateLoadLevelText() {
    level = BallLevelLoader::LoadLevel(LevelModeName(levelmode), worldIndex, levelIndex);
    if (loadLevelText) loadLevelText->setText(level ? "load" : "add");
}

void LevelEditorController::OnLoadClick() {
    if (BoardEditor* editor = BoardEditor::instance.get()) {
        if (!level) editor->AddLevel();
        else editor->LoadLevel(*level);
    }
    engine::Prefs::SetInt("level_editor_world_index", worldIndex);
    engine::Prefs::SetInt("level_editor_level_index", levelIndex);
    engine::Prefs::SetInt("level_editor_board_size", boardSize);
}

}  // namespace RilvoBall
