#pragma once
// GameMode: the falling-bricks modes (CLASSIC_MODE, CHALLENGE_MODE) and, as a component of the game's home, the
// choice between them and the classic start level, each stored at once.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Drobix {

class GameMode : public engine::Component {
public:
    static constexpr int CLASSIC_MODE = 0;
    static constexpr int CHALLENGE_MODE = 1;
    static bool IsClassicMode(int mode) { return mode == CLASSIC_MODE; }
    // The highest start level on offer.
    static constexpr int kDifficulties = 10;

    engine::Ref<engine::GameObject> classicSelected;
    engine::Ref<engine::GameObject> challengeSelected;
    engine::Ref<engine::CanvasGroup> difficulty;
    int selectedIndex = 0;
    int difficultyIndex = 1;
    engine::Ref<engine::Text> difficultyText;

    void Start() override;
    void OnSelectMode(int mode);
    void SelectMode(int mode);
    void OnPrevClick();
    void OnNextClick();
    void UpdateDifficultyImage();
};

}  // namespace Drobix
