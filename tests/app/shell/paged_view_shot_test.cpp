// The paged scroll view with a notice over it, drawn by the SDL software renderer on the dummy video driver at
// two window shapes. Set QUARTET_SHOT_DIR to keep the pictures.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "paged_view_fixture.h"
#include "png_shot.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/toast.h"

namespace {

namespace fs = std::filesystem;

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

class PagedViewShot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        auto [w, h] = GetParam();
        dir = fs::temp_directory_path() /
              ("quartet_pages_shot_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    }
    void TearDown() override {
        engine::assets::setRoot(oldRoot_);
        engine::resetDataFolderOverride();
        fs::remove_all(dir);
    }
    fs::path dir;

private:
    fs::path oldRoot_;
};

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
    engine::SdlHostOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 150;
    o.screenshotPath = (dir / "shot.png").string();
    ASSERT_EQ(engine::runWindowed(world, o, 0), 0);
    if (const char* keep = std::getenv("QUARTET_SHOT_DIR"))
        fs::copy_file(o.screenshotPath,
                      fs::path(keep) / ("paged_view_" + std::to_string(width) + "x" + std::to_string(height) + ".png"),
                      fs::copy_options::overwrite_existing);
    shots::Shot s = shots::readShot(o.screenshotPath, 2);
    EXPECT_EQ(s.width, width);
    EXPECT_GT(s.distinctColours, 60);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PagedViewShot,
                         ::testing::Values(std::pair{450, 800}, std::pair{1000, 700}));

}  // namespace
