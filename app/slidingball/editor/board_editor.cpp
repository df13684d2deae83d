/*
 * Builds and edits a level on a grid of cells, then writes it out as JSON. AddLevel or LoadLevel
 * clears the board and lays a new grid; pointer presses choose the selected cell, and the palette,
 * star and hint actions work on that cell. The tiles map says which tile stands where, and each
 * tile points to its own record in records_, so edits stay out of level.maps until SaveLevel
 * copies them back. GenerateHintPath traces the run from start to goal and lays a chain of hints,
 * which SaveLevel needs before it will write. Slides finished after that raise the shown target
 * move.
 */
#include "slidingball/editor/board_editor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "services/dev_asset_writer.h"
#include "shell/delayed_call.h"
#include "slidingball/editor/level_editor_controller.h"
#include "slidingball/level_check.h"
#include "slidingball/mono_utils.h"
#include "slidingball/slide_rules.h"

namespace RilvoBall {
namespace {

std::pair<int, int> key(Cell c) { return {c.x, c.y}; }
// Cells count from the local origin, so with w = 100 the cell {2, 1} has its centre at (250, 150).
engine::Vector3 centreOf(Cell c, float w) { return {(float(c.x) + 0.5f) * w, (float(c.y) + 0.5f) * w, 0}; }

// Both anchors sit on the same corner, so the size delta is the whole size of the square and does
// not depend on the parent's size.
void Sized(engine::GameObject* go, float w) {
    if (auto* rt = engine::RectTransform::of(go)) {
        rt->setAnchors({0, 0}, {0, 0});
        rt->setSizeDelta({w, w});
    }
}

// The destruction has to be immediate: the loop ends only when childCount drops to zero, and a
// deferred destroy would leave the count unchanged. A null parent is accepted, so an unset region
// is simply skipped.
void DestroyChildren(engine::World& world, engine::GameObject* parent) {
    if (!parent) return;
    while (parent->childCount() > 0) world.destroyImmediate(parent->child(parent->childCount() - 1));
}

// Null when there is no form in the scene; callers test it and fall back to defaults.
LevelEditorController* Form() { return LevelEditorController::instance.get(); }

// "Classic level 5, 3 x 3": the level just opened, for the message box.
std::string Opened(const Level& level, int size) {
    LevelEditorController* form = Form();
    return std::string(LevelModeName(level.mode)) + " level " + std::to_string(form ? form->levelIndex : 0) + ", " +
           std::to_string(size) + " x " + std::to_string(size);
}

}  // namespace

// Only the number varies, whatever the level's mode: 12 gives "Star/World_0/Level_12.json".
std::string BoardEditor::LevelFile(int level) { return "Star/World_0/Level_" + std::to_string(level) + ".json"; }

void BoardEditor::Awake() {
    instance = this;
    // Registers this editor as the rule giver for tiles, so a slide is judged by CanMove below.
    Tile::slideRules = this;
    if (!boardRect) boardRect = engine::RectTransform::of(gameObject());
}

void BoardEditor::OnDestroy() {
    // Cleared only while it still refers to this editor, so another rule giver that registered in
    // the meantime keeps its place.
    if (Tile::slideRules.get() == this) Tile::slideRules = nullptr;
}

// Null for a cell outside the grid as well as for an empty one, since neither has an entry in the
// map.
Tile* BoardEditor::TileAt(Cell c) const {
    auto it = tiles.find(key(c));
    return it == tiles.end() ? nullptr : it->second.get();
}

void BoardEditor::Message(const std::string& line, bool error) {
    if (error) engine::logError(line);
    else engine::logInfo(line);
    if (messageText) messageText->setText(line);
}

// Guard for the actions that need an open level: it reports the error itself, so a caller only has
// to return on false.
bool BoardEditor::LevelOpenCheck() {
    if (isAddingLevel || isLevelLoaded) return true;
    Message("You need to add or load level first", true);
    return false;
}

// Empties the board but leaves level and size alone. The tile objects go before records_ is
// cleared, because each tile's p points into records_. The target field is set back to "0" here,
// so a loaded target has to be filled in afterwards.
void BoardEditor::Clear() {
    if (selectionMarker) world().destroyImmediate(selectionMarker.get());
    selectionMarker = nullptr;
    DestroyChildren(world(), tilesRegion.get());
    DestroyChildren(world(), hintRegion.get());
    DestroyChildren(world(), backsRegion.get());
    pathTiles.clear();
    startTile = nullptr;
    goalTile = nullptr;
    starCount = 0;
    if (addTileText) addTileText->setText("add tile");
    if (addStarText) addStarText->setText("add star");
    if (targetMoveInput) targetMoveInput->setText("0");
    tiles.clear();
    hints.clear();
    records_.clear();
    lastFindings.clear();
}

// Expects size and level.mode to be set and Clear to have run, since it adds cell backs to
// whatever is in the region and overwrites selectionMarker without destroying the old one.
void BoardEditor::BuildGrid() {
    boardRect = engine::RectTransform::of(gameObject());
    const float width = boardRect ? boardRect->size().x : 100.f * float(size);
    // A board 400 wide with size 4 gets cells of 100. The max keeps a size of zero from dividing
    // by zero.
    cellSize = width / float(std::max(size, 1));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (engine::GameObject* back = world().instantiate(backTilePrefab, backsRegion.get())) {
                back->transform()->setLocalScale({1, 1, 1});
                Sized(back, cellSize);
                back->transform()->setLocalPosition(centreOf({x, y}, cellSize));
            }
    selectionMarker = world().instantiate(selectedTilePrefab, gameObject());
    if (selectionMarker) {
        selectionMarker->transform()->setLocalScale({1, 1, 1});
        Sized(selectionMarker.get(), cellSize);
        selectionMarker->transform()->setLocalPosition(centreOf({0, 0}, cellSize));
    }
    selectedCell = {0, 0};
    // Star levels offer the star button and other modes the target move field, so only one of the
    // two is active.
    const bool star = level.mode == LevelMode::Star;
    if (buttonAddStar) buttonAddStar->setActive(star);
    if (targetMoveInput) targetMoveInput->gameObject()->setActive(!star);
}

void BoardEditor::AddLevel() {
    LevelEditorController* form = Form();
    // A record of its own, so that saving the new level cannot overwrite the one edited before it.
    level = Level{};
    level.mode = form ? form->levelmode : LevelMode::Classic;
    // The form's number is forced into 2 to kMaxBoardSize: an entry of 1 becomes 2. Without a form
    // the board is 4 by 4.
    level.size = std::clamp(form ? form->boardSize : 4, 2, kMaxBoardSize);
    size = level.size;
    Clear();
    BuildGrid();
    isAddingLevel = true;
    RefreshLabels();
    Message("New " + Opened(level, size) + ": place tiles, then generate the hint path.", false);
}

// Makes a tile with its own copy of the record. The cell must be empty: the map entry is simply
// overwritten, so an earlier tile there would stay on screen but be lost to TileAt. Start, goal
// and star bookkeeping is left to the caller. Returns null when MonoUtils, the prefab instance or
// its Tile component is lacking.
Tile* BoardEditor::CreateTile(const TileP& record, Cell cell) {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils) return nullptr;
    engine::GameObject* go = world().instantiate(tilePrefab.empty() ? utils->tilePrefab : tilePrefab, tilesRegion.get());
    Tile* tile = go ? go->getComponent<Tile>() : nullptr;
    if (!tile) return nullptr;
    go->transform()->setLocalScale({1, 1, 1});
    records_.push_back(record);
    // The tile keeps a raw pointer, so the record must stay at this address for as long as the
    // tile is in use.
    tile->p = &records_.back();
    tile->position = cell;
    tile->width = cellSize;
    tile->transform()->setLocalPosition(tile->GetLocalPosition(cell));
    // The handler holds a Ref and tests it on each call instead of capturing this, so it does
    // nothing once the editor is gone.
    engine::Ref<BoardEditor> self(this);
    listen(tile->onTileMoveComplete, [self](Tile* t, Cell target) {
        if (BoardEditor* e = self.get()) e->OnMoveTileComplete(t, target);
    });
    tiles[key(cell)] = tile;
    return tile;
}

// Only creates the star object; the caller sets hasStar. The tile's p must already be set, because
// the star's offset is worked out from that record.
void BoardEditor::PlaceStar(Tile* tile) {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils || !tile) return;
    engine::GameObject* star = world().instantiate(utils->starPrefab, tile->gameObject());
    if (!star) return;
    star->transform()->setLocalScale(MonoUtils::StarScale(star, tile->width * MonoUtils::kStarShareOfCell));
    if (auto* srt = engine::RectTransform::of(star)) {
        const Point2 at = StarOffset(*tile->p, tile->width);
        srt->setAnchoredPosition({at.x, at.y});
    }
    tile->star = star;
}

// Registers the hint under its cell but leaves its paths to the caller, which knows the neighbours
// in the chain.
TileHint* BoardEditor::CreateHint(const std::string& prefab, Cell cell) {
    engine::GameObject* go = world().instantiate(prefab, hintRegion.get());
    TileHint* hint = go ? go->getComponent<TileHint>() : nullptr;
    if (!hint) return nullptr;
    go->transform()->setLocalScale({1, 1, 1});
    Sized(go, cellSize);
    hint->width = cellSize;
    hint->position = cell;
    go->transform()->setLocalPosition(hint->localPosition());
    hints[key(cell)] = hint;
    return hint;
}

// The order matters: level is set first because BuildGrid reads its mode, size comes before
// BuildGrid because the cell size depends on it, and the target text follows Clear, which resets
// it.
void BoardEditor::LoadLevel(const Level& record) {
    level = record;
    Clear();
    size = level.size;
    if (targetMoveInput) targetMoveInput->setText(std::to_string(level.targetMove));
    BuildGrid();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Cells are stored row by row: on a 4 by 4 board the cell {1, 2} is entry 2 * 4 + 1 =
            // 9. A maps list shorter than the board leaves the remaining cells empty.
            const std::size_t i = std::size_t(y * size + x);
            if (i >= level.maps.size() || level.maps[i].type == TileType::None) continue;
            TileP r = level.maps[i];
            // Stars past the third are dropped from the local copy r only; level.maps keeps them
            // until the next save rewrites it.
            if (r.hasStar && starCount >= 3) r.hasStar = false;
            Tile* tile = CreateTile(r, {x, y});
            if (!tile) continue;
            if (r.type == TileType::Start) startTile = tile;
            if (r.type == TileType::Goal) goalTile = tile;
            if (r.hasStar) {
                PlaceStar(tile);
                ++starCount;
            }
        }
    // One entry per path cell, matched by index; the size test below covers a shorter list.
    const auto offsets = HintChainOffsets(level.hintPath);
    MonoUtils* utils = MonoUtils::instance.get();
    for (std::size_t i = 0; utils && i < level.hintPath.size(); ++i)
        if (TileHint* h = CreateHint(utils->tileHintPrefab, level.hintPath[i])) {
            if (i < offsets.size()) h->paths = offsets[i];
        }
    ShowHint();
    RefreshLabels();
    isLevelLoaded = true;
    Message("Loaded " + Opened(level, size) + ".", false);
}

// Both labels depend on the selected cell, so this has to run again whenever the selection or the
// tile under it changes.
void BoardEditor::RefreshLabels() {
    Tile* t = TileAt(selectedCell);
    if (addTileText) addTileText->setText(t ? "edit tile" : "add tile");
    if (addStarText) addStarText->setText(t && t->p && t->p->hasStar ? "del star" : "add star");
}

void BoardEditor::OnPointerDown(engine::PointerEventData& e) {
    if (!(isAddingLevel || isLevelLoaded)) return;
    const engine::Vector3 local =
        transform()->inverseTransformPoint({e.worldPosition.x, e.worldPosition.y, 0});
    // Local position divided by the cell size gives the cell: with cells of 100, a press at (250,
    // 130) selects {2, 1}. A press outside the grid leaves the old selection in place.
    const Cell cell{int(std::trunc(local.x / cellSize)), int(std::trunc(local.y / cellSize))};
    if (cell.x < 0 || cell.y < 0 || cell.x >= size || cell.y >= size) return;
    selectedCell = cell;
    if (selectionMarker) selectionMarker->transform()->setLocalPosition(centreOf(cell, cellSize));
    RefreshLabels();
}

// Index is a child of gridTiles, and the key of that child's sprite decides the action. An empty
// key deletes the selected tile; a known one creates a tile or changes the one already there. The
// list closes first, even when nothing else can be done.
void BoardEditor::OnTileSelected(int index) {
    CloseListTileScreen();
    if (!(isAddingLevel || isLevelLoaded)) return;
    MonoUtils* utils = MonoUtils::instance.get();
    engine::GameObject* entry = gridTiles && index >= 0 && index < gridTiles->childCount() ? gridTiles->child(index) : nullptr;
    if (!entry || !utils) return;
    const engine::Image* image = entry->getComponent<engine::Image>();
    const std::string sprite = image && image->sprite() ? image->sprite()->key : std::string();
    Tile* existing = TileAt(selectedCell);
    if (sprite.empty()) {
        if (!existing) return;
        // Leaves the map before the object is destroyed, so TileAt stops returning it at once; the
        // start and goal references must be dropped too, or a new start or goal would be refused.
        tiles.erase(key(selectedCell));
        if (startTile.get() == existing) startTile = nullptr;
        if (goalTile.get() == existing) goalTile = nullptr;
        world().destroy(existing->gameObject());
        if (addTileText) addTileText->setText("add tile");
        return;
    }
    // tileSprites and tilePs are parallel lists: the sprite's position in the first picks the
    // record in the second. A sprite without a matching record is ignored.
    const auto at = std::find(utils->tileSprites.begin(), utils->tileSprites.end(), sprite);
    if (at == utils->tileSprites.end() || std::size_t(at - utils->tileSprites.begin()) >= utils->tilePs.size()) return;
    TileP record = utils->tilePs[std::size_t(at - utils->tileSprites.begin())];
    // A level has one start tile. Choosing the start again on its own cell is allowed, because
    // that replaces the tile and adds no second one.
    if (record.type == TileType::Start && startTile && startTile.get() != existing) {
        Message("Start tile already exists", true);
        return;
    }
    if (record.type == TileType::Goal && goalTile && goalTile.get() != existing) {
        Message("Goal tile already exists", true);
        return;
    }
    Tile* tile = existing;
    if (tile) {
        // Released first, as the tile may stop being the start or goal; the lines at the end set
        // the reference again if the new record still has that type.
        if (startTile.get() == tile) startTile = nullptr;
        if (goalTile.get() == tile) goalTile = nullptr;
        // The palette record would otherwise overwrite the flag, and the star object already on
        // the tile would no longer match it.
        record.hasStar = tile->p && tile->p->hasStar;
        *tile->p = record;
        tile->UpdateUI();
    } else {
        tile = CreateTile(record, selectedCell);
        if (!tile) return;
    }
    if (record.type == TileType::Goal) goalTile = tile;
    if (record.type == TileType::Start) startTile = tile;
    if (addTileText) addTileText->setText("edit tile");
}

// Counts the flags on the tiles afresh, so the result follows stars added, removed or deleted with
// their tile since loading.
int BoardEditor::StarsPlaced() const {
    int n = 0;
    for (const auto& [cell, t] : tiles) n += t && t->p && t->p->hasStar;
    return n;
}

// Toggles the star on the selected tile. A tile without paths gets none, and a fourth star is
// refused.
void BoardEditor::AddStar() {
    if (!LevelOpenCheck()) return;
    HideHint();
    if (Tile* t = TileAt(selectedCell); t && t->p) {
        if (t->p->hasStar) {
            t->p->hasStar = false;
            if (t->star) world().destroy(t->star.get());
            t->star = nullptr;
        } else if (!t->p->paths.empty()) {
            if (StarsPlaced() >= 3) {
                Message("The maximum number of star is 3", true);
            } else {
                t->p->hasStar = true;
                PlaceStar(t);
            }
        }
    }
    RefreshLabels();
}

// Places a hint by hand on a cell that has none. SaveLevel collects hints in the order of the
// region's children, so the order in which they are placed matters for the path.
void BoardEditor::AddHint() {
    MonoUtils* utils = MonoUtils::instance.get();
    if (!utils || hints.count(key(selectedCell))) return;
    if (CreateHint(utils->tileHintPrefab2, selectedCell)) ShowHint();
}

void BoardEditor::RemoveHint() {
    auto it = hints.find(key(selectedCell));
    if (it == hints.end()) return;
    // This destroy may leave the object among the region's children for a while, which is why
    // SaveLevel tests isDestroyed.
    if (it->second) world().destroy(it->second->gameObject());
    hints.erase(it);
}

void BoardEditor::ShowHint() {
    if (hintRegion) hintRegion->setActive(true);
    hintShowing = true;
}

// Only deactivates the region: the hints remain its children and are still saved.
void BoardEditor::HideHint() {
    if (hintRegion) hintRegion->setActive(false);
    hintShowing = false;
}

// Replaces the hints with the path traced through the tiles as they stand now. If the trace fails,
// the old hints stay, though pathTiles has already been emptied.
void BoardEditor::GenerateHintPath() {
    if (!LevelOpenCheck()) return;
    pathTiles.clear();
    std::vector<Cell> path;
    const bool traced = startTile && goalTile &&
                        TracePath(startTile->position, goalTile->position, size,
                                  [this](Cell c) -> const TileP* {
                                      Tile* t = TileAt(c);
                                      return t ? t->p : nullptr;
                                  },
                                  path);
    if (!traced) {
        if (!startTile) Message("Can not generate hint path because there is no start tile", true);
        else if (!goalTile) Message("Can not generate hint path because there is no goal tile", true);
        else Message("Can not generate hint path because tiles are not connected", true);
        return;
    }
    for (Cell c : path) pathTiles.push_back(TileAt(c));
    // Destroyed at once so that SaveLevel, which walks the region's children, cannot mix old hints
    // with the new chain.
    for (auto& [cell, h] : hints)
        if (h) world().destroyImmediate(h->gameObject());
    hints.clear();
    const auto offsets = HintChainOffsets(path);
    MonoUtils* utils = MonoUtils::instance.get();
    for (std::size_t i = 0; utils && i < path.size(); ++i)
        if (TileHint* h = CreateHint(utils->tileHintPrefab, path[i]); h && i < offsets.size()) {
            h->paths = offsets[i];
            h->UpdateUI();
        }
    ShowHint();
    // From here on a finished slide counts towards the target move.
    hintGenerated = true;
    Message("Hint path of " + std::to_string(path.size()) + " cells", false);
}

// Judged on the tiles map, so the map must match the board before the next slide is checked.
bool BoardEditor::CanMove(const Tile* tile, Cell step) const { return CanSlide(tiles, size, tile, step); }

void BoardEditor::OnMoveTileComplete(Tile* tile, Cell target) {
    if (!tile) return;
    // Another tile already holds the target cell: the moved tile goes back to the place of its
    // recorded position, and neither the map nor the target move changes.
    if (Tile* there = TileAt(target); there && there != tile) {
        tile->transform()->setLocalPosition(tile->localPosition());
        return;
    }
    // The old entry is erased while position still holds the old cell; after the assignment its
    // key would be lost and the tile would stand in the map twice.
    tiles.erase(key(tile->position));
    tile->position = target;
    tiles[key(target)] = tile;
    RefreshLabels();
    // With a target of 2 in the form, the next finished slide shows 3.
    if (hintGenerated && targetMoveInput)
        if (LevelEditorController* form = Form()) targetMoveInput->setText(std::to_string(form->targetMove + 1));
}

// Fewer than two hints stop the save before anything is written. Later complaints, such as a zero
// target, a wrong star count or findings of CheckLevel, are only reported: the file has been
// written or attempted by then.
void BoardEditor::SaveLevel() {
    if (!LevelOpenCheck()) return;
    level.size = size;
    // Read from the region's children and not from the hints map, which is sorted by x and then y
    // and so cannot give the order of the path.
    std::vector<Cell> cells;
    if (hintRegion)
        for (int i = 0; i < hintRegion->childCount(); ++i)
            if (auto* h = hintRegion->child(i)->getComponent<TileHint>(); h && !h->isDestroyed())
                cells.push_back(h->position);
    if (cells.empty()) return Message("You need to generate hints", true);
    if (cells.size() == 1) return Message("Something wrong with hint path", true);
    LevelEditorController* form = Form();
    std::string warning;
    if (level.mode == LevelMode::Classic) {
        const int target = form ? form->targetMove : 0;
        if (target == 0) {
            warning = "You need to input the target move";
            engine::logWarning(warning);
        }
        level.targetMove = target;
    }
    level.hintPath = cells;
    // Resets each cell first, so a tile deleted or moved away since loading leaves nothing behind
    // in its old entry.
    level.maps.assign(std::size_t(size * size), TileP{});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (Tile* t = TileAt({x, y}); t && t->p) level.maps[std::size_t(y * size + x)] = *t->p;

    const int levelIndex = form ? form->levelIndex : 0;
    const bool written = DevAssetWriter::Write(LevelFile(levelIndex), LevelToJson(level));
    if (form) form->UpdateLoadLevelText();

    const int stars = StarsPlaced();
    std::string verdict;
    bool error = true;
    if (level.mode == LevelMode::Classic && stars > 0) verdict = "No need star in Classic mode";
    else if (level.mode == LevelMode::Star && stars != 3) verdict = "We need 3 stars in Star mode";
    else verdict = "SAVED", error = false;
    if (error) engine::logError(verdict);
    else engine::logInfo(verdict);

    // What the game's own rules find in the file, beside the editor's verdict.
    lastFindings = CheckLevel(level).problems;
    std::string shown = verdict;
    if (!warning.empty()) shown += "\n" + warning;
    shown += written ? "\nWrote " + LevelFile(levelIndex) : "\nNot written (see the log)";
    if (written && lastFindings.empty()) shown += ": ready to play.";
    for (const std::string& f : lastFindings) {
        engine::logWarning(LevelFile(levelIndex) + ": " + f);
        shown += "\n- " + f;
    }
    // Set directly, not through Message, because the verdict and the findings have been logged one
    // by one above.
    if (messageText) messageText->setText(shown);
}

void BoardEditor::OpenListTileScreen() {
    if (!LevelOpenCheck()) return;
    if (listTilesScreen) listTilesScreen->setActive(true);
}
void BoardEditor::CloseListTileScreen() {
    if (listTilesScreen) listTilesScreen->setActive(false);
}
void BoardEditor::OpenListHintScreen() {
    if (!LevelOpenCheck()) return;
    if (listHintsScreen) listHintsScreen->setActive(true);
}
void BoardEditor::CloseListHintScreen() {
    if (listHintsScreen) listHintsScreen->setActive(false);
}

void BoardEditor::Update() {
    engine::Input& input = engine::Input::of(world());
    // Only the first of these keys that went down counts; none while a form field is being typed in.
    for (engine::InputField* f : {targetMoveInput.get()})
        if (f && f->isFocused()) return;
    if (LevelEditorController* form = Form())
        for (engine::InputField* f : {form->worldInput.get(), form->levelInput.get(), form->boardsizeInput.get()})
            if (f && f->isFocused()) return;
    // One chain of else branches, so Space wins over D, H and R when several go down in the same
    // frame.
    if (input.keyDown(engine::Key::Space)) OnTileSelected(kSpaceEntry);
    else if (input.keyDown(engine::Key::D)) OnTileSelected(kDeleteEntry);
    else if (input.keyDown(engine::Key::H)) AddHint();
    else if (input.keyDown(engine::Key::R)) RemoveHint();
    // Independent of the keys above. The list opens after kPaletteDelay, so the Ref is tested
    // again then, and OpenListTileScreen checks at that moment whether a level is open.
    if (input.mouseButtonDown(1)) {
        engine::Ref<BoardEditor> self(this);
        DelayedCall::Schedule(this, kPaletteDelay, [self] {
            if (BoardEditor* e = self.get()) e->OpenListTileScreen();
        });
    }
}

}  // namespace RilvoBall
