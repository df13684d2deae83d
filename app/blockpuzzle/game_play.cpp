/*
 * Carries a shape from the tray to the board. OnPointerDown picks the shape and resets the drag
 * state, the drag handlers move it and preview the cells, and OnPointerUp either starts
 * PlaceObject or returns the shape to its slot. The target cell is found by the collider under the
 * shape's anchor, and its row and column are read from the cell object's name, so preview, fit
 * test and placing share the same coordinates. PlaceObject then updates the board, the cell images
 * and the saved game together and waits for line clearing before the refill and the game-over
 * test.
 */
#include "blockpuzzle/game_play.h"

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/game_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas.h"
#include "engine/physics/physics_2d.h"
#include "services/ad_policy.h"
#include "services/audio_manager.h"
#include "shell/settings_content.h"
#include "shell/window_stack_events.h"

GamePlayModeType GamePlay::GamePlayMode = GamePlayModeType::classic;

namespace {

const engine::Color kPreviewTint{0.5f, 0.5f, 0.5f, 1};

// Null both for no shape and for a shape without a Block, so callers need one check.
Block* blockOf(engine::RectTransform* shape) { return shape ? shape->gameObject()->getComponent<Block>() : nullptr; }

}  // namespace

// ---- Helpers ----

bool GamePlay::isHelpScreen() const { return gameObject()->name() == kHelpScreenName; }

// GamePlayHelpHooks is not itself a Component, so each component is cross-cast to it; the first
// match is returned.
GamePlayHelpHooks* GamePlay::helpHooks() const {
    for (engine::Component* c : gameObject()->components())
        if (auto* hooks = dynamic_cast<GamePlayHelpHooks*>(c)) return hooks;
    return nullptr;
}

// True guarantees that helpHooks() is not null, which is why callers use its result unchecked
// after this test.
bool GamePlay::helpActive() const {
    GameDataManager* data = GameDataManager::instance.get();
    return data && data->isHelpRunning == 1 && helpHooks() != nullptr;
}

// Empty slots are skipped, so an index in the result is not a slot number: with the middle of
// three slots empty, entry 1 is the shape from slot 2. The path lookup serves when the tray
// manager or its container is not set.
std::vector<engine::GameObject*> GamePlay::trayShapes() const {
    std::vector<engine::GameObject*> shapes;
    engine::GameObject* box = nullptr;
    if (BlockTrayManager* tray = blockTrayManager.get()) box = tray->blockContainer.get();
    if (!box) box = gameObject()->find("GamePlay-Content/NextBlocks-Container");
    if (!box) return shapes;
    for (int s = 0; s < box->childCount(); ++s)
        if (engine::GameObject* slot = box->child(s); slot && slot->childCount() > 0) shapes.push_back(slot->child(0));
    return shapes;
}

// Splits at underscores and reads the second and third parts: "Block_3_5" gives row 3, column 5,
// while "Block_3" has too few parts and fails. The first part is not checked and later ones are
// ignored. On a failed parse row or column may already hold -1, so use them only after a true
// result.
bool GamePlay::ReadCellName(const std::string& name, int& row, int& column) {
    std::vector<std::string_view> parts;
    std::string_view rest(name);
    for (;;) {
        size_t cut = rest.find('_');
        parts.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    if (parts.size() < 3) return false;
    row = WindowStackEvents::ParseInt(parts[1], -1);
    column = WindowStackEvents::ParseInt(parts[2], -1);
    return row != -1 && column != -1;
}

// The point tested is the anchor's position, not the finger's, since the shape floats at an offset
// from it. Other colliders at that point are passed over by name.
engine::GameObject* GamePlay::cellUnderAnchor(engine::RectTransform* shape) const {
    Block* block = blockOf(shape);
    engine::RectTransform* anchor = block ? block->ObjectDetails.ColliderObject.get() : nullptr;
    if (!anchor) return nullptr;
    engine::Vector3 p = anchor->transform()->position();
    for (engine::Collider2D* hit : engine::Physics2D::overlapPointAll(world(), {p.x, p.y}))
        if (hit->gameObject()->name().find("Block_") != std::string::npos) return hit->gameObject();
    return nullptr;
}

// ---- Lifecycle ----

void GamePlay::OnEnable() { engine::logDebug("GamePlay OnEnable"); }
void GamePlay::OnDisable() { engine::logDebug("GamePlay OnDisable"); }
void GamePlay::OnDestroy() { engine::logDebug("GamePlay OnDestroy"); }

void GamePlay::Start() {
    engine::logDebug("Start");
    GameDataManager* data = GameDataManager::instance.get();
    Score = data ? data->getCurrentScore() : 0;
    // Thousands reached in the restored game count as announced: a saved 3450 starts at stage 3,
    // so the next one is 4000.
    currentStage = Score / 1000;
    if (txtScore) txtScore->setText(std::to_string(Score));
    BestScore = data ? data->getBestScore() : 0;
    if (txtBestScore) txtBestScore->setText(std::to_string(BestScore));
    engine::logDebug("GamePlay Score: " + std::to_string(Score) + ", BestScore: " + std::to_string(BestScore));
    ShowGameSettings();
    if (BestScore >= 2000) AdPolicy::RequestRating();
    startRoutine(CheckAfterStart());
}

engine::Routine GamePlay::CheckAfterStart() {
    // By the next frame the tray has restored or dealt its shapes; a stored board on which none fits ends.
    co_await engine::WaitFrames{1};
    // The game may have ended during the frame waited, and the test must not run a second time.
    if (!isGameOver) CheckForRestObjectPlacing();
}

// ---- Pointer ----

void GamePlay::LateUpdate() {
    // The lifted shape is still a child of its slot and would be carried along by it, and no drag
    // event comes while the finger rests. Setting the world position again from the last finger
    // point undoes that.
    if (following_ && isDragging) moveShapeTo(fingerWorld_);
}

void GamePlay::moveShapeTo(engine::Vector2 finger) {
    fingerWorld_ = finger;
    engine::RectTransform* shape = currentShape.get();
    if (!shape) return;
    engine::Transform* t = shape->transform();
    // Only x and y follow the finger; z is kept.
    t->setPosition({finger.x + blockTouchOffset.x, finger.y + blockTouchOffset.y, t->position().z});
}

void GamePlay::OnPointerDown(engine::PointerEventData& e) {
    // Cleared before any check, so that a rejected press leaves nothing of the previous drag for
    // the later events to act on.
    currentShape = nullptr;
    isDragging = false;
    following_ = false;
    engine::GameObject* hit = e.pointerCurrentRaycast.gameObject.get();
    if (isGameOver || !hit) return;
    // The raycast must hit the slot itself; its first child is taken as the shape.
    if (hit->name().find("objcontainer") == std::string::npos || hit->childCount() == 0) return;
    engine::RectTransform* shape = engine::RectTransform::of(hit->child(0));
    if (!shape) return;
    isDragging = true;
    currentShape = shape;
    shape->transform()->setLocalScale({1, 1, 1});
    drawAboveTray(shape, true);
    following_ = true;
    moveShapeTo(e.worldPosition);
}

void GamePlay::drawAboveTray(engine::RectTransform* shape, bool above) {
    engine::GameObject* go = shape->gameObject();
    engine::Canvas* own = go->getComponent<engine::Canvas>();
    if (!above) {
        if (own) own->setOverrideSorting(false);
        return;
    }
    // Slots to the right are drawn after this one; a canvas of its own lifts the shape over them.
    engine::Transform* parent = go->transform()->parent();
    // The search starts at the parent so that it cannot find the shape's own canvas from an
    // earlier lift. That canvas is kept and reused, with only its override switched off when the
    // shape is back.
    engine::Canvas* outer = parent ? parent->gameObject()->getComponentInParent<engine::Canvas>() : nullptr;
    engine::Canvas* root = outer ? outer->rootCanvas() : nullptr;
    if (!own) own = go->addComponent<engine::Canvas>();
    // One above the root canvas: a root order of 5 gives 6, and no root gives 1.
    own->setSortingOrder((root ? root->sortingOrder() : 0) + 1);
    own->setOverrideSorting(true);
}

void GamePlay::dragTo(engine::PointerEventData& e) {
    // The move comes first because the cell lookup reads the anchor's new position.
    moveShapeTo(e.worldPosition);
    engine::GameObject* cell = cellUnderAnchor(currentShape.get());
    if (cell) {
        // The preview is rebuilt only when the anchor enters another cell, not on every drag
        // event.
        if (cell != hoveredCell.get()) {
            hoveredCell = cell;
            ShowPlacementPreview(cell);
        }
    } else {
        hoveredCell = nullptr;
        ClearPlacementPreview();
    }
}

void GamePlay::OnBeginDrag(engine::PointerEventData& e) {
    if (!isDragging || !currentShape) return;
    dragTo(e);
}

void GamePlay::OnDrag(engine::PointerEventData& e) {
    if (!isDragging || !currentShape) return;
    if (helpActive()) helpHooks()->StophandAnimation();
    dragTo(e);
}

void GamePlay::returnShape() {
    engine::RectTransform* shape = currentShape.get();
    if (!shape) return;
    shape->transform()->setLocalScale({kTrayScale, kTrayScale, 1});
    drawAboveTray(shape, false);
    if (Block* block = blockOf(shape)) block->ResetScaling();
    shape->setAnchoredPosition({0, 0});
}

void GamePlay::OnPointerUp(engine::PointerEventData& e) {
    following_ = false;
    // The tint must be undone before placing: PlaceObject changes only the sprites of the cells,
    // so they would stay grey.
    ClearPlacementPreview();
    // The next drag previews afresh, even over the cell this one ended on.
    hoveredCell = nullptr;
    if (!isDragging || !currentShape) return;
    // A release forced by the touch gate is no drop.
    engine::GameObject* cell = e.cancelled ? nullptr : cellUnderAnchor(currentShape.get());
    // The fit is tested again here; the drop does not depend on what the preview showed.
    if (cell && CanPlaceShapeAt(cell, currentShape.get())) {
        startRoutine("PlaceObject", cell);
        return;
    }
    returnShape();
}

// ---- Placing ----

void GamePlay::ClearPlacementPreview() {
    if (previewImages.empty()) return;
    for (auto& img : previewImages)
        if (img) img->setColor(blockColor);
    previewImages.clear();
}

void GamePlay::ShowPlacementPreview(engine::GameObject* cell) {
    // Comes before the early returns, so a cell that cannot take the shape also loses the old
    // preview.
    ClearPlacementPreview();
    BlockManager* board = blockManager.get();
    Block* block = blockOf(currentShape.get());
    int r = 0, c = 0;
    if (!board || !block || !cell || !ReadCellName(cell->name(), r, c)) return;
    const CellSlotData* record = board->board().cellAt(r, c);
    if (!record || record->isFilled) return;
    // Offsets count from the anchor's cell: with the anchor on row 2, column 3, an offset of row
    // 1, column 0 means cell (3, 3). Images are collected first and tinted only after the loop, so
    // on a missing or filled cell emptying the list is enough, with no colour to restore.
    for (const BlockShapeDetails& d : block->ObjectDetails.objectBlocksids) {
        const CellSlotData* at = board->board().cellAt(r + d.rowID, c + d.columnId);
        if (!at || at->isFilled) {
            previewImages.clear();
            return;
        }
        previewImages.emplace_back(board->imageAt(at->rowId, at->columnId));
    }
    for (auto& img : previewImages)
        if (img) img->setColor(kPreviewTint);
}

bool GamePlay::CanPlaceShapeAt(engine::GameObject* cell, engine::RectTransform* shape) const {
    BlockManager* board = blockManager.get();
    Block* block = blockOf(shape);
    int r = 0, c = 0;
    if (!board || !block || !cell || !ReadCellName(cell->name(), r, c)) return false;
    return ShapeFitsAt(board->board(), block->ObjectDetails.objectBlocksids, r, c);
}

engine::Routine GamePlay::PlaceObject(engine::GameObject* cellObject) {
    engine::logDebug("PlaceObject");
    engine::Ref<engine::GameObject> cell(cellObject);
    // A copy, because currentShape may change while this routine waits, for instance through a new
    // press.
    engine::Ref<engine::RectTransform> shape = currentShape;
    BlockManager* board = blockManager.get();
    Block* block = blockOf(shape.get());
    int r = 0, c = 0;
    const CellSlotData* record =
        board && cell && ReadCellName(cell->name(), r, c) ? board->board().cellAt(r, c) : nullptr;
    if (record && !record->isFilled && block) {
        engine::Vector3 at = cell->transform()->position();
        shape->transform()->setPosition(at);
        GameDataManager* data = GameDataManager::instance.get();
        const std::string filled = blockImage.empty() ? BlockManager::DefaultBlockSprite(GamePlayMode) : blockImage;
        // A reference into the block, so the shape may be destroyed only after DropPoints has read
        // it.
        const auto& offsets = block->ObjectDetails.objectBlocksids;
        for (const BlockShapeDetails& d : offsets) {
            const int rr = r + d.rowID, cc = c + d.columnId;
            if (!board->board().isFree(rr, cc)) continue;
            // Board record, cell image and saved game change together for each cell; leaving one
            // out would make the screen or a restored game disagree with the board.
            board->board().setFilled(rr, cc, true);
            if (engine::Image* img = board->imageAt(rr, cc)) img->setSprite(filled);
            if (data) data->createBlockElement(rr, cc);
        }
        if (AudioManager* audio = AudioManager::instance(); audio && SFX_BlockPlace) audio->PlayOneShotClip(SFX_BlockPlace);
        lastPlacedPosition = at;
        const int points = DropPoints(offsets);
        // The popup and the score count are started without waiting, so they run alongside line
        // clearing.
        startRoutine(ShowScorePopup(points, 0));
        startRoutine("UpdateScore", points);
    }
    isDragging = false;
    if (shape) engine::destroy(shape->gameObject());
    // Cleared only if it is still the placed shape, so another shape picked up meanwhile is not
    // dropped.
    if (currentShape.get() == shape.get()) currentShape = nullptr;
    // Waited for, so that the refill and the game-over test see the board with full lines already
    // removed.
    co_await CheckForRowColumn();
    if (helpActive()) {
        helpHooks()->PlaceObject();
    } else if (BlockTrayManager* tray = blockTrayManager.get()) {
        tray->OnPlacingBlock();
    }
    // After the refill, so the fresh shapes are tested too; saving comes last to store the result
    // of all these steps.
    CheckForRestObjectPlacing();
    ++TotalMoves;
    SaveBoardData();
}

void GamePlay::SaveBoardData() {
    if (isHelpScreen()) return;
    if (GameDataManager* data = GameDataManager::instance.get()) data->saveData();
}

void GamePlay::ShowGameSettings() {
    SettingsContent* settings = SettingsContent::instance.get();
    if (!settings || !settings->settings_gameplay || isHelpScreen()) return;
    settings->settings_gameplay->setActive(true);
    // The whole settings object moves to the end of its siblings, not just the part shown, so it
    // draws over them.
    settings->gameObject()->setAsLastSibling();
}
