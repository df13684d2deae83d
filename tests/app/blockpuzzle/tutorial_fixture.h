#pragma once
// The home scene as the tutorial sees it: the saved games, the touch gate, the home audio, analytics, a main
// camera with the window canvas "UICanvas" and the window stack; the tutorial's templates and the block
// puzzle's shapes registered.
#include <string>

#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "blockpuzzle/shape_template.h"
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

// The classic game screen as the tutorial's neighbours see it: its board and tray read the saved game.
inline engine::GameObject* buildClassicGame(engine::World&) {
    auto root = engine::ui::node(nullptr, "GamePlay").stretch();
    auto content = root.child("GamePlay-Content").size(720, 1280);
    auto* play = root.add<GamePlay>();
    auto board = content.child("Board").pos(0, 60).size(680, 680);
    BlockManager::BuildCells(board, GamePlayModeType::classic);
    auto* cells = board.add<BlockManager>();
    cells->gamePlay = play;
    auto box = content.child("NextBlocks-Container").pos(0, -450).size(660, 210);
    for (int s = 0; s < 3; ++s) box.child("objcontainer_" + std::to_string(s)).pos(-220.f + 220.f * s, 0).size(200, 200);
    auto* tray = content.add<BlockTrayManager>();
    tray->blockContainer = box.go();
    tray->blockList = SquareShapeTemplates();
    play->blockManager = cells;
    play->blockTrayManager = tray;
    return root.go();
}

inline void resetStatics() {
    InputManager::isTouchAvailable = true;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    engine::Random::shared().setSeed(7);
}

}  // namespace tutorial_test
