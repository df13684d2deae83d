/*
 * Runs the playable tutorial in two steps, first filling a lit row and then a lit column, on a
 * scratch game that stands in for the player's saved one. Awake prepares that game and takes over
 * the tray; Start deals the first shapes and schedules the colouring and the pointing hand.
 * OnRowComplete and OnColumnComplete move it on, mostly through delayed calls by name, so the
 * delays set the order of events. helpComplete ends the scratch game and opens the next screen.
 */
#include "blockpuzzle/classic_help_gameplay.h"

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/tutorial_board.h"
#include "blockpuzzle/tutorial_hand.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "shell/game_controller.h"

namespace {

engine::TweenArgs slideFrom50(float time) { return engine::TweenArgs().set("isLocal", true).set("x", 50.f).set("time", time); }

}  // namespace

void ClassicHelp_Gameplay::resolveParts() {
    // Called from both Awake and Start, so it fills only a reference that is still empty and keeps
    // one set beforehand.
    if (!blockManager) blockManager = gameObject()->getComponentInChildren<BlockManager>(true);
    if (!blockTrayManager) blockTrayManager = gameObject()->getComponentInChildren<BlockTrayManager>(true);
}

void ClassicHelp_Gameplay::Awake() {
    resolveParts();
    // The tray's own start would deal random shapes into the tutorial's tray.
    if (BlockTrayManager* tray = blockTrayManager.get()) tray->tutorialTray = true;
    if (GameDataManager* data = GameDataManager::instance.get()) {
        // The scratch game begins before the start cells are written, so that they go into it.
        // This is done in Awake because BlockManager reads the filled cells from the saved game in
        // its Start.
        data->BeginScratchGame();
        for (BlockShapeDetails cell : TutorialBoard::StartCells()) data->createBlockElement(cell.rowID, cell.columnId);
        scratch_ = true;
    } else {
        engine::logWarning("ClassicHelp_Gameplay: no saved-game manager; the tutorial board starts empty");
    }
}

void ClassicHelp_Gameplay::OnDestroy() { endScratch(); }

// Reached from helpComplete and again from OnDestroy, which also covers a tutorial left halfway.
// The flag lets EndScratchGame run once per BeginScratchGame.
void ClassicHelp_Gameplay::endScratch() {
    if (!scratch_) return;
    scratch_ = false;
    if (GameDataManager* data = GameDataManager::instance.get()) data->EndScratchGame();
}

void ClassicHelp_Gameplay::Start() {
    resolveParts();
    helpTexts = content("Content");
    if (BlockTrayManager* tray = blockTrayManager.get()) trayContainer = tray->blockContainer;
    helpMode = kHorizontal;
    PlaceObject();
    // The colouring walks BlockList, which stays empty until BlockManager's own Start has run; the
    // short delay leaves time for that.
    invoke("ChangeBlockColor", 0.1f);
    showHelpText(1, true);
    hand = content("img-hand");
    invoke("HandAnimation", 1.0f);
}

engine::GameObject* ClassicHelp_Gameplay::content(const char* name) const {
    engine::GameObject* c = gameObject()->find("GamePlay-Content");
    return c ? c->find(name) : nullptr;
}

engine::GameObject* ClassicHelp_Gameplay::helpText(int n) const {
    engine::GameObject* texts = helpTexts.get();
    return texts ? texts->find("txt-help" + std::to_string(n)) : nullptr;
}

void ClassicHelp_Gameplay::showHelpText(int n, bool on) const {
    if (engine::GameObject* t = helpText(n)) t->setActive(on);
}

TutorialHand* ClassicHelp_Gameplay::handComponent() const {
    engine::GameObject* h = hand.get();
    return h ? h->getComponent<TutorialHand>() : nullptr;
}

engine::GameObject* ClassicHelp_Gameplay::slot(int s) const {
    engine::GameObject* box = trayContainer.get();
    return box ? box->child(s) : nullptr;
}

engine::GameObject* ClassicHelp_Gameplay::shapeIn(int s) const {
    engine::GameObject* sl = slot(s);
    return sl ? sl->child(0) : nullptr;
}

void ClassicHelp_Gameplay::setSlotTouch(int s, bool on) const {
    engine::GameObject* sl = slot(s);
    if (engine::Image* img = sl ? sl->getComponent<engine::Image>() : nullptr) img->setRaycastTarget(on);
}

engine::GameObject* ClassicHelp_Gameplay::placeCopy(int s, int templateIndex) {
    BlockTrayManager* tray = blockTrayManager.get();
    engine::GameObject* sl = slot(s);
    // The column step asks for templates 2 to 4, so blockList needs at least five entries.
    if (!tray || !sl || templateIndex < 0 || templateIndex >= static_cast<int>(tray->blockList.size())) {
        engine::logError("ClassicHelp_Gameplay: no tutorial shape " + std::to_string(templateIndex) + " for slot " +
                         std::to_string(s));
        return nullptr;
    }
    engine::GameObject* copy =
        world().instantiate(tray->templatePrefix + tray->blockList[static_cast<size_t>(templateIndex)].name, sl);
    if (!copy) return nullptr;
    if (engine::RectTransform* rt = engine::RectTransform::of(copy)) rt->setAnchoredPosition3D({0, 0, 0});
    copy->transform()->setLocalScale({0.6f, 0.6f, 1});
    copy->setActive(true);
    return copy;
}

// Acts on the number of shapes held: none means a new step and a full deal, two means one was just
// dropped and the tray closes up. With one or three it does nothing.
void ClassicHelp_Gameplay::PlaceObject() {
    int held = 0;
    for (int s = 0; s < 3; ++s) held += shapeIn(s) != nullptr;
    if (held == 0) {
        const bool first = firstStep();
        for (int s = 0; s < 3; ++s) setSlotTouch(s, true);
        // One slot stays open per step: the row step locks 1 and 2 and leaves slot 0, the column
        // step locks 1 and 0 and leaves slot 2.
        lockedSlots_[0] = 1;
        lockedSlots_[1] = first ? 2 : 0;
        for (int s : lockedSlots_) setSlotTouch(s, false);
        // The row step deals templates 0, 1, 2 and the column step 2, 3, 4.
        for (int s = 0; s < 3; ++s) placeCopy(s, first ? s : s + 2);
        engine::moveFrom(trayContainer.get(), slideFrom50(moveTime));
    } else if (held == 2) {
        // Left to right matters, as each slot is looked at after the shifts before it. With slot 0
        // empty, the second shape moves to 0 and the third to 1; slot 1 is then full, and slot 2,
        // now empty, gets a new copy of template 2.
        for (int s = 0; s < 3; ++s) {
            if (shapeIn(s)) continue;
            if (s == 0) {
                if (engine::GameObject* second = shapeIn(1)) {
                    swapObject(slot(0), second);
                    if (engine::GameObject* third = shapeIn(2)) swapObject(slot(1), third);
                }
            } else if (s == 1) {
                if (engine::GameObject* third = shapeIn(2)) swapObject(slot(1), third);
            } else if (engine::GameObject* copy = placeCopy(2, 2)) {
                engine::moveFrom(copy, slideFrom50(moveTime));
            }
        }
        // After the first drop the player may pick from any slot. The -1 marks an entry as
        // released, so a later pass leaves that slot's touch setting alone.
        for (int& s : lockedSlots_) {
            if (s >= 0) setSlotTouch(s, true);
            s = -1;
        }
    }
}

void ClassicHelp_Gameplay::swapObject(engine::GameObject* toSlot, engine::GameObject* shape) {
    if (!toSlot || !shape) return;
    shape->setParent(toSlot, true);
    // Slid left, it would pass under the card of the slot it leaves, which is drawn after its new slot.
    GamePlay::drawAboveTray(engine::RectTransform::of(shape), true);
    engine::moveTo(shape, engine::TweenArgs().set("isLocal", true).set("x", 0.f).set("time", moveTime));
    // Timed to the end of the slide. When two shapes shift this is scheduled twice, and the second
    // run just sets the same state again.
    invoke("SettleSlidShapes", moveTime);
}

void ClassicHelp_Gameplay::SettleSlidShapes() {
    const GamePlay* play = gameObject()->getComponent<GamePlay>();
    // Null when nothing is being dragged, so that every shape in the tray is lowered again.
    const engine::RectTransform* held = play && play->isDragging ? play->currentShape.get() : nullptr;
    for (int s = 0; s < 3; ++s) {
        engine::GameObject* shape = shapeIn(s);
        engine::RectTransform* rt = shape ? engine::RectTransform::of(shape) : nullptr;
        if (rt && rt != held) GamePlay::drawAboveTray(rt, false);  // one in the player's hand stays lifted
    }
}

void ClassicHelp_Gameplay::ChangeBlockColor() {
    BlockManager* board = blockManager.get();
    if (!board) return;
    const bool byRow = firstStep();
    for (const CellSlotData& cell : board->BlockList()) {
        engine::Image* img = board->imageAt(cell.rowId, cell.columnId);
        if (!img) continue;
        bool lit = byRow ? cell.rowId == TutorialBoard::kLitRow : cell.columnId == TutorialBoard::kLitColumn;
        img->setColor(lit ? kLitColor : kDimColor);
        // Colour alone would not hold the player to the line: a drop needs the cell's collider, so
        // only lit cells keep theirs enabled. Running this again for the column also re-enables
        // the cells OnRowComplete switched off.
        if (auto* collider = img->gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(lit);
    }
    if (!byRow)
        if (engine::GameObject* frame = content("img-rect")) frame->transform()->setLocalEulerAngles({0, 0, 90});
}

void ClassicHelp_Gameplay::HandAnimation() {
    engine::GameObject* first = helpText(1);
    // The step is told by whether the first help text is showing, not by helpMode. That text must
    // therefore be switched before this runs, as Start and OnRowComplete do.
    const bool rowStep = first && first->activeSelf();
    BlockShapeDetails target = rowStep ? TutorialBoard::kRowTarget : TutorialBoard::kColumnTarget;
    int from = rowStep ? TutorialBoard::kRowSlot : TutorialBoard::kColumnSlot;
    BlockManager* board = blockManager.get();
    engine::Image* cell = board ? board->imageAt(target.rowID, target.columnId) : nullptr;
    // Falls back to the slot itself when its shape is gone, so the hand still has a place to start
    // from.
    engine::GameObject* start = shapeIn(from) ? shapeIn(from) : slot(from);
    TutorialHand* h = handComponent();
    if (!cell || !start || !h) {
        engine::logWarning("ClassicHelp_Gameplay HandAnimation: no hand, target cell or start slot");
        return;
    }
    // Both positions are read once, here; a tray still sliding at this moment would give the hand
    // a start point that is soon out of date.
    handTarget = cell->transform()->position();
    handStart = start->transform()->position();
    handTarget.z = handStart.z = 0;
    h->HandAnimation(handStart, handTarget);
}

void ClassicHelp_Gameplay::RepeatHandAnimation() {
    if (TutorialHand* h = handComponent()) h->RepeatHandAnimation();
}

void ClassicHelp_Gameplay::StophandAnimation() {
    if (TutorialHand* h = handComponent()) h->StophandAnimation();
}

void ClassicHelp_Gameplay::OnRowComplete() {
    showHelpText(1, false);
    showHelpText(3, true);
    showHelpText(2, true);
    // Set at once, although the board and tray change only a second later, in ResetBlockContainer.
    helpMode = kVertical;
    // No drops until the column step lights its line: a shape dropped meanwhile could fill a cell that the
    // column step needs empty, and the tutorial could not be finished.
    if (BlockManager* board = blockManager.get())
        for (const CellSlotData& cell : board->BlockList())
            if (engine::Image* img = board->imageAt(cell.rowId, cell.columnId))
                if (auto* collider = img->gameObject()->getComponent<engine::Collider2D>()) collider->setEnabled(false);
    invoke("ResetBlockContainer", 1.0f);
}

void ClassicHelp_Gameplay::ResetBlockContainer() {
    ChangeBlockColor();
    for (int s = 0; s < 3; ++s)
        if (engine::GameObject* shape = shapeIn(s)) engine::destroy(shape);
    // PlaceObject deals the column step's shapes only if it counts none in the tray, so the
    // destroyed ones need to be gone by then. The hand follows later still, once there is a shape
    // to start from.
    invoke("PlaceObject", 0.2f);
    showHelpText(3, false);
    showHelpText(2, false);
    showHelpText(4, true);
    invoke("HandAnimation", 1.0f);
}

void ClassicHelp_Gameplay::OnColumnComplete() {
    showHelpText(4, false);
    showHelpText(5, true);
    if (engine::GameObject* frame = content("img-rect")) frame->setActive(false);
    // Leaves the closing text up for a second before the screen goes.
    invoke("helpComplete", 1.0f);
}

void ClassicHelp_Gameplay::helpComplete() {
    // The next screen reads the real saved game, even if this one lingers while it leaves.
    endScratch();
    GameDataManager* data = GameDataManager::instance.get();
    GameController* stack = GameController::instance.get();
    if (stack) stack->OnCloseButtonPressed();
    // Cleared before the next screen is spawned, and even without a window stack, so the tutorial
    // flag does not outlast the tutorial.
    if (data) data->isHelpRunning = 0;
    if (stack) stack->SpawnUIScreen("Classic_HelpIntro_3", true);
    else engine::logError("ClassicHelp_Gameplay helpComplete: no window stack");
}
