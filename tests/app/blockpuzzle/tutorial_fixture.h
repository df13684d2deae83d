#pragma once
// The home scene as the tutorial sees it: the saved games, the touch gate, the home audio, analytics, a main
// camera with the window canvas "UICanvas" and the window stack; the tutorial's templates and the block
// puzzle's shapes registered.
#include <string>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "blockpuzzle/shape_templates.h"
#include "blockpuzzle/tutorial_screens.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "services/analytics_helper.h"
#include "services/scene_audio.h"
#include "shell/game_controller.h"

namespace tutorial_test {

inline void registerTemplates(engine::World& w) {
    registerTutorialScreens(w);
    BlockShapes::RegisterTemplates(w.templates());
}

inline void buildHome(engine::World& w) {
    w.createObject("GameData")->addComponent<GameDataManager>();
    w.createObject("InputManager")->addComponent<InputManager>();
    buildHomeAudio(w);
    w.createObject("AnalyticsHelper")->addComponent<Tavik::AnalyticsHelper>();
    engine::Camera* camera = engine::ui::mainCamera(w, engine::Color::hex("#1b2033"));
    engine::ui::Node canvas = engine::ui::canvas(w, "UICanvas", camera);
    w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
}

inline void resetStatics() {
    InputManager::isTouchAvailable = true;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    engine::Random::shared().setSeed(7);
}

}  // namespace tutorial_test
