#pragma once
// The sliding-tile play area: the tiles of a level on a square of cells, the move history with undo and redo,
// the header labels, the run from the start tile to the goal and the ball rolling along it with the stars it
// picks up. Its local origin is the bottom-left corner of its rect; the tile, hint and ball regions share that
// frame. The game screen listens to onComplete (the run connected: input locks) and onBallToGoal (the ball
// arrived, the stars are stored).
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "slidingball/level.h"
#include "slidingball/slide_rules.h"
#include "slidingball/tile.h"

namespace RilvoBall {

// What the board asks of the hint chain on its hint region; the hint code implements it.
class BoardHints {
public:
    virtual ~BoardHints() = default;
    // Builds the cells of the path and hides them.
    virtual void Build(const std::vector<Cell>& hintPath, float width) = 0;
    virtual void HideHint() = 0;
    // The whole path is showing (not while it is being revealed).
    virtual bool IsHintShowing() const = 0;
};

using AMove = AMoveOf<engine::Ref<Tile>>;

class Board : public engine::Component {
public:
    static inline engine::Ref<Board> instance;
    static constexpr float kUndoTime = 0.08f;
    static constexpr float kBallSpeed = 500.f;  // board units per second
    static constexpr float kStarPickDelay = 0.1f;
    static constexpr float kStarFlightTime = 0.7f;

    static void Methods(engine::MethodTable<Board>& m) {
        m.add("MoveBall", &Board::MoveBall);
        m.add("OnStarMoveComplete", &Board::OnStarMoveComplete);
        m.add("UndoMove", &Board::UndoMove);
        m.add("RedoMove", &Board::RedoMove);
    }

    std::map<std::pair<int, int>, engine::Ref<Tile>> tiles;
    int size = 4;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::Text> currentMoveText, targetMoveText, bestMoveText, worldNameText, levelNameText;
    engine::Ref<engine::GameObject> tilesRegion;  // the tiles' parent; the board itself when unset
    engine::Ref<engine::GameObject> hintRegion, starFlyingRegion, ballRegion;
    std::vector<engine::Ref<engine::GameObject>> headerStarTransforms;
    engine::Ref<engine::Button> undoButton, redoButton;

    MoveHistory<engine::Ref<Tile>> moves;
    engine::Ref<Tile> startTile, goalTile;
    engine::Ref<engine::GameObject> ball;
    std::vector<engine::Ref<Tile>> pathTiles;
    int ballStep = 0;
    int collectedStars = 0;
    int starCount = 0;
    Level level;
    bool hasLevel = false;
    int currentMove = 0;
    int targetMove = 0;
    int bestMove = -1;
    std::deque<engine::Ref<engine::GameObject>> pool;
    Direction lastDirection = Direction::Down;
    // The run connected: no drag, undo or redo from now on.
    bool complete = false;

    engine::Event<> onComplete;
    engine::Event<> onBallToGoal;

    void Awake() override;
    void OnDestroy() override;

    // Builds the board for the level (once): cells, tiles, stars, the hint chain, the ball and the header.
    void LoadLevel(const Level& newLevel);
    bool CanMove(const Tile* tile, Cell step) const;
    // A finished slide: recorded, counted, then the run is traced; a connected run starts the ball.
    void OnMoveTileComplete(Tile* tile, Cell target);
    void UndoMove();
    void RedoMove();
    // Fills pathTiles; true when the run reaches the goal.
    bool TracePath();
    // The ball's next step along pathTiles, or the end of the run.
    void MoveBall();
    void FlyStarToHeader(engine::GameObject* star);
    void OnStarMoveComplete();
    // The hint chain's, when the hint region has one.
    void ShowHint();
    void HideHint();

    bool IsComplete() const { return complete; }
    // Some tile's slide has not finished yet.
    bool SlideInFlight() const;
    // A drag begins: a hint that is fully showing hides.
    void HideHintForDrag();
    float cellWidth() const;
    Tile* TileAt(Cell c) const;

private:
    BoardHints* hints() const;
    engine::GameObject* tileParent() const;
    void refreshButtons();
    void showMoves();
    void initHeader();
    void placeTile(Tile* tile, Cell cell, float time);
    void endRun();
    // Undo and redo: the tile goes from one cell to the other, in the map at once and on screen by a tween.
    void applyHistory(Tile* tile, Cell from, Cell to);

    bool buttonsBound_ = false;
};

}  // namespace RilvoBall
