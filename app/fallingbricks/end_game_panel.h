#pragma once
// EndGamePanel: the results shown when a falling-bricks game has ended: level, score, rows and time, and in
// the classic mode the best score and rows, which it raises and stores when this game beat them.
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Drobix {

class EndGamePanel : public engine::Component {
public:
    engine::Ref<engine::Text> diffTxt;
    engine::Ref<engine::Text> scoreTxt;
    engine::Ref<engine::Text> lineTxt;
    engine::Ref<engine::Text> highScoreTxt;
    engine::Ref<engine::Text> highLineTxt;
    engine::Ref<engine::Text> timerTxt;
    engine::Ref<engine::Text> timeTypeTxt;
    engine::Ref<engine::GameObject> highScoreObj;
    engine::Ref<engine::GameObject> starObjs;
    engine::Ref<engine::GameObject> infor;
    // Shown over the best results when this game set a new best score.
    engine::Ref<engine::GameObject> newBestObj;
    // The three stars of a challenge, shown one by one.
    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::Text> titleTxt;
    // The banner shown over the field as the game ends, worded as the panel's title, in the picture of a lost
    // game or of a completed level.
    engine::Ref<engine::Text> bannerTxt;
    engine::Ref<engine::Image> bannerImage;
    const engine::Sprite* gameoverSprite = nullptr;
    const engine::Sprite* completeSprite = nullptr;
    // The name of the level row: the classic level reached, or the speed a challenge level runs at.
    engine::Ref<engine::Text> diffTypeTxt;

    static constexpr float kStarStep = 0.4f;
    static constexpr float kStarSoundDelay = 0.6f;
    // A star grows from this scale to its own as it appears.
    static constexpr float kStarStartScale = 0.3f;
    // Stars for a won challenge by the continues bought in it.
    static int StarsFor(int continueCount) { return continueCount <= 0 ? 3 : continueCount == 1 ? 2 : 1; }

    // Fills the labels; classic: stores a better score or row count as the new best.
    void UpdateInfo(int difficulty, int score, int lines, int seconds, bool isClassic, bool completed,
                    int continueCount);
    // Shows the first count stars one after another, each with its sound a moment later. Runs once the panel
    // is on screen.
    engine::Routine UpdateStars(int count);
    void PlaySound(int index);
    void OnEnable() override;

private:
    int starsToShow_ = -1;
};

}  // namespace Drobix
