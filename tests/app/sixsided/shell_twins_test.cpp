// The six-sided game's twins that differ from the shell's: the controller base makes the run's GameMaster, the
// kept camera canvas draws with the main camera from its first frame, and the shop's buttons buy nothing while
// it still answers to every dialog's names.
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_builder.h"
#include "shell/game_master.h"
#include "shell/secure_prefs.h"
#include "sixsided/base_controller.h"
#include "sixsided/shell_twins.h"

namespace HivoPuzzle {
namespace {

int CountMasters(engine::TestHost& host) { return int(host.world().findObjectsOfType<GameMaster>(true).size()); }

TEST(SixSidedTwins, TheFirstSceneEnteredMakesTheGameMasterOnce) {
    engine::TestHost host;
    host.world().templates().add("GameMaster", [](engine::World& w) {
        auto* go = w.createObject("GameMaster");
        go->addComponent<GameMaster>();
        return go;
    });
    BaseController* controller = nullptr;
    host.registerScene(3, "HexGame", [&](engine::World& w) {
        controller = w.createObject("Controller")->addComponent<BaseController>();
        controller->gameMaster = "GameMaster";
        controller->sceneName = "HexGame";
    });
    host.loadScene(3);
    EXPECT_EQ(CountMasters(host), 1);
    EXPECT_NE(GameMaster::instance.get(), nullptr);
    host.loadScene(3);
    EXPECT_EQ(CountMasters(host), 1);
    EXPECT_EQ(controller->SceneEnterCount(), 2);
    EXPECT_TRUE(SecurePrefs::encryptValues);
}

TEST(SixSidedTwins, TheKeptCanvasTakesTheMainCameraAtStart) {
    engine::TestHost host;
    host.registerScene(3, "HexGame", [](engine::World& w) { engine::ui::mainCamera(w, engine::Color::hex("#1e1a36")); });
    host.loadScene(3);
    // Made after the scene loaded, so no scene-loaded notice reaches it: only its start attaches the camera.
    auto node = engine::ui::canvas(host.world(), "Kept");
    auto* canvas = node.get<engine::Canvas>();
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
    node.add<DDOLCameraUI>();
    host.step();
    EXPECT_EQ(canvas->worldCamera(), engine::Camera::main());
}

TEST(SixSidedTwins, TheShopBuysNothingAndAnswersToEveryDialogsNames) {
    engine::TestHost host;
    host.registerScene(3, "HexGame", [](engine::World&) {});
    host.loadScene(3);
    auto* shop = host.world().createObject("Shop")->addComponent<ShopDialog>();
    host.step();
    EXPECT_TRUE(shop->callMethod("OnBuyProduct", 2));
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    // Its buttons and the dialog machinery call the shared names.
    EXPECT_TRUE(shop->callMethod("Hide"));
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_TRUE(shop->callMethod("Show"));
    EXPECT_TRUE(shop->gameObject()->activeSelf());
}

}  // namespace
}  // namespace HivoPuzzle
