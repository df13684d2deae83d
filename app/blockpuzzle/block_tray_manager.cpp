/*
 * Fills the three tray slots, from the saved names when a game starts and otherwise by dealing
 * from the shape pool. Start builds the pool before startGame, since a deal draws from it.
 * OnPlacingBlock is the common path after a drop, after a reset and after a start that restored
 * nothing: it deals only into an empty tray, then writes the slots' shape names back to the saved
 * game.
 */
#include "blockpuzzle/block_tray_manager.h"

#include <array>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/shape_pool.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace {

std::string savedName(int slot) {
    GameDataManager* data = GameDataManager::instance.get();
    // Slots count from 0 here and from 1 in the saved game, so slot 0 reads entry 1. No manager
    // gives an empty name.
    return data ? data->getCurrentModeSuggestedObject(slot + 1) : std::string();
}

}  // namespace

bool BlockTrayManager::helpRunning() const {
    GameDataManager* data = GameDataManager::instance.get();
    return tutorialTray && data && data->isHelpRunning != 0;
}

engine::GameObject* BlockTrayManager::shapeIn(int slot) const {
    engine::GameObject* box = blockContainer.get();
    engine::GameObject* s = box ? box->child(slot) : nullptr;
    return s ? s->child(0) : nullptr;
}

void BlockTrayManager::Start() {
    BuildShapePool();
    startGame();
}

void BlockTrayManager::BuildShapePool() {
    // A fresh generator for the shuffle, seeded from the shared one so that a seeded run replays.
    engine::Random shuffle(engine::Random::shared().next());
    ::BuildShapePool(shapePool, blockList, GamePlay::GamePlayMode, helpRunning(), shuffle);
    if (shapePool.empty()) engine::logError("BlockTrayManager: no shape has a weight to be dealt");
}

engine::GameObject* BlockTrayManager::place(int slot, int templateIndex) {
    engine::GameObject* box = blockContainer.get();
    engine::GameObject* s = box ? box->child(slot) : nullptr;
    // An index outside blockList leaves the slot empty, so callers can pass one on unchecked.
    if (!s || templateIndex < 0 || templateIndex >= static_cast<int>(blockList.size())) return nullptr;
    engine::GameObject* copy =
        world().instantiate(templatePrefix + blockList[static_cast<size_t>(templateIndex)].name, s);
    if (!copy) return nullptr;
    if (engine::RectTransform* rt = engine::RectTransform::of(copy)) rt->setAnchoredPosition3D({0, 0, 0});
    copy->transform()->setLocalScale({0.6f, 0.6f, 1});
    copy->setActive(true);
    return copy;
}

void BlockTrayManager::startGame() {
    if (tutorialTray) return;
    if (!helpRunning()) {
        int restored = 0;
        for (int s = 0; s < 3; ++s) {
            int index = TemplateIndexForSavedName(blockList, savedName(s));
            if (index >= 0 && place(s, index)) ++restored;
        }
        if (engine::GameObject* box = blockContainer.get()) {
            engine::Vector3 p = box->transform()->localPosition();
            // Puts the tray at x 50 at once; SlideTrayIn brings it back to 0 after a tenth of a
            // second.
            box->transform()->setLocalPosition({50, p.y, p.z});
        }
        startRoutine("SlideTrayIn");
        // One restored shape is enough to skip the deal: a game saved with a single shape left
        // resumes with two empty slots.
        if (restored > 0) return;
    }
    OnPlacingBlock();
}

engine::Routine BlockTrayManager::SlideTrayIn() {
    co_await engine::WaitSeconds{0.1f};
    engine::moveTo(blockContainer.get(),
                   engine::TweenArgs().set("isLocal", true).set("x", 0.f).set("time", moveTime));
}

void BlockTrayManager::ResetGame() {
    engine::logDebug("ResetGame");
    shapePool.clear();
    BuildShapePool();
    for (int s = 0; s < 3; ++s)
        if (engine::GameObject* shape = shapeIn(s)) engine::destroy(shape);
    // OnPlacingBlock deals only when it counts no shape in any slot, so the destroyed ones must be
    // gone when it runs. The name has to match the one in Methods.
    invoke("OnPlacingBlock", 0.5f);
}

void BlockTrayManager::swapObject(engine::GameObject* slot, engine::GameObject* shape) {
    if (!slot || !shape) return;
    shape->setParent(slot, true);
    engine::moveTo(shape, engine::TweenArgs().set("isLocal", true).set("x", 0.f).set("time", moveTime));
}

void BlockTrayManager::OnPlacingBlock() {
    engine::logDebug("OnPlacingBlock");
    int held = 0;
    for (int s = 0; s < 3; ++s) held += shapeIn(s) != nullptr;
    if (held == 0) {
        std::array<std::string, 3> names{savedName(0), savedName(1), savedName(2)};
        // The saved names are read before the loop at the end overwrites them with the new shapes.
        std::array<int, 3> tray = DealTray(names, blockList, shapePool, engine::Random::shared());
        for (int s = 0; s < 3; ++s) place(s, tray[static_cast<size_t>(s)]);
        engine::moveFrom(blockContainer.get(),
                         engine::TweenArgs().set("isLocal", true).set("x", 50.f).set("time", moveTime));
    }
    // Runs after every call, dealt or not, so a slot emptied by the last drop is saved as an empty
    // name.
    if (GameDataManager* data = GameDataManager::instance.get())
        for (int s = 0; s < 3; ++s) {
            engine::GameObject* shape = shapeIn(s);
            data->setCurrentModeSuggestedObject(s + 1, shape ? shape->name() : std::string());
        }
}
