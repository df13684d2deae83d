/*
 * Runs one level of the sliding-tile board, from building its objects to storing the result.
 * LoadLevel comes first and fills the tiles map, which tells what stands on each cell. A finished
 * slide reaches OnMoveTileComplete, which records the move, re-keys the tile and traces the path;
 * undo and redo change the same map through applyHistory. Once start and goal are joined, the
 * board is marked complete and MoveBall carries the ball over pathTiles, one tile per call, until
 * endRun stores the stars. Collected stars fly to the header on their own timing.
 */
#include "slidingball/board.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/delayed_call.h"
#include "shell/playback_image_sequence.h"
#include "slidingball/ball_progress.h"
#include "slidingball/mono_utils.h"

namespace RilvoBall {

namespace {

std::pair<int, int> key(Cell c) { return {c.x, c.y}; }
engine::Vector3 toVector(Point2 p) { return {p.x, p.y, 0}; }

void setLabel(const engine::Ref<engine::Text>& label, const std::string& s) {
    if (label) label->setText(s);
}

// The caller names its own mark for "no value": -1 for the best move, 0 for the target.
std::string countOrDash(int n, int none) { return n == none ? "-" : std::to_string(n); }

}  // namespace

void Board::Awake() {
    instance = this;
    if (!rt) rt = engine::RectTransform::of(gameObject());
}

void Board::OnDestroy() {
    // Another board may have taken over instance by now, and its reference must stay.
    if (instance.get() == this) instance = nullptr;
}

float Board::cellWidth() const {
    // Without a rect a cell counts as 100 units; with one, a side of 600 and a size of 6 also give
    // 100. The lower bound of 1 keeps a size of 0 from dividing by zero.
    float side = rt ? rt->size().x : 100.f * float(size);
    return side / float(std::max(size, 1));
}

engine::GameObject* Board::tileParent() const { return tilesRegion ? tilesRegion.get() : gameObject(); }

BoardHints* Board::hints() const { return hintRegion ? hintRegion->getComponent<BoardHints>() : nullptr; }

Tile* Board::TileAt(Cell c) const {
    auto it = tiles.find(key(c));
    return it == tiles.end() ? nullptr : it->second.get();
}

// A time of 0 or less puts the tile in place at once, and stops its Move tween first, since a
// running one would go on moving the tile away. Any longer time glides it there in local space.
void Board::placeTile(Tile* tile, Cell cell, float time) {
    engine::Vector3 at = tile->GetLocalPosition(cell);
    if (time <= 0) {
        engine::stopTweens(tile->gameObject(), engine::TweenKind::Move);
        tile->transform()->setLocalPosition(at);
        return;
    }
    engine::moveTo(tile->gameObject(), engine::TweenArgs().set("position", at).set("islocal", true).set("time", time));
}

void Board::LoadLevel(const Level& newLevel) {
    // A second build would set its tiles beside those of the first, so the call is refused.
    if (hasLevel) {
        engine::logWarning("Board: a level is loaded already; the board is built once");
        return;
    }
    // Looked up before hasLevel is set, so a call that fails here can be repeated later.
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils) {
        engine::logError("Board: no MonoUtils in the scene; nothing to build the level with");
        return;
    }
    level = newLevel;  // the board's own copy: tiles point into it, the loaded record stays as shipped
    hasLevel = true;
    size = level.size;
    // cellWidth divides by size, so size has to be set first.
    const float w = cellWidth();

    auto cells = engine::ui::node(gameObject(), "Cells").stretch().pivot({0, 0});
    // As first sibling the cells lie behind the board's other children.
    cells->setAsFirstSibling();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            cells.child("Cell").anchor({0, 0}).pos((float(x) + 0.5f) * w, (float(y) + 0.5f) * w).size(w - 2, w - 2)
                .image("slidingball/cell").raycastTarget(false);

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Records run row by row: with size 5, cell (3, 2) is record 2 * 5 + 3 = 13. A list
            // that is too short leaves the remaining cells empty.
            std::size_t index = std::size_t(y * size + x);
            if (index >= level.maps.size()) continue;
            TileP& record = level.maps[index];
            if (record.type == TileType::None) continue;
            engine::GameObject* go = world().instantiate(utils->tilePrefab, tileParent());
            Tile* tile = go ? go->getComponent<Tile>() : nullptr;
            if (!tile) {
                engine::logError("Board: the tile template has no Tile");
                continue;
            }
            go->transform()->setLocalScale({1, 1, 1});
            // The tile points into level.maps, so that vector must not grow, shrink or be replaced
            // while the tiles live.
            tile->p = &record;
            tile->position = {x, y};
            tile->width = w;
            listen(tile->onTileMoveComplete, [this](Tile* t, Cell target) { OnMoveTileComplete(t, target); });
            placeTile(tile, tile->position, 0);
            tiles[key(tile->position)] = tile;
            // If a level has several goals or starts, the last one in row order is kept.
            if (record.type == TileType::Goal) goalTile = tile;
            if (record.type == TileType::Start) startTile = tile;
            if (!record.hasStar) continue;
            if (starCount >= 3) {
                // The flag is cleared as well because MoveBall and endRun go by the record, and
                // endRun would count a star that was never shown.
                record.hasStar = false;  // three header slots: further stars are dropped
                continue;
            }
            engine::GameObject* star = world().instantiate(utils->starPrefab, go);
            if (!star) continue;
            star->transform()->setLocalScale(MonoUtils::StarScale(star, w * MonoUtils::kStarShareOfCell));
            if (auto* srt = engine::RectTransform::of(star)) {
                Point2 at = StarOffset(record, w);
                srt->setAnchoredPosition({at.x, at.y});
            }
            tile->star = star;
            ++starCount;
        }

    if (BoardHints* h = hints()) h->Build(level.hintPath, w);

    if (startTile) {
        ball = world().instantiate(utils->ballPrefab, ballRegion ? ballRegion.get() : gameObject());
        if (ball) {
            ball->transform()->setLocalScale({1, 1, 1});
            if (auto* brt = engine::RectTransform::of(ball.get())) brt->setSizeDelta({w * 0.34f, w * 0.34f});
            // The position is local to the tile's parent, so the ball's parent must share that
            // frame; MoveBall relies on the same.
            ball->transform()->setLocalPosition(startTile->localPosition());
        }
    } else {
        engine::logWarning("Board: the level has no start tile");
    }
    initHeader();
}

void Board::initHeader() {
    currentMove = 0;
    setLabel(currentMoveText, "0");
    // Read for the current level, so BallProgress must already name the level being loaded.
    bestMove = BallProgress::GetBestMove();
    setLabel(bestMoveText, countOrDash(bestMove, -1));
    targetMove = level.targetMove;
    setLabel(targetMoveText, countOrDash(targetMove, 0));
    // Stored worlds and levels count from 0 and are shown from 1: level 4 appears as "5".
    setLabel(worldNameText, "World " + std::to_string(BallProgress::GetCurrentWorld() + 1));
    setLabel(levelNameText, std::to_string(BallProgress::GetCurrentLevel() + 1));
    // Bound once only, or one click would undo two moves after a repeated call.
    if (!buttonsBound_) {
        buttonsBound_ = true;
        engine::Ref<Board> self(this);
        if (undoButton) listen(undoButton->onClick, [self] { if (self) self->UndoMove(); });
        if (redoButton) listen(redoButton->onClick, [self] { if (self) self->RedoMove(); });
    }
    refreshButtons();
}

void Board::refreshButtons() {
    // A solved board takes no undo or redo, so neither looks live.
    if (undoButton) undoButton->setInteractable(!complete && moves.CanUndo());
    if (redoButton) redoButton->setInteractable(!complete && moves.CanRedo());
}

void Board::showMoves() {
    // The count is taken from the history instead of being kept here, so slides, undo and redo
    // cannot disagree about it.
    currentMove = moves.currentMove();
    setLabel(currentMoveText, std::to_string(currentMove));
}

bool Board::SlideInFlight() const {
    // A sliding tile still has its old position and map entry until the slide completes, which is
    // why undo and redo wait for it.
    for (const auto& [cell, tile] : tiles)
        if (tile && tile->IsSliding()) return true;
    return false;
}

bool Board::CanMove(const Tile* tile, Cell step) const { return CanSlide(tiles, size, tile, step); }

void Board::OnMoveTileComplete(Tile* tile, Cell target) {
    // After completion a late slide changes nothing, so the path the ball is following stays
    // valid.
    if (!tile || complete) return;
    Cell from = tile->position;
    // Neither the map nor the tile's position has changed yet, so sending the tile back on screen
    // is enough and no move is counted.
    if (Tile* there = TileAt(target); there && there != tile) {
        engine::logWarning("Board: a slide ended on an occupied cell; the tile goes back");
        placeTile(tile, from, Tile::kSnapBackTime);
        return;
    }
    moves.Push(tile, from, target);
    refreshButtons();
    // Erasing comes before inserting: if target equals from, the other order would drop the tile
    // from the map.
    tiles.erase(key(from));
    tile->position = target;
    tiles[key(target)] = tile;
    showMoves();

    pathTiles.clear();
    if (!TracePath()) return;
    // -1 is below every move count, so the first solve needs its own test. A first solve in 12
    // stores 12, a later 9 replaces it, and a 10 after that does not.
    if (currentMove < bestMove || bestMove == -1) {
        bestMove = currentMove;
        setLabel(bestMoveText, std::to_string(bestMove));
        BallProgress::SetBestMove(currentMove);
    }
    // Set before the ball starts and before listeners run, so undo, redo and further slides are
    // refused during the whole run.
    complete = true;
    refreshButtons();
    MoveBall();
    onComplete.raise();
}

void Board::UndoMove() {
    if (complete || SlideInFlight()) return;
    // The ends are swapped for undo: a move from (1, 2) to (2, 2) is applied from (2, 2) to (1,
    // 2).
    if (auto m = moves.Undo()) applyHistory(m->tile.get(), m->toPosition, m->fromPosition);
}

void Board::RedoMove() {
    if (complete || SlideInFlight()) return;
    if (auto m = moves.Redo()) applyHistory(m->tile.get(), m->fromPosition, m->toPosition);
}

// The map and the position change at once and the tile glides after them. The path is not traced
// here, so undo or redo never completes the board. If the tile is gone, just the counter, the
// buttons and the sound follow.
void Board::applyHistory(Tile* tile, Cell from, Cell to) {
    if (tile) {
        tile->isDragging = false;
        tiles.erase(key(from));
        tile->position = to;
        tiles[key(to)] = tile;
        placeTile(tile, to, kUndoTime);
    }
    showMoves();
    refreshButtons();
    Sound::PlayEffect(SoundType::Slide, 1.f);
}

// Follows the openings from start to goal by cell; an empty cell answers null. The cells reached
// are turned into tiles in pathTiles whatever the result, so the return value alone tells whether
// the run is usable.
bool Board::TracePath() {
    pathTiles.clear();
    if (!startTile || !goalTile) return false;
    std::vector<Cell> run;
    bool connected = RilvoBall::TracePath(startTile->position, goalTile->position, size,
                                          [&](Cell c) -> const TileP* {
                                              Tile* t = TileAt(c);
                                              return t ? t->p : nullptr;
                                          },
                                          run);
    for (Cell c : run) pathTiles.push_back(TileAt(c));
    return connected;
}

// Each tween names this method as its completion call, so the ball advances one tile per call.
// With 5 tiles, ballStep 0 to 4 picks a tile, 5 ends the run and 6 marks it as over.
void Board::MoveBall() {
    // Past the end the run is over: a stray call neither stores nor reports it again.
    if (!ball || ballStep > int(pathTiles.size())) return;
    if (ballStep == int(pathTiles.size())) {
        endRun();
        return;
    }
    Tile* tile = pathTiles[std::size_t(ballStep)].get();
    // Advanced before the tween starts, so the next call finds the next tile; a tile that is gone
    // is skipped by calling on directly.
    ++ballStep;
    if (!tile || !tile->p) return MoveBall();
    if (tile->p->hasStar && tile->star) {
        engine::Ref<Board> self(this);
        engine::Ref<Tile> on(tile);
        // Board, tile or star may be gone when the delay ends, so the references are checked
        // again.
        DelayedCall::Schedule(this, kStarPickDelay, [self, on] {
            if (!self || !on || !on->star) return;
            engine::GameObject* star = on->star.get();
            // Detached before it flies, so the tile cannot give the same star twice.
            on->star = nullptr;
            self->FlyStarToHeader(star);
            Sound::PlayEffect(SoundType::GetStar, 1.f);
        });
    }
    BallStep step = BallStepOnTile(*tile->p, tile == startTile.get(), lastDirection, tile->width);
    engine::Vector3 centre = tile->localPosition();
    // A straight step has a single target, given as an offset from the tile's centre, and can stay
    // in the local frame.
    if (!step.bend) {
        engine::moveTo(ball.get(), engine::TweenArgs()
                                       .set("position", centre + toVector(step.points.front()))
                                       .set("islocal", true)
                                       .set("easetype", "linear")
                                       .set("speed", kBallSpeed)
                                       .set("oncomplete", "MoveBall")
                                       .set("oncompletetarget", gameObject()));
        return;
    }
    // The bend's points go to world space; the speed follows, so the ball keeps its pace on any board scale.
    engine::Transform* frame = ball->transform()->parent();
    std::vector<engine::Vector3> path;
    for (Point2 p : step.points) path.push_back(frame ? frame->transformPoint(centre + toVector(p)) : centre + toVector(p));
    // The difference of two points cancels the frame's position and leaves its scale: if one unit
    // is 0.01 in the world, the speed is multiplied by 0.01.
    float worldPerUnit = frame ? (frame->transformPoint({1, 0, 0}) - frame->transformPoint({0, 0, 0})).length() : 1.f;
    engine::moveTo(ball.get(), engine::TweenArgs()
                                   .set("path", path)
                                   .set("islocal", false)
                                   .set("easetype", "linear")
                                   .set("speed", kBallSpeed * worldPerUnit)
                                   .set("oncomplete", "MoveBall")
                                   .set("oncompletetarget", gameObject()));
}

void Board::endRun() {
    // The stars on the run count, picked up yet or not: a star near the goal flies after the ball arrives.
    int starsOnRun = 0;
    for (const auto& t : pathTiles)
        if (t && t->p && t->p->hasStar) ++starsOnRun;
    int stars = StarRating(level.mode, targetMove, currentMove, std::min(starsOnRun, 3));
    // Stored under the level that is current now, so the current level must stay the same until
    // the ball arrives.
    BallProgress::SetNumStar(BallProgress::GetCurrentWorld(), BallProgress::GetCurrentLevel(), stars);
    ballStep = int(pathTiles.size()) + 1;  // the run ends once
    // Raised after the rating is stored, so a listener that reads it gets the new one.
    onBallToGoal.raise();
    Sound::PlayEffect(SoundType::BallEnd, 1.f);
}

void Board::FlyStarToHeader(engine::GameObject* star) {
    if (!star) return;
    // collectedStars is also the index of the next header slot.
    if (collectedStars >= int(headerStarTransforms.size()) || !headerStarTransforms[std::size_t(collectedStars)]) {
        engine::destroy(star);  // no slot left to fly to
        return;
    }
    engine::Vector3 a = star->transform()->position();
    engine::Vector3 b = headerStarTransforms[std::size_t(collectedStars)]->transform()->position();
    engine::Vector3 m = AppUtils::GetCurveMidPoint(a, b, -0.5f);
    star->setParent(starFlyingRegion ? starFlyingRegion.get() : gameObject(), true);
    // Every flight lasts kStarFlightTime, so stars land in the order they left, and
    // OnStarMoveComplete can take the front one.
    pool.push_back(star);
    if (auto* frames = star->getComponent<PlaybackImageSequence>()) frames->fps = MonoUtils::kStarFlightFps;
    engine::moveTo(star, engine::TweenArgs()
                             .set("path", std::vector<engine::Vector3>{a, m, b})
                             .set("time", kStarFlightTime)
                             .set("oncomplete", "OnStarMoveComplete")
                             .set("oncompletetarget", gameObject()));
    // On the way it takes the size of the slot it lands in, which then pops in over it.
    engine::GameObject* slot = headerStarTransforms[std::size_t(collectedStars)].get();
    engine::RectTransform* slotRect = engine::RectTransform::of(slot);
    const engine::Transform* region = star->transform()->parent();
    // A region scale of 0 would divide by zero below; the star then keeps its size.
    if (slotRect && region && region->lossyScale().x > 0) {
        // Converts the slot's world width into the region's units: a slot of 60 at scale 0.02 in a
        // region at 0.01 gives 120.
        const float side = slotRect->size().x * slot->transform()->lossyScale().x / region->lossyScale().x;
        engine::scaleTo(star, engine::TweenArgs()
                                  .set("scale", MonoUtils::StarScale(star, side))
                                  .set("islocal", true)
                                  .set("time", kStarFlightTime));
    }
    // Counted at the start of the flight, so a star that leaves before this one lands takes the
    // next slot.
    ++collectedStars;
}

void Board::OnStarMoveComplete() {
    for (const auto& slot : headerStarTransforms) {
        // An inactive slot is an empty one, so the slots must start inactive; each landing fills
        // the first one left.
        if (!slot || slot->activeSelf()) continue;
        slot->setActive(true);
        slot->transform()->setLocalScale({0, 0, 0});
        engine::scaleTo(slot.get(),
                        engine::TweenArgs().set("scale", engine::Vector3{1, 1, 1}).set("islocal", true).set("time", 0.2f));
        break;
    }
    if (!pool.empty()) {
        engine::destroy(pool.front().get());
        pool.pop_front();
    }
}

void Board::ShowHint() {
    // The hint button's flow belongs to the hint chain; the board only forwards.
    if (hintRegion) hintRegion->sendMessage("ShowHint");
}

void Board::HideHint() {
    if (BoardHints* h = hints()) h->HideHint();
}

void Board::HideHintForDrag() {
    // Unlike HideHint, this passes the call on only while a hint is showing, so a drag without one
    // changes nothing.
    if (BoardHints* h = hints(); h && h->IsHintShowing()) h->HideHint();
}

}  // namespace RilvoBall
