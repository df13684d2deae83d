/*
 * Runs one game of falling bricks, classic or challenge, from set-up to end panel. A landing brick
 * reports through onStopped; OnBrickStopped then leads to ResolveLanding, which clears full rows,
 * ends the game or schedules the next brick. Row clearing, the end panel and the time-up offer
 * involve waits, so gameState is checked again after them. The resolving flag spans a landing
 * until its outcome is settled, and the time-up routine waits for it. staticBricks holds the
 * moving brick too, so collision checks exclude the asking brick and SaveGame tells them apart by
 * movable.
 */
#include "fallingbricks/main_controller.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/rect_transform.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/challenge_level.h"
#include "fallingbricks/continue_dialog.h"
#include "fallingbricks/game_mode.h"
#include "fallingbricks/game_routes.h"
#include "fallingbricks/home_controller.h"
#include "fallingbricks/world_level_prefs.h"
#include "fallingbricks/drobix_scenes.h"
#include "fallingbricks/end_game_panel.h"
#include "fallingbricks/game_save_data.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/coin_wallet.h"
#include "shell/config_controller.h"
#include "shell/dialog_controller.h"
#include "shell/delayed_call.h"
#include "slidingball/pause_dialog.h"

namespace Drobix {

namespace {

void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}

}  // namespace

void MainController::Methods(engine::MethodTable<MainController>& m) {
    m.add("SpawnNextBrick", &MainController::SpawnNextBrick);
    m.add("OnPauseClick", &MainController::OnPauseClick);
    m.add("OnResumeClick", &MainController::OnResumeClick);
}

void MainController::OnCreated() {
    instance = this;
    BaseController::OnCreated();
}

void MainController::OnDestroy() {
    // Another controller may have taken over the instance by now, so it is cleared only while it
    // still points here.
    if (instance.get() == this) instance = nullptr;
}

void MainController::OnEnable() {
    // Dropping the old connections first keeps a second enable from leaving two handlers on the
    // same event.
    listeners_.clear();
    listeners_.push_back(RilvoBall::PauseDialog::OnContinueClick.addScoped([this] { OnPauseDialogContinue(); }));
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get()) {
        listeners_.push_back(ads->OnInterstitialAdClosed.addScoped([this] { OnInterstitialClosed(); }));
        listeners_.push_back(ads->OnOnInterstitialAdImpression.addScoped([this] { LogAdImpressionGameOver(); }));
        listeners_.push_back(ads->OnOnInterstitialAdClicked.addScoped([this] { LogAdClickGameOver(); }));
    }
}

// Second half of EndRoutine: when an interstitial was shown there, the end panel waits for this
// close event.
void MainController::OnInterstitialClosed() { ShowEndPanel(); }

void MainController::LogAdImpressionGameOver() {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdImpression_GameOver_drobix");
}

void MainController::LogAdClickGameOver() {
    if (auto* a = Tavik::AnalyticsHelper::instance.get()) a->LogEvent("AdClick_GameOver_drobix");
}

void MainController::OnDisable() { listeners_.clear(); }

int MainController::randomType() { return rng_.range(0, Rules::kShapeCount); }

void MainController::OnStart() {
    BaseController::OnStart();
    // Each game its own order of bricks: the shared generator starts from the same seed in every run.
    rng_.setSeed(engine::Random::shared().next() ^ std::uint32_t(std::int64_t(engine::Clock::now() * 1000.0)));
    // The mode has to be read before anything below, because IsClassic, and with it the choice of
    // set-up, depends on gameMode.
    gameMode = BlockGameSettings::GetGameMode();
    show(goalRegion, IsClassic());
    show(timerRegion, !IsClassic());
    if (IsClassic()) {
        SetUpClassic();
    } else if (!SetUpChallenge()) {
        // With ENDGAME set, the clock, the controls, saving and spawning all stay idle while the
        // other scene is loaded.
        gameState = GameState::ENDGAME;
        SelectLevelController::levelMissing = true;
        GameRoutes::Load(GameRoutes::Call::LevelMissing);
        return;
    }
    // Two draws fill both previews: the first type goes to next2Brick, then the shift moves it to
    // nextBrick and draws another for next2Brick.
    nextType_ = randomType();
    RebuildPreview(next2Brick.get(), nextType_);
    ShiftNextBricks();
    gameState = GameState::PLAYING;
    if (IsClassic())
        AddScoreClassic(0);
    else
        AddScoreChallenge(0);
}

void MainController::SetUpClassic() {
    passTime = 0;
    score = clearedLines = goalProgress = 0;
    // The chosen start difficulty is only a default here; a usable save replaces it below.
    difficulty = BlockGameSettings::GetDifficultyIndex();
    bool restored = false;
    if (GameSaveData::ExistSaveData()) {
        bool loaded = false;
        GameSaveData d = GameSaveData::Load(&loaded);
        std::string why;
        if (loaded && GameSaveData::Validate(d, why)) {
            difficulty = d.difficulty;
            passTime = d.passtime;
            score = d.totalScore;
            clearedLines = d.clearedLine;
            goalProgress = d.goal;
            std::vector<Cell> cells;
            for (const Vector2Serializer& p : d.brickPostions) {
                cells.push_back({int(p.x), int(p.y)});
                // topRow must cover the restored cells because SpawnPoint builds on it: a stack
                // reaching row 18 gives a spawn row of 20, while one reaching row 10 keeps the
                // minimum of 19.
                topRow = std::max(topRow, int(p.y));
            }
            // The resting bricks come back as one single brick holding all their cells; the save
            // does not keep which cell belonged to which brick.
            SpawnStaticBrick(cells, 0);
            SpawnABrick(d.moveableBrickType, int(d.moveableBrickPosition.x), int(d.moveableBrickPosition.y), true);
            restored = true;
        } else {
            // A save that cannot be used is no game to go on with: start afresh, and do not meet it again.
            engine::logError("MainController: the saved game is not used" + (why.empty() ? "" : ": " + why));
            GameSaveData::ClearSaveData();
        }
    }
    if (!restored) SpawnABrick(randomType(), true);
    SetText(levelText, std::to_string(difficulty));
    // Worked out last, since the difficulty may have come from the save. AddScoreClassic divides
    // by goalLines, so it must be set before the first call.
    goalLines = Rules::GoalLines(difficulty);
}

bool MainController::SetUpChallenge() {
    world = std::clamp(WorldLevelPrefs::GetCurrentWorld(), 1, BlockGameTables::NUM_WORLD);
    level = WorldLevelPrefs::GetCurrentLevel(world);
    std::optional<ChallengeLevel> data = BlockGameSettings::LoadLevelData(world, level);
    // Leaving before any brick is spawned lets OnStart treat a missing level as a plain change of
    // scene.
    if (!data) return false;
    timeLimit = timeLeft = float(data->time);
    difficulty = data->difficulty;
    int dropped = 0;
    std::vector<Cell> cells = ParseBrickPositions(data->bricks, &dropped);
    if (dropped > 0)
        engine::logWarning("MainController: " + std::to_string(dropped) + " cells of world " + std::to_string(world) +
                           " level " + std::to_string(level) + " lie beyond the last column and are left out");
    SpawnStaticBrick(cells, Rules::kLevelBrickType);
    SetText(levelText, std::to_string(world) + "-" + std::to_string(level));
    SpawnABrick(randomType(), true);
    // Shows the full time at once instead of waiting for the first FixedUpdate; passTime is still
    // 0 here, so timeLeft equals timeLimit.
    UpdateTimerText();
    return true;
}

// ---- The bricks' questions ----

bool MainController::FindPart(Cell point, const Brick* excluded) const {
    // Compares absolute cells, brick position plus offset, against every brick in the list. The
    // excluded brick is the one asking; without that it would collide with its own cells.
    for (const engine::Ref<Brick>& ref : staticBricks) {
        const Brick* b = ref.get();
        if (!b || b == excluded) continue;
        for (Cell c : b->Offsets())
            if (b->brickPos + c == point) return true;
    }
    return false;
}

bool MainController::CanMove(const Brick* brick, Cell offset) const {
    return Rules::CanMove(brick->Offsets(), brick->brickPos, offset,
                          [&](int x, int y) { return FindPart({x, y}, brick); });
}

bool MainController::CanRotate(const Brick* brick) const {
    return Rules::CanRotate(brick->Offsets(), brick->brickPos, brick->brickType,
                            [&](int x, int y) { return FindPart({x, y}, brick); });
}

// Copies the current brick's shape into the shadow and places it where a straight drop would end.
// It has to run again whenever the brick's column or rotation changes.
void MainController::UpdateShadow() {
    Brick* shadow = shadowBrick.get();
    Brick* cur = currentBrick.get();
    if (!shadow || !cur) return;
    // The two bricks may differ in cell count, so only indices valid in both are copied.
    const size_t n = std::min(shadow->Offsets().size(), cur->Offsets().size());
    for (size_t i = 0; i < n; ++i) shadow->SetOffset(i, cur->Offsets()[i]);
    shadow->UpdateCorner();
    const int d = Rules::DropDistance(cur->Offsets(), cur->brickPos, [&](int x, int y) { return FindPart({x, y}, cur); });
    // Only the row differs: a brick at row 19 with a drop distance of 17 puts the shadow at row 2
    // in the same column.
    shadow->brickPos = {cur->brickPos.x, cur->brickPos.y - d};
    shadow->UpdateAnchoredPos();
}

void MainController::RemoveBrick(Brick* brick) {
    if (!brick) return;
    for (size_t i = 0; i < staticBricks.size(); ++i)
        if (staticBricks[i].get() == brick) {
            // The list is changed before the object is destroyed, so no entry for a dying brick
            // takes part in later collision or row checks.
            staticBricks.erase(staticBricks.begin() + std::ptrdiff_t(i));
            break;
        }
    engine::destroy(brick->gameObject());
}

// ---- Bricks ----

Brick* MainController::SpawnABrick(int type, int x, int y, bool canHold) {
    // Returns null without touching currentBrick or the list when the prefab, its parent or the
    // Brick component is missing.
    if (!brickPrefab || !brickRegion) return nullptr;
    engine::GameObject* go = brickPrefab(brickRegion.get());
    Brick* brick = go ? go->getComponent<Brick>() : nullptr;
    if (!brick) return nullptr;
    go->transform()->setLocalScale({1, 1, 1});
    brick->brickPos = {x, y};
    brick->SpawnBrick(type, false);
    brick->UpdateAnchoredPos();
    brick->onStopped.add([this] { OnBrickStopped(); });
    // The speed is fixed at spawn, so a rise in difficulty takes effect from the next brick on.
    brick->normalSpeed = CalculateSpeed(difficulty);
    brick->speed = brick->normalSpeed;
    currentBrick = brick;
    holdable = canHold;
    // The moving brick joins the list at once. When it lands nothing has to be moved over, and
    // GetClearRows already counts its cells.
    staticBricks.emplace_back(brick);
    if (Brick* shadow = shadowBrick.get()) {
        shadow->DestroyAllPart();
        shadow->SpawnBrick(type, true);
    }
    // Comes after currentBrick is set and the shadow has its new parts, as UpdateShadow reads
    // both.
    UpdateShadow();
    return brick;
}

Brick* MainController::SpawnABrick(int type, bool canHold) {
    const Cell p = SpawnPoint();
    return SpawnABrick(type, p.x, p.y, canHold);
}

Brick* MainController::SpawnStaticBrick(const std::vector<Cell>& positions, int type) {
    if (positions.empty() || !brickPrefab || !brickRegion) return nullptr;
    engine::GameObject* go = brickPrefab(brickRegion.get());
    Brick* brick = go ? go->getComponent<Brick>() : nullptr;
    if (!brick) return nullptr;
    go->transform()->setLocalScale({1, 1, 1});
    // With the brick at the origin, its offsets are the absolute field positions passed in.
    brick->brickPos = {0, 0};
    brick->SpawnStaticBrick(positions, type);
    brick->UpdateAnchoredPos();
    // SaveGame relies on this flag to write the brick as loose cells rather than as the brick
    // under control.
    brick->movable = false;
    // In a challenge this reference is the win condition: ClearRows ends the game as completed
    // once it no longer points to a brick.
    levelBrick = brick;
    staticBricks.emplace_back(brick);
    return brick;
}

void MainController::RebuildPreview(Brick* preview, int type) {
    if (!preview) return;
    preview->DestroyAllPart();
    preview->SpawnBrick(type, false);
    // Shifts the preview back by half a brick size per unit of its centre, so shapes of different
    // sizes sit centred in their box. A centre of (2, 1) moves it one brick size left and half of
    // one down.
    const auto c = preview->GetCenter();
    if (auto* rt = engine::RectTransform::of(preview->gameObject()))
        rt->setAnchoredPosition({-c[0] * Brick::BRICK_SIZE * 0.5f, -c[1] * Brick::BRICK_SIZE * 0.5f});
}

void MainController::ShiftNextBricks() {
    // The type is read from next2Brick before that preview is rebuilt. With previews 4 and 1 and a
    // new draw of 6, the boxes become 1 and 6.
    const int after = next2Brick ? next2Brick->brickType : nextType_;
    RebuildPreview(nextBrick.get(), after);
    nextType_ = randomType();
    RebuildPreview(next2Brick.get(), nextType_);
}

void MainController::SpawnNextBrick() {
    // The delayed call that leads here may fire after the game has ended.
    if (gameState == GameState::ENDGAME) return;
    SpawnABrick(nextBrick ? nextBrick->brickType : randomType(), true);
    // Must follow the spawn, which takes its type from nextBrick; shifting first would skip the
    // type the player saw as next.
    ShiftNextBricks();
    // Saving at each new brick means a resumed game starts with a brick under control and the
    // previous landing already settled.
    SaveGame();
}

void MainController::SaveGame() {
    // Only a classic game is kept: a challenge must not replace (or raise the best of) a classic game.
    if (gameState == GameState::ENDGAME || !IsClassic()) return;
    GameSaveData d;
    d.difficulty = difficulty;
    d.passtime = passTime;
    d.totalScore = score;
    d.clearedLine = clearedLines;
    d.goal = goalProgress;
    for (const engine::Ref<Brick>& ref : staticBricks) {
        const Brick* b = ref.get();
        if (!b) continue;
        // The brick under control is stored as type and position so that it can be spawned again
        // as a moving brick; the others are flattened to absolute cells.
        if (b->movable) {
            d.moveableBrickPosition = {float(b->brickPos.x), float(b->brickPos.y)};
            d.moveableBrickType = b->brickType;
            continue;
        }
        for (Cell c : b->Offsets()) d.brickPostions.emplace_back(float(b->brickPos.x + c.x), float(b->brickPos.y + c.y));
    }
    GameSaveData::Save(d);
    // The best score is raised along with each save, so it does not depend on the game reaching
    // its end.
    if (BlockGameSettings::GetHighScore() < score) BlockGameSettings::SetHighScore(score);
}

void MainController::SpawnNextAfter(float delay) {
    DelayedCall::Schedule(this, delay, [this] { SpawnNextBrick(); });
}

// ---- Landing, rows and points ----

void MainController::OnBrickStopped() {
    // The highlight of a brick that landed as the game ended reports after the end: nothing more happens.
    if (gameState == GameState::ENDGAME) return;
    engine::logDebug("OnBrickStopped");
    // Stays true through row clearing and falling, so that a time-up cannot end the game or open
    // the offer before the points of this landing are in.
    resolving = true;
    // topRow is a high-water mark: it follows the highest landing and is not lowered when rows are
    // cleared.
    if (Brick* cur = currentBrick.get())
        if (cur->TopRow() > topRow) topRow = cur->TopRow();
    Sound::PlayEffect(SoundType::BrickStop);
    if (Brick* shadow = shadowBrick.get()) shadow->DestroyAllPart();
    ResolveLanding();
}

// Decides what follows a landing. Full rows are tested before the end row, so a brick that lands
// too high but completes a row lets the game go on.
bool MainController::ResolveLanding() {
    std::vector<int> rows = GetClearRows();
    if (!rows.empty()) {
        // resolving is left true on this path; ClearRows, or the falls it starts, resets it.
        startRoutine(ClearRows(std::move(rows)));
        return true;
    }
    Brick* cur = currentBrick.get();
    if (cur && cur->TopRow() >= Rules::kEndRow)
        EndGame(IsClassic(), false);
    else
        SpawnNextAfter(kSpawnDelay);
    resolving = false;
    return false;
}

std::vector<int> MainController::GetClearRows() const {
    // A row can be filled by cells of several bricks, so the rows of all cells are gathered into
    // one list before the full ones are picked. The scratch vector keeps its capacity between
    // calls.
    rowScratch_.clear();
    for (const engine::Ref<Brick>& ref : staticBricks)
        if (const Brick* b = ref.get())
            for (Cell c : b->Offsets()) rowScratch_.push_back(c.y + b->brickPos.y);
    return Rules::FullRows(rowScratch_);
}

// The rows are taken by value because the routine outlives the caller's vector: they are needed
// again after the wait. First the cells are removed, then after kClearWait the remaining ones move
// down and the points are added.
engine::Routine MainController::ClearRows(std::vector<int> rows) {
    Sound::PlayEffect(SoundType::ClearRow);
    for (int row : rows)
        for (size_t i = staticBricks.size(); i-- > 0;) {
            // RemovePart may take the brick off the list.
            if (i >= staticBricks.size()) continue;
            // Going from the back means that a brick erasing itself shifts only entries already
            // visited.
            if (Brick* b = staticBricks[i].get()) b->RemovePart(row);
        }
    for (auto& ref : staticBricks)
        if (ref) ref->UpdateBorder();
    co_await engine::WaitSeconds{kClearWait};
    if (gameState == GameState::ENDGAME) co_return;
    for (auto& ref : staticBricks) {
        Brick* b = ref.get();
        if (!b) continue;
        for (size_t i = 0; i < b->Offsets().size(); ++i) {
            Cell c = b->Offsets()[i];
            // The count is asked for the field row but applied to the offset: a brick at row 2
            // with a cell at offset 4 asks about row 6. The brick's own position stays as it is.
            c.y -= Rules::RowsClearedBelow(b->brickPos.y + c.y, rows);
            b->SetOffset(i, c);
        }
        b->UpdateCorner();
    }
    const int n = int(rows.size());
    clearedLines += n;
    const int p = Rules::PointsForRows(n);
    if (IsClassic()) {
        AddScoreClassic(p);
        SpawnNextAfter(kSpawnDelay);
        resolving = false;
        co_return;
    }
    AddScoreChallenge(p);
    if (levelBrick) {
        // While bricks fall, resolving stays true and no brick is spawned; OnBrickStoppedFall
        // takes over when the last one has stopped.
        if (CheckAndFallBricks() > 0) co_return;
        CheckLiftUp();
        resolving = false;
        SpawnNextAfter(kSpawnDelay);
    } else {
        resolving = false;
        EndGame(false, true);
    }
}

void MainController::AddScoreClassic(int n) {
    score += n;
    SetText(scoreText, std::to_string(score));
    // The new difficulty, progress and goal are worked out together from the old values, so the
    // three fields must be replaced together before the bar and the text are drawn.
    const Rules::ClassicProgress p = Rules::AddClassicPoints({difficulty, goalProgress, goalLines}, n);
    if (p.difficulty != difficulty) SetText(levelText, std::to_string(p.difficulty));
    difficulty = p.difficulty;
    goalProgress = p.goalProgress;
    goalLines = p.goalLines;
    if (auto* rt = progressBar ? engine::RectTransform::of(progressBar.get()) : nullptr)
        rt->setSizeDelta({float(goalProgress) / float(goalLines) * kProgressBarWidth, kProgressBarHeight});
    SetText(goalText, std::to_string(goalProgress) + "/" + std::to_string(goalLines));
}

void MainController::AddScoreChallenge(int n) {
    score += n;
    SetText(scoreText, std::to_string(score));
}

int MainController::CheckAndFallBricks() {
    // Starts a fall for each brick that can drop and counts it in fallingCount. Every counted
    // brick owes one call to OnBrickStoppedFall, or the landing would stay unresolved.
    for (auto& ref : staticBricks)
        if (Brick* b = ref.get())
            if (b->CheckAndFall()) ++fallingCount;
    return fallingCount;
}

void MainController::OnBrickStoppedFall() {
    engine::logDebug("OnBrickStoppedFall");
    // Only the last brick to stop goes on: with three falling, the first two calls leave 2 and 1
    // and return.
    if (--fallingCount > 0) return;
    fallingCount = 0;
    if (gameState == GameState::ENDGAME) return;
    // Falls repeat until no brick can drop further. Then the field is checked for full rows again,
    // which may start another ClearRows and so a chain.
    if (CheckAndFallBricks() == 0 && !ResolveLanding()) CheckLiftUp();
}

void MainController::CheckLiftUp() {
    engine::logDebug("CheckLiftUp");
    if (levelBrick) levelBrick->UpdateCorner();
}

void MainController::EndGame(bool isClassic, bool completed) {
    if (gameState == GameState::ENDGAME) return;
    // Set before anything else so that a second call, or a callback raised from the steps below,
    // finds the game already ended.
    gameState = GameState::ENDGAME;
    Sound::PlayEffect(SoundType::EndGame);
    // A challenge ending leaves a suspended classic game alone.
    if (isClassic) GameSaveData::ClearSaveData();
    if (DialogController::IsDialogShowing(DialogType::Continue)) DialogController::instance->CloseDialog(DialogType::Continue);
    show(pauseBtn, false);
    show(playBotPanel, false);
    if (EndGamePanel* panel = endGamePanel.get()) {
        // A classic game reports the time played, a challenge the time left. Fractions are cut off
        // and negative values become 0, so 83.7 is shown as 83.
        const float seconds = isClassic ? passTime : timeLeft;
        panel->UpdateInfo(difficulty, score, clearedLines, seconds > 0 ? int(seconds) : 0, isClassic, completed,
                          continueCount);
    }
    show(gameOverPanel, true);
    startRoutine(EndRoutine());
    onGameEnded.raise();
}

engine::Routine MainController::EndRoutine() {
    co_await engine::WaitSeconds{kEndPanelDelay};
    // Exactly one path brings the panel: directly when no ad is shown, otherwise through
    // OnInterstitialClosed.
    if (!AdPolicy::TryShowInterstitialAd()) ShowEndPanel();
}

void MainController::ShowEndPanel() {
    // An interstitial can also close while no game has ended, and that must not bring up the
    // panel.
    if (gameState != GameState::ENDGAME) return;
    if (EndGamePanel* panel = endGamePanel.get()) panel->gameObject()->setActive(true);
    show(gameOverPanel, false);
    show(endGameBotPanel, true);
}

// ---- Controls ----

Brick* MainController::Controlled() const {
    Brick* b = currentBrick.get();
    return b && gameState == GameState::PLAYING ? b : nullptr;
}

void MainController::OnLeftPressDown() {
    if (Brick* b = Controlled()) b->StartMoveLeft();
}
void MainController::OnLeftPressUp() {
    // The release goes to the brick without asking for the playing state, unlike the press. A key
    // let go during a pause would otherwise leave the brick moving.
    if (Brick* b = currentBrick.get()) b->StopMoveLeft();
}
void MainController::OnRightPressDown() {
    if (Brick* b = Controlled()) b->StartMoveRight();
}
void MainController::OnRightPressUp() {
    if (Brick* b = currentBrick.get()) b->StopMoveRight();
}
void MainController::OnDownPressDown() {
    if (Brick* b = Controlled()) b->StartMoveFast();
}
void MainController::OnDownPressUp() {
    if (Brick* b = currentBrick.get()) b->StopMoveFast();
}
void MainController::OnRotatePress() {
    if (Brick* b = Controlled()) b->Rotate();
}
void MainController::OnMoveFlashPress() {
    if (Brick* b = Controlled()) b->MoveFlash();
}

void MainController::OnHoldClick() {
    Brick* cur = currentBrick.get();
    // Refused when not playing, when this brick itself came from a hold, when there is no movable
    // brick, or when the box holds the same type and a swap would change nothing.
    if (!IsPlaying() || !holdable || !cur || !cur->movable || heldType == cur->brickType) {
        Sound::PlayEffect(SoundType::CantHold);
        return;
    }
    Sound::PlayEffect(SoundType::Hold);
    holdable = false;
    show(touchHereTxt, false);
    if (Brick* shadow = shadowBrick.get()) shadow->DestroyAllPart();
    const bool wasEmpty = heldType < 0;
    // An empty box takes the next brick from the preview, a filled one gives its content back.
    // With type 2 held and type 5 falling, 2 is spawned and 5 goes into the box.
    const int newType = wasEmpty ? (nextBrick ? nextBrick->brickType : randomType()) : heldType;
    heldType = cur->brickType;
    RebuildPreview(holdBrick.get(), heldType);
    // Cleared before the removal so that currentBrick does not refer to a brick being destroyed.
    currentBrick = nullptr;
    RemoveBrick(cur);
    // Spawned as not holdable, which limits the player to one hold until SpawnNextBrick brings a
    // new brick.
    SpawnABrick(newType, false);
    // Only the first hold used up the previewed brick; a swap leaves the previews alone.
    if (wasEmpty) ShiftNextBricks();
}

void MainController::OnPauseClick() {
    if (gameState != GameState::PLAYING) return;
    gameState = GameState::PAUSED;
    Sound::PlayButtonSound();
}

void MainController::OnResumeClick() {
    // While the continue offer is up only its answer plays on. A pause taken while the offer still waits for a
    // landing to settle resumes as any pause does; the offer follows once play goes on.
    if (gameState != GameState::PAUSED || offerOpen_) return;
    gameState = GameState::PLAYING;
    Sound::PlayButtonSound();
}

void MainController::OnPauseDialogContinue() {
    // The dialog's own button has clicked already.
    if (gameState == GameState::PAUSED && !offerOpen_) gameState = GameState::PLAYING;
}

void MainController::OnMenuClick() {
    Sound::PlayButtonSound();
    GameRoutes::Load(GameRoutes::Call::Menu);
}

void MainController::OnReplayClick() {
    // Without this, the reloaded classic game would restore the save instead of starting anew.
    if (IsClassic()) GameSaveData::ClearSaveData();
    Sound::PlayButtonSound();
    GameRoutes::Load(GameRoutes::Call::Replay);
}

void MainController::OnNextClick() {
    AppUtils::TransitionHook();
    Sound::PlayButtonSound();
    // Three cases: another level in this world, no further world that is open, or level 1 of the
    // next world. In a world of 20 levels, level 19 leads to 20, and level 20 leaves the world.
    if (level < BlockGameSettings::GetLevelCount(world)) {
        WorldLevelPrefs::SetCurrentLevel(world, level + 1);
        GameRoutes::Load(GameRoutes::Call::NextLevel);
    } else if (world >= BlockGameTables::NUM_WORLD || WorldLevelPrefs::GetUnlockedWorld() < world + 1) {
        GameRoutes::Load(GameRoutes::Call::NextAfterLastLevel);
    } else {
        WorldLevelPrefs::SetCurrentWorld(world + 1);
        WorldLevelPrefs::SetCurrentLevel(world + 1, 1);
        GameRoutes::Load(GameRoutes::Call::NextLevel);
    }
}

void MainController::UpdateTimerText() {
    // Always derived from the limit and the time played, so extra time is granted by raising
    // timeLimit alone.
    timeLeft = timeLimit - passTime;
    if (timeLeft <= 5 && !timeWarned) {
        timeWarned = true;
        Sound::PlayEffect(SoundType::WarningTime);
    }
    if (timeLeft > 0) {
        SetText(timerTxt, Rules::FormatMinutesSeconds(timeLeft));
    } else if (!timeUp) {
        timeLeft = 0;
        SetText(timerTxt, "0:00");
        timeUp = true;
        startRoutine(TimeUpRoutine());
    }
}

engine::Routine MainController::TimeUpRoutine() {
    // Polls until the landing is settled and any pause is over, giving up if the game ends
    // meanwhile, for example because that landing completed the level.
    while (resolving || gameState == GameState::PAUSED) {
        co_await engine::WaitSeconds{0.1f};
        if (gameState == GameState::ENDGAME) co_return;
    }
    if (gameState == GameState::ENDGAME) co_return;
    const std::vector<int>& prices = ConfigController::Config().rubyCostToContinue;
    // continueCount indexes the price list, so each continue has its own price and the list's
    // length limits how many there are. With two prices, a third time-up ends the game.
    if (continueCount >= int(prices.size()) || CoinWallet::GetCoins() < prices[size_t(continueCount)]) {
        EndGame(IsClassic(), false);
        co_return;
    }
    const int price = prices[size_t(continueCount)];
    DialogController* dc = DialogController::instance.get();
    auto* offer = dc ? dynamic_cast<ContinueDialog*>(dc->GetDialog(DialogType::Continue)) : nullptr;
    if (!offer) {
        EndGame(IsClassic(), false);
        co_return;
    }
    gameState = GameState::PAUSED;
    // Marks this pause as belonging to the offer, so the resume handlers leave it alone.
    offerOpen_ = true;
    offer->SetPrice(price);
    // The dialog keeps these callbacks, so they hold a reference that turns null when the
    // controller is gone instead of a bare this.
    engine::Ref<MainController> self(this);
    offer->onYesClick = [self, price] { if (self) self->AcceptContinue(price); };
    offer->onNoClick = [self] { if (self) self->DeclineContinue(); };
    dc->ShowDialog(offer, DialogShow::REPLACE_CURRENT);
}

void MainController::AcceptContinue(int price) {
    offerOpen_ = false;
    if (gameState == GameState::ENDGAME) return;
    // A continue is granted only when it was paid for.
    if (!CoinWallet::TrySpendCoins(price)) {
        DeclineContinue();
        return;
    }
    // Moves on to the next price; EndGame also passes this count to the end panel.
    continueCount += 1;
    // passTime keeps running on: with a limit of 60 used up and a continueTime of 30, the limit
    // becomes 90 and 30 seconds remain.
    timeLimit += float(ConfigController::Config().continueTime);
    // Both flags are cleared so that the warning and the time-up can happen again for the added
    // time.
    timeWarned = timeUp = false;
    gameState = GameState::PLAYING;
}

void MainController::DeclineContinue() {
    offerOpen_ = false;
    if (gameState == GameState::ENDGAME) return;
    EndGame(IsClassic(), false);
}

void MainController::Update() {
    Brick* b = currentBrick.get();
    // Between a hold's removal and the next spawn, or before set-up, there is no brick to steer
    // and the keys are ignored.
    if (!b) return;
    using engine::Input;
    using engine::Key;
    auto down = [](Key a, Key c) { return Input::getKeyDown(a) || Input::getKeyDown(c); };
    auto up = [](Key a, Key c) { return Input::getKeyUp(a) || Input::getKeyUp(c); };
    if (down(Key::Left, Key::A)) OnLeftPressDown();
    if (down(Key::Right, Key::D)) OnRightPressDown();
    if (down(Key::Down, Key::S)) OnDownPressDown();
    if (down(Key::Up, Key::W)) OnRotatePress();
    if (up(Key::Left, Key::A)) OnLeftPressUp();
    if (up(Key::Right, Key::D)) OnRightPressUp();
    if (up(Key::Down, Key::S)) OnDownPressUp();
    if (Input::getKeyDown(Key::Space)) OnMoveFlashPress();
}

void MainController::FixedUpdate() {
    // The play time stands still during a pause and after the end, and with it the challenge
    // countdown.
    if (!IsPlaying()) return;
    passTime += engine::Time::fixedDeltaTime();
    if (!IsClassic()) UpdateTimerText();
}

void MainController::SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->setText(s);
}

}  // namespace Drobix
