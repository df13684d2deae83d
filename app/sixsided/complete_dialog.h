#pragma once
// CompleteDialog: the level-complete dialog of the six-sided game (dialog id Complete). Menu goes to level
// selection, next to the next level (or level selection after the world's last), replay plays the level again;
// each acts once the dialog has finished closing. Only the first of these taps counts.
#include "engine/core/world.h"
#include "shell/dialog.h"

namespace HivoPuzzle {

class CompleteDialog : public Dialog {
public:
    static constexpr const char* kTemplate = "HivoPuzzle/CompleteDialog";
    // "OnMenuClick", "OnNextClick", "OnReplayClick", bound to the template's buttons.
    static void Methods(engine::MethodTable<CompleteDialog>& m);
    static void Register(engine::World& world);

    void Start() override;
    // The back key chooses menu: a plain close would leave the finished board with no way on.
    void Update() override;
    void OnMenuClick();
    void OnNextClick();
    void OnReplayClick();

    // The next-level action: level selection after the world's last level, else the next level's game.
    static void GoToNextLevel();

private:
    // Plays the click and runs action after the close; false when a choice was already made.
    bool choose(void (*action)());
    bool chosen_ = false;
};

}  // namespace HivoPuzzle
