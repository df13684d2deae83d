#pragma once
// EndGamePanel: the results shown when a falling-bricks game has ended: level, score, rows and time, and in
// the classic mode the best score and rows, which it raises and stores when this game beat them.
#include "engine/core/game_object.h"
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

    // Fills the labels; classic: stores a better score or row count as the new best.
    void UpdateInfo(int difficulty, int score, int lines, int seconds, bool isClassic, bool completed,
                    int continueCount);
};

}  // namespace Drobix
