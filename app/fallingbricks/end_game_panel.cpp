#include "fallingbricks/end_game_panel.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/brick_rules.h"

namespace Drobix {

namespace {

void set(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace

void EndGamePanel::UpdateInfo(int difficulty, int score, int lines, int seconds, bool isClassic, bool /*completed*/,
                              int /*continueCount*/) {
    set(lineTxt, std::to_string(lines));
    set(diffTxt, std::to_string(difficulty));
    set(scoreTxt, std::to_string(score));
    set(timerTxt, Rules::FormatMinutesSeconds(float(seconds)));
    if (highScoreObj) highScoreObj->setActive(isClassic);
    if (starObjs) starObjs->setActive(!isClassic);
    if (infor)
        if (auto* rt = engine::RectTransform::of(infor.get())) rt->setAnchoredPosition({0, isClassic ? 20.f : -20.f});
    if (!isClassic) return;
    int best = BlockGameSettings::GetHighScore();
    const bool newBest = best < score;
    if (newBest) {
        best = score;
        BlockGameSettings::SetHighScore(score);
    }
    set(highScoreTxt, std::to_string(best));
    if (newBestObj) newBestObj->setActive(newBest);
    int bestLines = BlockGameSettings::GetHighLine();
    if (bestLines < lines) {
        bestLines = lines;
        BlockGameSettings::SetHighLine(lines);
    }
    set(highLineTxt, std::to_string(bestLines));
}

}  // namespace Drobix
