// GamePlay's line clearing, scoring and game over.
#include <string>
#include <vector>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_over.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/line_rules.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/storage/prefs.h"
#include "sdk/i18n/localization.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"
#include "services/audio_manager.h"
#include "shell/game_controller.h"
#include "shell/tween_shortcuts.h"

namespace {

void playOnce(const engine::ClipPtr& clip) {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlayOneShotClip(clip);
}

// Does nothing for an empty list, which has no index to pick; a null clip among the entries is
// dropped by playOnce.
void playRandom(const std::vector<engine::ClipPtr>& clips) {
    if (clips.empty()) return;
    playOnce(clips[static_cast<size_t>(engine::Random::shared().range(0, int(clips.size())))]);
}

// The banner's label: the first text among its children, hidden ones included.
void setBannerText(engine::GameObject* banner, const std::string& text) {
    if (engine::Text* label = banner->getComponentInChildren<engine::Text>(true)) label->setText(text);
}

// A shared banner shows one message at a time: the next waits until it is hidden again.
engine::Routine showBanner(engine::Ref<engine::GameObject> banner, std::string text) {
    while (banner && banner->activeSelf()) co_await engine::WaitSeconds{0.1f};
    // The wait above ends when the banner is hidden or when it has been destroyed, so the Ref is
    // tested again before use, and once more after the display time.
    if (!banner) co_return;
    setBannerText(banner.get(), text);
    banner->setActive(true);
    co_await engine::WaitSeconds{1.4f};
    if (banner) banner->setActive(false);
}

std::string describe(const engine::GameObject* go) {
    return go ? go->name() + " (" + (go->activeInHierarchy() ? "shown" : "hidden") + ")" : std::string("none");
}

}  // namespace

// ---- Line clearing and scoring ----

engine::Routine GamePlay::CheckForRowColumn() {
    engine::logDebug("CheckForRowColumn");
    BlockManager* manager = blockManager.get();
    // Without a board there is nothing to search or clear, but the routine still takes one frame,
    // as the normal path does at its end.
    if (!manager) {
        co_await engine::WaitFrames{1};
        co_return;
    }
    const bool sixSided = GamePlayMode == GamePlayModeType::hivo;
    // The full lines are all collected before a cell is emptied. Clearing a row first would break
    // a column that crosses it, and the count behind the sound, the banner and the points would
    // come out too low.
    const std::vector<LineRules::FullLine> lines =
        LineRules::FindFullLines(manager->board(), sixSided, column1List, column2List);
    for (const LineRules::FullLine& line : lines) {
        if (line.kind == LineRules::LineKind::Column) NotifyHelpLineComplete("column");
        if (line.kind == LineRules::LineKind::Row) NotifyHelpLineComplete("row");
    }
    const int count = static_cast<int>(lines.size());
    switch (LineRules::LineSoundFor(count)) {
        case LineRules::LineSound::Single: playRandom(SFX_SingleLine); break;
        case LineRules::LineSound::Double: playRandom(SFX_DoubleLine); break;
        case LineRules::LineSound::Multi: playRandom(SFX_MultiLine); break;
        case LineRules::LineSound::None: break;
    }
    // Runs as a routine of its own, so the clearing below does not wait for the banner. Counts
    // without a banner term start nothing.
    if (LineRules::LineBannerTerm(count)) startRoutine(RemoveLines(count));

    GameDataManager* data = GameDataManager::instance.get();
    engine::GameObject* sample = sampleBlock.get();
    const std::string empty = slotImage.empty() ? BlockManager::SlotSprite(GamePlayMode) : slotImage;
    for (const LineRules::FullLine& line : lines) {
        for (auto [r, c] : line.cells) {
            engine::Image* image = manager->imageAt(r, c);
            // A cell on two lines throws a piece of debris for each.
            if (sample && image) {
                // The copy is made beside the sample, moved onto the cell's picture by world
                // position and only then activated, so it never shows at the sample's place.
                engine::GameObject* debris = world().instantiate(sample, sample->parent());
                debris->transform()->setLocalScale({1, 1, 1});
                debris->transform()->setPosition(image->transform()->position());
                debris->setActive(true);
            }
            // The board, the picture and the game data are updated together for each cell, and the
            // loop does not suspend, so no routine resumes to a half-cleared board. A cell on two
            // lines comes by twice; the second pass sets the same empty state and sprite again.
            manager->board().setFilled(r, c, false);
            if (image) image->setSprite(empty);
            if (data) data->removeBlockElement(r, c);
        }
    }
    // The points go to two routines: the popup shows them after half a second, while UpdateScore
    // adds them to the total. With no full line neither is started.
    if (count > 0) {
        const int points = LineRules::LinePoints(count);
        engine::logDebug("addingScore: " + std::to_string(points) + ", count: " + std::to_string(10 * count));
        startRoutine(ShowScorePopup(points, 0.5f));
        startRoutine("UpdateScore", points);
    }
    co_await engine::WaitFrames{1};
}

engine::Routine GamePlay::RemoveLines(int count) {
    // CheckForRowColumn starts this only for counts that have a term, so the fallback text serves
    // other callers alone. The banner is shared with the stage message in UpdateScore, and
    // showBanner makes the two take turns.
    auto term = LineRules::LineBannerTerm(count);
    if (!popupStageScore) co_return;
    co_await showBanner(popupStageScore, sdk::Localization::get(term ? *term : "RemoveLine_3"));
}

engine::Routine GamePlay::UpdateScore(int points) {
    // On a help screen the score and the best score still change in memory and on the labels, but
    // those two values reach neither the prefs nor the game data.
    const bool help = isHelpScreen();
    const std::string sessionKey = LineRules::SessionBreakKey(GamePlayMode);
    GameDataManager* data = GameDataManager::instance.get();
    // Taken before Score changes, because the label's count has to start from the old total.
    const int lastScore = Score;
    const LineRules::GainOutcome gain = LineRules::ApplyGain(
        {Score, BestScore, currentStage,
         LineRules::RecordBannerArmed(engine::Prefs::GetInt(sessionKey, LineRules::kSessionBreakDefault))},
        points);
    // Set before the first wait in this routine: a second gain arriving while the record banner is
    // up then adds to the new total, not to the old one.
    Score = gain.after.score;
    if (!help) {
        engine::Prefs::SetInt(LineRules::LastScoreKey(GamePlayMode), Score);
        if (data) data->setCurrentScore(Score);
    }
    startRoutine(AnimateScoreText(lastScore, points));

    bool recordShown = false;
    if (gain.newBest) {
        BestScore = Score;
        if (!help) {
            engine::Prefs::SetInt(LineRules::BestScoreKey(GamePlayMode), BestScore);
            if (data) data->setBestScore(BestScore);
        }
        if (txtBestScore) txtBestScore->setText(std::to_string(BestScore));
        if (gain.recordBanner) {
            // Stored before the waits below, so another gain that comes in during those 2.3
            // seconds already reads the new value when it asks whether the banner is armed.
            engine::Prefs::SetInt(sessionKey, 1);
            recordShown = true;
            // A local Ref, tested again after the waits because the banner may be destroyed
            // meanwhile. The sound follows 0.3 seconds after the banner appears.
            if (engine::Ref<engine::GameObject> banner = popupBreakRecord) {
                banner->setActive(true);
                co_await engine::WaitSeconds{0.3f};
                playOnce(SFX_RecordBreaking);
                co_await engine::WaitSeconds{2.f};
                if (banner) banner->setActive(false);
            }
        }
    }

    // Judged after the record banner's wait, on the score as it stands then: one stage per gain at most.
    const int stage = LineRules::NextStage(currentStage, Score);
    if (stage == currentStage) co_return;
    // The stage moves on even when its message is left out, as after a record banner, so a skipped
    // message is not made up for by a later gain.
    currentStage = stage;
    if (recordShown || !popupStageScore) co_return;
    // The text names the stage's threshold in points: stage 3 reads 3000 on the second line.
    co_await showBanner(popupStageScore, sdk::Localization::get("Reach") + "\n" + std::to_string(currentStage * 1000));
}

engine::Routine GamePlay::AnimateScoreText(int lastScore, int points) {
    engine::Ref<engine::Text> label = txtScore;
    if (!label) co_return;
    label->transform()->setLocalScale({1.2f, 1.2f, 1.2f});
    // The step has to be positive, or the loop below would never pass its target.
    const int step = LineRules::ScoreCountStep(points);
    // Each count runs to its own gain. A drop's count and its lines' count start in the same frame: bound by
    // the growing Score, the drop's one-point steps would take over from the lines' count when that one ends,
    // set the label back and tick up for seconds.
    const long long target = static_cast<long long>(lastScore) + points;
    // Counted in long long, so neither the target nor the last step past it can overflow when the
    // score is near the int limit.
    for (long long count = lastScore; count <= target; count += step) {
        label->setText(std::to_string(count));
        co_await engine::WaitSeconds{0.001f};
        if (!label) co_return;
    }
    // The steps need not land on the target: from 100 to 125 in steps of 10 the last number
    // counted is 120. Writing Score closes that gap and also takes in gains made while this count
    // ran.
    label->setText(std::to_string(Score));
    label->transform()->setLocalScale({1, 1, 1});
}

engine::Routine GamePlay::ShowScorePopup(int points, float delay) {
    if (!popupScoreTxt) co_return;
    co_await engine::WaitSeconds{delay};
    // The label may have gone during the delay, so it is tested again before it is copied.
    if (!popupScoreTxt) co_return;
    engine::Ref<engine::GameObject> popup = world().instantiate(popupScoreTxt->gameObject(), content.get());
    if (!popup) co_return;
    popup->transform()->setLocalScale({1, 1, 1});
    // Read after the delay, so the popup appears at the position that is current by then. It is
    // placed in world space, while the rise below works in local units.
    popup->transform()->setPosition(lastPlacedPosition);
    if (auto* text = popup->getComponent<engine::Text>()) text->setText("+" + std::to_string(points));
    popup->setActive(true);
    const float startY = popup->transform()->localPosition().y;
    co_await engine::WaitSeconds{0.5f};
    // Rises 10 local units every 0.05 seconds until it is 90 above its start: nine steps, about
    // 0.45 seconds. The Ref is tested on each pass because the popup can be destroyed between
    // steps.
    while (popup && popup->transform()->localPosition().y < startY + 90) {
        engine::Vector3 p = popup->transform()->localPosition();
        popup->transform()->setLocalPosition({p.x, p.y + 10, p.z});
        co_await engine::WaitSeconds{0.05f};
    }
    co_await engine::WaitSeconds{0.5f};
    if (popup) engine::destroy(popup.get());
}

void GamePlay::NotifyHelpLineComplete(std::string kind) {
    // The hooks are used below without a null test, so helpActive() may be true only while
    // helpHooks() returns an object. Any kind other than "row" is reported as a column.
    if (!helpActive()) return;
    GamePlayHelpHooks* hooks = helpHooks();
    if (kind == "row")
        hooks->OnRowComplete();
    else
        hooks->OnColumnComplete();
}

// ---- Game over ----

void GamePlay::CheckForRestObjectPlacing() {
    engine::logDebug("CheckForRestObjectPlacing");
    // One end-of-game sequence per game.
    if (isGameOver) return;
    const std::vector<engine::GameObject*> shapes = trayShapes();
    // An empty tray is no defeat: with no shape to place, there is nothing to judge.
    if (shapes.empty()) return;
    BlockManager* manager = blockManager.get();
    if (!manager) return;
    // Tries each shape on each empty cell and returns at the first fit, since one placeable shape
    // keeps the game going. Only a search that finds none reaches the game over.
    for (engine::GameObject* shape : shapes) {
        engine::RectTransform* rect = engine::RectTransform::of(shape);
        for (const CellSlotData& cell : manager->BlockList()) {
            if (cell.isFilled) continue;
            engine::Image* image = manager->imageAt(cell.rowId, cell.columnId);
            if (image && CanPlaceShapeAt(image->gameObject(), rect)) return;
        }
    }
    // Set before the routine starts, so a later call stops at the check above instead of starting
    // a second sequence.
    isGameOver = true;
    startRoutine("LoadGameOver", std::string("No Space to fit any block!"));
}

namespace {

// The game-over window over the game screen, counting up the finished game's score.
void openGameOver(GamePlayModeType mode, int score, int best, const std::string& reason) {
    GameController* gc = GameController::instance.get();
    // A missing controller and a failed spawn both leave window null and end in the same logged
    // error.
    engine::GameObject* window = gc ? gc->SpawnUIScreen("GameOver", true) : nullptr;
    if (!window) {
        engine::logError("GamePlay: no game-over window to open");
        return;
    }
    if (GameOver* over = window->getComponent<GameOver>()) over->setScore(mode, score, best, reason);
}

}  // namespace

engine::Routine GamePlay::LoadGameOver(std::string reason) {
    // The banner is the parent of the reason text, so the text grows and shrinks with it.
    engine::GameObject* banner = txtGameOverReason ? txtGameOverReason->gameObject()->parent() : nullptr;
    engine::logDebug("LoadGameOver: " + reason + ", txtGameOverReason: " +
                     describe(txtGameOverReason ? txtGameOverReason->gameObject() : nullptr));
    playOnce(SFX_GameOver);
    if (gameOverBackground) gameOverBackground->setActive(true);
    // The raw pointer must not be used after the wait, as the banner may be destroyed by then; the
    // Ref shows whether it still exists.
    engine::Ref<engine::GameObject> bannerRef(banner);
    if (banner) {
        banner->setActive(true);
        TweenShortcuts::ScaleTo(banner, {{"X", 1.f}, {"Y", 1.f}, {"Z", 1.f}, {"Time", 0.7f}});
    }
    co_await engine::WaitSeconds{2.f};
    if (bannerRef) TweenShortcuts::ScaleTo(bannerRef.get(), {{"X", 0.f}, {"Y", 0.f}, {"Z", 0.f}, {"Time", 0.7f}});
    // Shorter than the 0.7 second shrink, so the ad or the window comes up about 0.3 seconds
    // before the banner has finished shrinking.
    co_await engine::WaitSeconds{0.4f};

    // The ad helper may call after this screen is gone. The handlers therefore hold a Ref and do
    // nothing once it is empty.
    engine::Ref<GamePlay> self(this);
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
        // Drops handlers left from an earlier call, which would otherwise run beside the new ones.
        // The new ones are connected before the ad is requested, so no event is missed.
        interstitialConnections.clear();
        interstitialConnections.push_back(ads->OnInterstitialAdClosed.addScoped([self] {
            if (GamePlay* g = self.get()) g->AdHelper_OnInterstitialAdClosed();
        }));
        interstitialConnections.push_back(ads->OnOnInterstitialAdImpression.addScoped([self] {
            if (GamePlay* g = self.get()) g->OnInterstitialImpression();
        }));
        interstitialConnections.push_back(ads->OnOnInterstitialAdClicked.addScoped([self] {
            if (GamePlay* g = self.get()) g->OnInterstitialClick();
        }));
    }
    // Exactly one path should open the window. Without an ad it opens here, with the reason; with
    // one, AdHelper_OnInterstitialAdClosed opens it later, so the handlers must stay connected
    // until then.
    if (!AdPolicy::TryShowInterstitialAd()) {
        interstitialConnections.clear();
        openGameOver(GamePlayMode, Score, BestScore, reason);
    }
    if (gameOverBackground) gameOverBackground->setActive(false);
}

void GamePlay::AdHelper_OnInterstitialAdClosed() {
    engine::logDebug("GamePlay AdHelper_OnInterstitialAdClosed");
    // Unhooked before the window opens: a second close reports nothing.
    if (interstitialConnections.empty()) return;
    interstitialConnections.clear();
    // The reason lives only in LoadGameOver, so the window opened after an ad gets an empty one.
    openGameOver(GamePlayMode, Score, BestScore, {});
}

void GamePlay::OnInterstitialImpression() {
    if (Tavik::AnalyticsHelper* a = Tavik::AnalyticsHelper::instance.get())
        a->LogEvent("AdImpression_GameOver_" + modeName());
}

void GamePlay::OnInterstitialClick() {
    if (Tavik::AnalyticsHelper* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdClick_GameOver_" + modeName());
}
