// The two level editors drawn through the SDL software renderer on the dummy video driver, each with a shipped
// level loaded: every picture they name ships, and the screen is filled.
#include <gtest/gtest.h>

#include <functional>

#include "app_scenes.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "png_shot.h"
#include "sixsided/editor/level_maker_scene.h"
#include "sixsided/editor/make_level_controller.h"
#include "slidingball/editor/level_editor_controller.h"
#include "slidingball/editor/level_editor_scene.h"

namespace {

// Presses the form's load button a frame after the scene has started, as the designer would.
class PressLoad : public engine::Component {
public:
    std::function<void()> press;
    int frames = 0;
    void Update() override {
        if (++frames == 2 && press) press();
    }
};

class EditorShot : public shots::ShotTest {
protected:
    shots::Shot draw(int scene, std::function<void()> press, const std::string& name) {
        engine::LogCapture logs;
        engine::World world;
        registerAppScenes(world);
        auto build = world.scenes().find(scene)->build;
        world.scenes().add(scene, "EditorShot", [build, press](engine::World& w) {
            build(w);
            w.createObject("PressLoad")->addComponent<PressLoad>()->press = press;
        });
        EXPECT_EQ(engine::runWindowed(world, window(720, 1280, 8), scene), 0);
        keep(name);
        EXPECT_FALSE(logs.contains("using a placeholder"));
        return shots::readShot(shot());
    }
};

TEST_F(EditorShot, TheLevelMakerWithAShippedLevel) {
    const shots::Shot s = draw(HivoPuzzle::kLevelMakerScene, [] { HivoPuzzle::MakeLevelController::instance->OnLoadClick(); },
                               "level_maker.png");
    EXPECT_EQ(s.width, 720);
    EXPECT_GT(s.distinctColours, 30);
    EXPECT_GT(s.coveredFraction, 0.3);
    EXPECT_EQ(s.magenta, 0);
}

TEST_F(EditorShot, TheSlidingTileEditorWithAShippedLevel) {
    const shots::Shot s = draw(RilvoBall::kLevelEditorScene, [] { RilvoBall::LevelEditorController::instance->OnLoadClick(); },
                               "level_editor.png");
    EXPECT_EQ(s.width, 720);
    EXPECT_GT(s.distinctColours, 30);
    EXPECT_GT(s.coveredFraction, 0.3);
    EXPECT_EQ(s.magenta, 0);
}

}  // namespace
