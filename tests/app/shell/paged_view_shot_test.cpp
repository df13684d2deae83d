// The paged scroll view with a notice over it, drawn by the SDL software renderer on the dummy video driver at
// two window shapes. Set QUARTET_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "paged_view_fixture.h"
#include "png_shot.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/toast.h"

namespace {

// Turns to page 2 and shows a notice once the scene runs.
class Tour : public engine::Component {
public:
    engine::Ref<SnapScrollRect> snap;
    int frames = 0;
    void Update() override {
        if (++frames == 2 && snap) {
            snap->SetPage(0);
            snap->MoveToPage(1);
            if (Toast::instance) Toast::instance->ShowMessage("Harbour unlocked!", 5);
        }
    }
};

class PagedViewShot : public shots::ShotTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PagedViewShot, DrawsThePagesTheDotsAndANotice) {
    auto [width, height] = GetParam();
    engine::LogCapture logs;
    engine::World world;
    Toast::Register(world);
    world.scenes().add(0, "Pages", [](engine::World& w) {
        buildSceneAudio(w, SoundBank::kHomeMusic);
        engine::Camera* cam = engine::ui::mainCamera(w, engine::Color::hex("#1d2340"));
        SnapScrollRect* snap = paged_view::build(w, cam);
        w.instantiate(Toast::kTemplate);
        w.createObject("Tour")->addComponent<Tour>()->snap = snap;
    });
    ASSERT_EQ(engine::runWindowed(world, window(width, height, 150), 0), 0);
    keep("paged_view_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    shots::Shot s = shots::readShot(shot(), 2);
    EXPECT_EQ(s.width, width);
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PagedViewShot,
                         ::testing::Values(std::pair{450, 800}, std::pair{1000, 700}));

}  // namespace
