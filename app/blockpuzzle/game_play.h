#pragma once
// The controller of a block-puzzle game screen ("GamePlay", "GamePlay_hivo", the tutorial's "GamePlay_help").
// It takes the screen's pointer events: a press on a tray slot lifts its shape, a drag floats it beside the
// finger with a grey preview of the cells it would cover, and a release over a cell where it fits starts
// "PlaceObject" (fill, score, line clearing, tray refill, game-over test, save). On "GamePlay_help" the saved
// game changes only in memory and no score key is written.
#include <string>
#include <vector>

#include "blockpuzzle/game_play_mode_type.h"
#include "blockpuzzle/row_column_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/event_handlers.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class BlockManager;
class BlockTrayManager;
class GameDataManager;

// What the classic tutorial's component answers when it sits on the game screen's object beside GamePlay.
// The controller hands it the drops, drags and full lines only while the tutorial runs.
class GamePlayHelpHooks {
public:
    virtual ~GamePlayHelpHooks() = default;
    // After each placed shape, in place of the tray's refill.
    virtual void PlaceObject() = 0;
    // When a drag moves a shape.
    virtual void StophandAnimation() = 0;
    virtual void OnRowComplete() = 0;
    virtual void OnColumnComplete() = 0;
};

class GamePlay : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler {
public:
    // The mode in force; the home and intro screens set it before they open a game screen.
    static GamePlayModeType GamePlayMode;

    static void Methods(engine::MethodTable<GamePlay>& m) {
        m.routine("PlaceObject", &GamePlay::PlaceObject);
        m.routine("CheckForRowColumn", &GamePlay::CheckForRowColumn);
        m.routine("RemoveLines", &GamePlay::RemoveLines);
        m.routine("UpdateScore", &GamePlay::UpdateScore);
        m.routine("LoadGameOver", &GamePlay::LoadGameOver);
        m.add("CheckForRestObjectPlacing", &GamePlay::CheckForRestObjectPlacing);
        m.add("NotifyHelpLineComplete", &GamePlay::NotifyHelpLineComplete);
        m.add("AdHelper_OnInterstitialAdClosed", &GamePlay::AdHelper_OnInterstitialAdClosed);
        m.add("OnInterstitialImpression", &GamePlay::OnInterstitialImpression);
        m.add("OnInterstitialClick", &GamePlay::OnInterstitialClick);
        m.add("SaveBoardData", &GamePlay::SaveBoardData);
        m.add("ShowGameSettings", &GamePlay::ShowGameSettings);
    }

    static constexpr const char* kHelpScreenName = "GamePlay_help";
    static constexpr float kTrayScale = 0.6f;

    // ---- Scene data (set by the screen template) ----
    engine::Ref<BlockManager> blockManager;
    engine::Ref<BlockTrayManager> blockTrayManager;
    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;
    // World units added to the finger so that the dragged shape floats beside it.
    engine::Vector3 blockTouchOffset{0, 0, 0};
    // The normal tint of a cell image.
    engine::Color blockColor = engine::Color::white();
    // Sprites of a filled and an empty cell; dynamiteImage is kept for the templates and read by nothing.
    std::string blockImage;
    std::string slotImage;
    std::string dynamiteImage;

    // Line clearing and game over: parent of the score popups, the hidden popup text template, the banners,
    // the hidden debris block, the "no space" reason label (its parent is the banner) and the dimming layer.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> popupScoreTxt;
    engine::Ref<engine::GameObject> popupStageScore;  // a banner with a Text label among its children
    engine::Ref<engine::GameObject> popupBreakRecord;
    engine::Ref<engine::GameObject> sampleBlock;
    engine::Ref<engine::Text> txtGameOverReason;
    engine::Ref<engine::GameObject> gameOverBackground;
    // The six-sided board's slanted lines; empty on the square boards.
    std::vector<RowColumnData> column1List;
    std::vector<RowColumnData> column2List;

    engine::ClipPtr SFX_BlockPlace;
    engine::ClipPtr SFX_GameOver;
    engine::ClipPtr SFX_RecordBreaking;
    std::vector<engine::ClipPtr> SFX_SingleLine;
    std::vector<engine::ClipPtr> SFX_DoubleLine;
    std::vector<engine::ClipPtr> SFX_MultiLine;

    // ---- State ----
    int Score = 0;
    int BestScore = 0;
    // Whole thousands of points already announced.
    int currentStage = 0;
    bool isDragging = false;
    engine::Ref<engine::RectTransform> currentShape;
    engine::Ref<engine::GameObject> hoveredCell;
    std::vector<engine::Ref<engine::Image>> previewImages;
    engine::Vector3 lastPlacedPosition{0, 0, 0};
    // Set by the game-over test; presses are ignored from then on.
    bool isGameOver = false;
    int rayDistance = 1;
    int TotalMoves = 0;
    // The game-over handlers on the interstitial's events while that advertisement may show.
    std::vector<engine::ScopedConnection> interstitialConnections;

    // ---- Lifecycle ----
    void OnEnable() override;
    // The opening sequence: saved score and best score, the settings content, the rating request; one frame
    // later the game-over test, so that a restored board on which nothing fits ends.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Keeps a lifted shape beside the finger while its slot slides (a fresh tray slides in).
    void LateUpdate() override;

    // ---- Pointer ----
    // A press on a tray slot ("objcontainer") holding a shape lifts it to full size beside the finger.
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    // Drops the shape where its anchor fits, else sends it back to its slot.
    void OnPointerUp(engine::PointerEventData& e) override;

    // ---- Placing ----
    // Tints the cells the picked shape would cover from cell grey, only when every one of them is free.
    void ShowPlacementPreview(engine::GameObject* cell);
    void ClearPlacementPreview();
    // Whether shape fits with its anchor on cell (false for no cell or no shape).
    bool CanPlaceShapeAt(engine::GameObject* cell, engine::RectTransform* shape) const;
    // Fills the cells, scores, runs line clearing, hands the tray (or the tutorial) the refill, runs the
    // game-over test, counts the move and saves.
    engine::Routine PlaceObject(engine::GameObject* cell);
    // Stores the saved game, except on the tutorial screen.
    void SaveBoardData();
    // Shows the settings content's game-play part in front, except on the tutorial screen.
    void ShowGameSettings();

    // ---- Line clearing and scoring (game_play_lines.cpp) ----
    engine::Routine CheckForRowColumn();
    engine::Routine RemoveLines(int count);
    engine::Routine UpdateScore(int points);
    engine::Routine AnimateScoreText(int lastScore, int points);
    engine::Routine ShowScorePopup(int points, float delay);
    // "row" or "column": passed to the tutorial while it runs.
    void NotifyHelpLineComplete(std::string kind);

    // ---- Game over (game_play_lines.cpp) ----
    void CheckForRestObjectPlacing();
    engine::Routine LoadGameOver(std::string reason);
    void AdHelper_OnInterstitialAdClosed();
    void OnInterstitialImpression();
    void OnInterstitialClick();

    // ---- Helpers the screen's parts share ----
    // "classic", "plus" or "hivo".
    static std::string modeName() { return std::string(ModeName(GamePlayMode)); }
    // The screen's object is "GamePlay_help".
    bool isHelpScreen() const;
    // The tutorial's component on this screen, whether or not the tutorial runs.
    GamePlayHelpHooks* helpHooks() const;
    // The tutorial runs (isHelpRunning is 1) and this screen carries its component: only then do drops,
    // drags and full lines go to the tutorial, so a stale flag cannot leave a normal game without refills.
    bool helpActive() const;
    // The shapes in the tray slots, in slot order.
    std::vector<engine::GameObject*> trayShapes() const;
    // The board cell named "Block_<row>_<column>": its row and column, or false for no cell.
    static bool ReadCellName(const std::string& name, int& row, int& column);
    // The cell object whose collider lies under the shape's anchor, or null.
    engine::GameObject* cellUnderAnchor(engine::RectTransform* shape) const;
    // A lifted or sliding shape draws above the whole tray; back in its slot it draws in its slot's place again.
    static void drawAboveTray(engine::RectTransform* shape, bool above);

private:
    void moveShapeTo(engine::Vector2 fingerWorld);
    engine::Vector2 fingerWorld_;
    bool following_ = false;  // lifted and not yet sent back or placed
    void dragTo(engine::PointerEventData& e);
    void returnShape();
    engine::Routine CheckAfterStart();
};
