/*
 * Tests the screenshot tool at three levels: the file names and cut-out frame in a scene without a
 * window, the pure rules for dates, stems, folders and cut-outs, and real captures through SDL. A
 * file name is put together from a stem, the camera, the date and the resolution, so the name
 * tests fix the wall clock and the asset root, both of which are process-wide and restored
 * afterwards. The capture test runs a short hidden-window session and reads the written PNG files
 * back. Its helper component triggers the captures from inside the running frames.
 */
#include "services/screenshot_creator.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_builder.h"
#include "png_shot.h"

namespace {

namespace fs = std::filesystem;
using screenshot_rules::Cutout;

// 2024-03-05 07:08:09 local, in the wall clock's form.
constexpr double kMarch5 = 1709622489.0;

class ScreenshotNames : public ::testing::Test {
protected:
    // render is bound to host's world, which is why host is declared before it.
    ScreenshotNames() : render(host.world(), {1080, 1920, 96, {}}) {
        engine::Clock::setWallClock([] { return kMarch5; });
        oldRoot = engine::assets::root();
        engine::assets::setRoot("/opt/puzzles/data");
        // The scene's builder fills in tool, so the pointer is null until loadScene below has run.
        host.registerScene(0, "Shots", [this](engine::World& w) {
            engine::ui::mainCamera(w, engine::Color::black());
            tool = w.createObject("Tool")->addComponent<ScreenshotCreator>();
        });
        host.loadScene(0);
    }
    ~ScreenshotNames() override {
        engine::Clock::resetWallClock();
        engine::assets::setRoot(oldRoot);
    }
    engine::TestHost host;
    engine::NullRenderBinding render;
    fs::path oldRoot;
    ScreenshotCreator* tool = nullptr;
};

TEST_F(ScreenshotNames, FollowTheOptions) {
    struct Case {
        const char* what;
        std::function<void(ScreenshotCreator&)> set;
        int index;
        const char* expected;
    };
    // The stem puzzles is the folder above data in the asset root set by the fixture; a custom
    // name replaces it. A case with no camera still gives a full name, with CameraName and dashes
    // as fillers.
    const Case cases[] = {
        {"every part", [](ScreenshotCreator&) {}, 0, "puzzles_Main Camera_2024-03-05-07-08-09_1080x1920.png"},
        {"custom name", [](ScreenshotCreator& t) { t.customName = "shop"; }, 0,
         "shop_Main Camera_2024-03-05-07-08-09_1080x1920.png"},
        {"index outside the list", [](ScreenshotCreator&) {}, 3, "puzzles_CameraName_2024-03-05-07-08-09_1080x1920.png"},
        {"no camera at all", [](ScreenshotCreator& t) { t.list.front().cam = {}; }, 0,
         "puzzles_CameraName_2024-03-05-07-08-09_-x-.png"},
        {"render scale", [](ScreenshotCreator& t) {
             // The resolution part follows the output and not the screen: 1080 x 1.5 = 1620 and
             // 1920 x 1.5 = 2880.
             t.captureMethod = ScreenshotCreator::CaptureMethod::RenderTexture;
             t.renderSizeMultiplier = 1.5f;
         }, 0, "puzzles_Main Camera_2024-03-05-07-08-09_1620x2880.png"},
        {"capture scale and jpg", [](ScreenshotCreator& t) {
             // This method scales by the other multiplier: 1080 x 2 = 2160 and 1920 x 2 = 3840.
             t.captureSizeMultiplier = 2;
             t.fileType = ScreenshotCreator::FileType::JPG;
         }, 0, "puzzles_Main Camera_2024-03-05-07-08-09_2160x3840.jpg"},
        {"name only", [](ScreenshotCreator& t) { t.includeCamName = t.includeDate = t.includeResolution = false; }, 0,
         "puzzles.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One tool serves all the cases, so each pass puts its options back first. This unattached
        // tool only supplies default values. A new option used by a case must be added to the
        // resets, or it leaks into the cases after it.
        ScreenshotCreator fresh;
        tool->customName = fresh.customName;
        tool->includeCamName = tool->includeDate = tool->includeResolution = true;
        tool->captureMethod = fresh.captureMethod;
        tool->renderSizeMultiplier = 1;
        tool->captureSizeMultiplier = 1;
        tool->fileType = fresh.fileType;
        tool->list = {CameraObject{engine::Camera::main()->gameObject()}};
        // The remembered camera is cleared along with the list, so the case without a camera can't
        // pick up one from an earlier pass.
        tool->lastCam = {};
        c.set(*tool);
        EXPECT_EQ(tool->getFileName(c.index), c.expected);
    }
    tool->getFileName(3);
    EXPECT_EQ(tool->lastCamID, 0);
}

TEST_F(ScreenshotNames, TheCutoutFrameShowsForASecondAfterAChange) {
    host.step();
    // Kept as an object of its own, since lastFrame() moves on with each step and this frame is
    // compared with later ones.
    const engine::DrawList plain = render.lastFrame();
    tool->captureMethod = ScreenshotCreator::CaptureMethod::Cutout;
    tool->cutoutPosition = {540, 960};
    tool->cutoutSize = {300, 200};
    host.step(2);
    EXPECT_FALSE(render.lastFrame() == plain);
    // 1.2 s is past the one second for which the frame stays up, so the picture must be back to
    // the plain one.
    host.advance(1.2f);
    EXPECT_TRUE(render.lastFrame() == plain);
    // Only the cut-out method shows it.
    tool->captureMethod = ScreenshotCreator::CaptureMethod::CaptureScreenshot;
    // The size changes again on purpose: under the cut-out method that would bring the frame back.
    tool->cutoutSize = {320, 200};
    host.step(2);
    EXPECT_TRUE(render.lastFrame() == plain);
}

TEST(ScreenshotRules, DatesStemsAndFolders) {
    // The fraction is cut off and not rounded, so 9.75 seconds still gives 09.
    EXPECT_EQ(screenshot_rules::FormatDate(kMarch5 + 0.75), "2024-03-05-07-08-09");
    // The wall clock's value is already local time, so zero comes out as midnight with no time
    // zone shift.
    EXPECT_EQ(screenshot_rules::FormatDate(0), "1970-01-01-00-00-00");
    EXPECT_EQ(screenshot_rules::PathStem("/opt/puzzles/data"), "puzzles");
    EXPECT_EQ(screenshot_rules::PathStem("data"), "quartet");      // too short: a fixed stem, never out of range
    EXPECT_EQ(screenshot_rules::PathStem("/data"), "quartet");

    engine::TestHost host;
    ScreenshotCreator* tool = host.world().createObject("Tool")->addComponent<ScreenshotCreator>();
    EXPECT_EQ(tool->getSaveDirectory(), engine::dataFolder().string() + "/Screenshots/");
    tool->applicationPath = false;
    tool->customDirectory = "shots";
    EXPECT_EQ(tool->getSaveDirectory(), fs::current_path().string() + "/shots/");
    // Deleting the last entry leaves one new empty entry.
    tool->list = {CameraObject{}};
    tool->list.front().hotkey = HotkeyType::K;
    tool->Delete(0);
    ASSERT_EQ(tool->list.size(), 1u);
    EXPECT_EQ(tool->list.front().hotkey, HotkeyType::Hotkey);
}

TEST(ScreenshotRules, CutoutsAreResetAndClamped) {
    struct Case {
        engine::Vector2 screen;
        Cutout before;
        Cutout after;
    };
    const Case cases[] = {
        {{1080, 1920}, {{540, 960}, {4, 300}}, {{540, 960}, {1080, 1920}}},
        // On a small screen the reset size is wider than the screen: the centre takes the low bound.
        {{480, 800}, {{240, 400}, {4, 4}}, {{250, 400}, {480, 500}}},
        {{1080, 1920}, {{0, 0}, {300, 300}}, {{150, 150}, {300, 300}}},
        {{1080, 1920}, {{2000, 1900}, {200, 100}}, {{980, 1870}, {200, 100}}},
    };
    // A single side that is too small resets both: in the first case the width of 4 also turns the
    // height of 300 into 1920. The centre is then held half a size away from the edges, so in the
    // last case x goes from 2000 to 1080 - 100 = 980 and y from 1900 to 1920 - 50 = 1870.
    for (const Case& c : cases) {
        // Sizes are validated first because the bounds for the centre depend on them.
        Cutout got = screenshot_rules::ClampCutout(screenshot_rules::ValidateSizes(c.before, c.screen), c.screen);
        EXPECT_EQ(got.position, c.after.position);
        EXPECT_EQ(got.size, c.after.size);
    }
}

// Takes the tool's capture a frame after the scene starts, as a hotkey would.
class PressAfterStart : public engine::Component {
public:
    int frames = 0;
    void Update() override {
        // The two captures use different settings on one tool, so they are taken in separate
        // updates: the whole screen in the second, the cut-out in the third. This component must
        // sit on the same object as the tool.
        if (++frames == 2) gameObject()->getComponent<ScreenshotCreator>()->CaptureScreenshots(0, false);
        if (frames == 3) {
            auto* t = gameObject()->getComponent<ScreenshotCreator>();
            t->captureMethod = ScreenshotCreator::CaptureMethod::Cutout;
            t->customName = "cut";
            t->cutoutPosition = {100, 200};
            t->cutoutSize = {120, 80};
            t->CaptureCutout(0);
        }
    }
};

TEST(ScreenshotCapture, WritesPngsOfTheRightSize) {
    // SDL reads the variable when its video starts, so it has to be set before the first init.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const fs::path dir = fs::temp_directory_path() / ("quartet_screenshot_tool_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Set before the scene runs, so the tool's default Screenshots folder lands in the temporary
    // directory.
    engine::setDataFolderOverride(dir / "data");
    engine::LogCapture logs;
    engine::World world;
    world.scenes().add(0, "Shots", [](engine::World& w) {
        engine::ui::mainCamera(w, engine::Color::hex("#335577"));
        engine::GameObject* go = w.createObject("Tool");
        ScreenshotCreator* tool = go->addComponent<ScreenshotCreator>();
        tool->customName = "shot";
        tool->includeDate = false;
        tool->captureSizeMultiplier = 2;
        go->addComponent<PressAfterStart>();
    });
    engine::SdlHostOptions o;
    o.window.width = 200;
    o.window.height = 320;
    o.window.hidden = true;
    o.fixedStep = true;
    // Six frames leave room for the captures in updates two and three, and then end the run by
    // themselves.
    o.maxFrames = 6;
    EXPECT_EQ(engine::runWindowed(world, o, 0), 0);
    // The window is 200 by 320 and the capture multiplier is 2, which gives 400 by 640 in both the
    // name and the image.
    const shots::Shot whole = shots::readShot(dir / "data/Screenshots/shot_Main Camera_400x640.png");
    EXPECT_EQ(whole.width, 400);
    EXPECT_EQ(whole.height, 640);
    // The name of a cut-out still carries the full capture's 400x640; only the image itself has
    // the size of the cut-out.
    const shots::Shot cut = shots::readShot(dir / "data/Screenshots/cut_Main Camera_400x640.png");
    EXPECT_EQ(cut.width, 120);
    EXPECT_EQ(cut.height, 80);
    EXPECT_TRUE(logs.contains("Screenshot saved to: " + (dir / "data/Screenshots/shot_Main Camera_400x640.png").string()));
    // The logged position is the cut-out's top left corner, while its centre is given with y
    // upwards: x is 100 - 60 = 40 and y is 320 - 200 - 40 = 80.
    EXPECT_TRUE(logs.contains("[ScreenshotCreator] Cutout Screenshot (120x80 at 40,80) saved to: "));
    engine::resetDataFolderOverride();
    fs::remove_all(dir);
}

}  // namespace
