/*
 * Fills the result labels and then takes one of two paths: a challenge stores its stars and may
 * open the next level and world, while a classic game raises the stored bests. UpdateInfo only
 * notes the star count in starsToShow_; OnEnable starts the animation from it, so UpdateInfo has
 * to run before the panel is switched on.
 */
#include "fallingbricks/end_game_panel.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/brick_rules.h"
#include "fallingbricks/world_level_prefs.h"
#include "services/sound.h"
#include "shell/delayed_call.h"

namespace Drobix {

namespace {

void set(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace

void EndGamePanel::UpdateInfo(int difficulty, int score, int lines, int seconds, bool isClassic, bool completed,
                              int continueCount) {
    set(lineTxt, std::to_string(lines));
    set(diffTxt, std::to_string(difficulty));
    set(scoreTxt, std::to_string(score));
    set(timerTxt, Rules::FormatMinutesSeconds(float(seconds)));
    if (highScoreObj) highScoreObj->setActive(isClassic);
    if (starObjs) starObjs->setActive(!isClassic);
    if (infor)
        if (auto* rt = engine::RectTransform::of(infor.get())) rt->setAnchoredPosition({0, isClassic ? 20.f : -20.f});
    // Completion is tested first, so a challenge won with 0 seconds left still reads COMPLETE!; a
    // classic game never reads TIME'S UP.
    const char* title = completed ? "COMPLETE!" : !isClassic && seconds <= 0 ? "TIME'S UP" : "GAME OVER";
    set(titleTxt, title);
    set(bannerTxt, title);
    if (bannerImage)
        if (const engine::Sprite* picture = completed ? completeSprite : gameoverSprite) bannerImage->setSprite(picture);
    set(diffTypeTxt, isClassic ? "LEVEL" : "SPEED");
    set(timeTypeTxt, isClassic ? "TIME" : "TIME LEFT");
    if (nextBtn) nextBtn->setActive(!isClassic && completed);
    if (!isClassic) {
        // A lost challenge gets 0 rather than the initial -1, so OnEnable still runs UpdateStars,
        // which then only hides the stars.
        starsToShow_ = 0;
        if (!completed) return;
        const int w = WorldLevelPrefs::GetCurrentWorld();
        const int l = WorldLevelPrefs::GetCurrentLevel(w);
        // Capped at the world's last level: with 20 levels, winning level 20 stores 20, not 21.
        WorldLevelPrefs::SetUnlockedLevel(w, std::min(l + 1, BlockGameSettings::GetLevelCount(w)));
        const int s = StarsFor(continueCount);
        starsToShow_ = s;
        WorldLevelPrefs::SetNumStar(w, l, s);
        const int u = WorldLevelPrefs::GetUnlockedWorld();
        // Tested after SetNumStar, so that this win's stars can count. u is both the highest open
        // world and the index of the star total that opens the next one; one win opens at most one
        // world.
        if (BlockGameTables::NUM_WORLD >= u && u < int(BlockGameTables::UNLOCK_STARS.size()) &&
            BlockGameSettings::GetTotalStars() >= BlockGameTables::UNLOCK_STARS[size_t(u)])
            WorldLevelPrefs::SetUnlockedWorld(u + 1);
        return;
    }
    int best = BlockGameSettings::GetHighScore();
    // Strictly better: equalling the best score is no new best.
    const bool newBest = best < score;
    if (newBest) {
        best = score;
        BlockGameSettings::SetHighScore(score);
    }
    set(highScoreTxt, std::to_string(best));
    if (newBestObj) newBestObj->setActive(newBest);
    int bestLines = BlockGameSettings::GetHighLine();
    // Rows are judged apart from the score, so a game can raise this best without showing
    // newBestObj.
    if (bestLines < lines) {
        bestLines = lines;
        BlockGameSettings::SetHighLine(lines);
    }
    set(highLineTxt, std::to_string(bestLines));
}

void EndGamePanel::OnEnable() {
    // The stars animate where the player sees them: when the panel comes on screen.
    if (starsToShow_ >= 0) startRoutine(UpdateStars(starsToShow_));
}

engine::Routine EndGamePanel::UpdateStars(int count) {
    for (int i = 0; i < int(stars.size()); ++i) {
        if (stars[size_t(i)]) stars[size_t(i)]->setActive(false);
    }
    for (int i = 0; i < int(stars.size()) && i < count; ++i) {
        if (engine::GameObject* star = stars[size_t(i)].get()) {
            star->transform()->setLocalScale({kStarStartScale, kStarStartScale, 1});
            star->setActive(true);
            engine::scaleTo(star, {{"scale", engine::Vector3{1, 1, 1}}, {"time", kStarStep}, {"easetype", "easeOutBack"}});
        }
        // The sound's delay is longer than a step: the second star appears at 0.4 s and sounds at
        // 1.0 s.
        PlaySound(i);
        co_await engine::WaitSeconds{kStarStep};
    }
}

void EndGamePanel::PlaySound(int index) {
    const SoundType id = index == 0 ? SoundType::Star1 : index == 1 ? SoundType::Star2 : SoundType::Star3;
    DelayedCall::Schedule(this, kStarSoundDelay, [id] { Sound::PlayEffect(id); });
}

}  // namespace Drobix
