#pragma once
// The home scene as the tutorial sees it: the saved games, the touch gate, the home audio, analytics, a main
// camera with the window canvas "UICanvas" and the window stack; the game screens and the tutorial's templates
// registered; and a player's drop.
#include <string>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/input_manager.h"
#include "blockpuzzle/tutorial_screens.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "services/analytics_helper.h"
#include "services/scene_audio.h"
#include "shell/game_controller.h"

namespace tutorial_test {

// The game screens (and every shape) and the tutorial's templates.
inline void registerTemplates(engine::World& w) {
    registerBlockPuzzleScreens(w);
    registerTutorialScreens(w);
}

inline void buildHome(engine::World& w) {
    w.createObject("GameData")->addComponent<GameDataManager>();
    w.createObject("InputManager")->addComponent<InputManager>();
    buildHomeAudio(w);
    w.createObject("AnalyticsHelper")->addComponent<Tavik::AnalyticsHelper>();
    engine::Camera* camera = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
    engine::ui::Node canvas = engine::ui::canvas(w, "UICanvas", camera);
    // As in the program: the whole 720 x 1280 column stays visible in any window shape.
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
}

// Presses on the slot, drags so that the lifted shape's anchor comes over the target cell and releases there, as
// a player would; returns the frames it stepped.
inline int dropShape(engine::TestHost& host, engine::GameObject* slot, engine::GameObject* target) {
    engine::Camera* camera = engine::Camera::main();
    engine::Vector2 press = host.screenPointOf(slot);
    host.pointerDown(press);
    engine::GameObject* shape = slot->child(0);
    engine::GameObject* anchorObject = shape ? shape->find("ColliderObject") : nullptr;
    if (!camera || !anchorObject) {
        host.pointerUp(press);
        return 2;
    }
    engine::Vector3 finger = camera->screenToWorldPoint({press.x, press.y, 0});
    engine::Vector3 anchor = anchorObject->transform()->position();
    engine::Vector3 to = target->transform()->position() - (anchor - finger);
    engine::Vector2 release = camera->worldToScreenPoint({to.x, to.y, 0}).xy();
    constexpr int kMoves = 8;
    for (int i = 1; i <= kMoves; ++i) host.pointerMove(engine::Vector2::lerp(press, release, float(i) / kMoves));
    host.pointerUp(release);
    return kMoves + 2;
}

inline void resetStatics() {
    InputManager::isTouchAvailable = true;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    engine::Random::shared().setSeed(7);
}

}  // namespace tutorial_test
