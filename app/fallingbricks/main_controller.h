#pragma once
// MainController: the falling-bricks game screen. It owns the field (every brick on it, the one under control
// included), the shadow, the two previews and the hold box; sets the game up; spawns bricks; answers the
// bricks' collision questions; turns the on-screen controls and the keys into brick commands; resolves each
// landing (full rows, points, the next brick or the end); and keeps the game state and the play time.
//
// Keys, every frame while a brick is under control: Left/A, Right/D and Down/S press and release the
// matching control, Up/W rotates, Space drops hard. Nothing moves, turns or is held once the game has ended,
// and a game ends once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"
#include "fallingbricks/brick.h"
#include "shell/base_controller.h"

namespace Drobix {

class EndGamePanel;

enum class GameState { PLAYING = 0, PAUSED = 1, ENDGAME = 2 };

class MainController : public BaseController {
public:
    using Cell = Rules::Cell;

    static inline engine::Ref<MainController> instance;
    static constexpr int NUM_COL = Rules::NUM_COL;
    static constexpr float kSpawnDelay = 0.2f;
    static constexpr float kClearWait = 0.4f;
    static constexpr float kEndPanelDelay = 0.5f;
    static constexpr float kProgressBarWidth = 95;
    static constexpr float kProgressBarHeight = 38;

    static void Methods(engine::MethodTable<MainController>& m);

    MainController() {
        sceneName = "Drobix";
        music = MusicType::MainMusic;
    }

    // ---- Scene data ----
    // Makes a brick (movable, with its cell template and sprites) under the given parent.
    engine::GameObject* (*brickPrefab)(engine::GameObject* parent) = nullptr;
    engine::Ref<engine::GameObject> brickRegion;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> goalText;
    engine::Ref<Brick> nextBrick;
    engine::Ref<Brick> next2Brick;
    engine::Ref<Brick> shadowBrick;
    engine::Ref<Brick> holdBrick;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> playBotPanel;
    engine::Ref<engine::GameObject> endGameBotPanel;
    engine::Ref<engine::GameObject> touchHereTxt;
    engine::Ref<engine::GameObject> goalRegion;
    engine::Ref<engine::GameObject> timerRegion;
    engine::Ref<EndGamePanel> endGamePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> pauseBtn;
    engine::Ref<engine::Text> timerTxt;

    // ---- State ----
    std::vector<engine::Ref<Brick>> staticBricks;
    engine::Ref<Brick> currentBrick;
    engine::Ref<Brick> levelBrick;
    GameState gameState = GameState::PLAYING;
    int score = 0;
    int clearedLines = 0;
    int difficulty = 1;
    int level = 0;
    int world = 0;
    int goalProgress = 0;
    int goalLines = 10;
    int topRow = 0;
    int fallingCount = 0;
    int continueCount = 0;
    float timeLimit = 0;
    float passTime = 0;
    float timeLeft = 0;
    int gameMode = 0;
    bool resolving = false;
    bool timeWarned = false;
    bool timeUp = false;
    bool holdable = true;
    // The type in the hold box, -1 while it is empty.
    int heldType = -1;
    // Raised once when the game has ended (after the best results are stored).
    engine::Event<> onGameEnded;

    bool IsPlaying() const { return gameState == GameState::PLAYING; }
    bool IsPaused() const { return gameState == GameState::PAUSED; }
    bool IsClassic() const { return gameMode == 0; }

    // ---- The bricks' questions ----
    // A brick on the field other than excluded has a cell at the point.
    bool FindPart(Cell point, const Brick* excluded) const;
    bool CanMove(const Brick* brick, Cell offset) const;
    bool CanRotate(const Brick* brick) const;
    void UpdateShadow();
    // Off the field and destroyed.
    void RemoveBrick(Brick* brick);
    void OnBrickStoppedFall();

    // ---- Bricks ----
    Cell SpawnPoint() const { return {5, std::max(topRow + 2, 19)}; }
    Brick* SpawnABrick(int type, int x, int y, bool holdable);
    Brick* SpawnABrick(int type, bool holdable);
    Brick* SpawnStaticBrick(const std::vector<Cell>& positions, int type);
    void ShiftNextBricks();
    void SpawnNextBrick();
    void SpawnNextAfter(float delay);

    // ---- Landing, rows and points ----
    void OnBrickStopped();
    // True when rows are being cleared.
    bool ResolveLanding();
    std::vector<int> GetClearRows() const;
    engine::Routine ClearRows(std::vector<int> rows);
    void AddScoreClassic(int n);
    void AddScoreChallenge(int n);
    float CalculateSpeed(int lvl) const { return Rules::CalculateSpeed(lvl); }
    int CheckAndFallBricks();
    void CheckLiftUp();
    void EndGame(bool isClassic, bool completed);
    // The classic game as it stands now, into the save file (nothing in a challenge or after the end).
    void SaveGame();
    void UpdateTimerText();
    engine::Routine TimeUpRoutine();
    void AcceptContinue(int price);
    void DeclineContinue();
    void OnNextClick();

    // ---- Controls ----
    void OnLeftPressDown();
    void OnLeftPressUp();
    void OnRightPressDown();
    void OnRightPressUp();
    void OnDownPressDown();
    void OnDownPressUp();
    void OnRotatePress();
    void OnMoveFlashPress();
    void OnHoldClick();
    void OnPauseClick();
    void OnResumeClick();
    void OnPauseDialogContinue();
    void OnMenuClick();
    void OnReplayClick();
    // The game-over interstitial, heard while the screen is enabled: its close brings the end panel.
    void OnInterstitialClosed();
    void LogAdImpressionGameOver();
    void LogAdClickGameOver();

    void Update() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void SetUpClassic();
    bool SetUpChallenge();
    void RebuildPreview(Brick* preview, int type);
    void ShowEndPanel();
    engine::Routine EndRoutine();
    void SetText(const engine::Ref<engine::Text>& t, const std::string& s);
    // The controls act on a brick still under control and only before the end.
    Brick* Controlled() const;
    // The rows of every cell on the field, scratch for GetClearRows.
    int randomType();
    mutable std::vector<int> rowScratch_;
    engine::Random rng_;
    std::vector<engine::ScopedConnection> listeners_;
    int nextType_ = 0;
    // The continue offer is on screen, waiting for its answer.
    bool offerOpen_ = false;
};

}  // namespace Drobix
