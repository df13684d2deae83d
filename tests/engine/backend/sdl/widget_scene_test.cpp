// A busy scene of every kind of widget (sliced panels, a grid of tiles, hexagons, a radial fill, wrapped text,
// a scroll view, tweens and a world sprite above the canvas), played headless and rendered through the real
// SDL software renderer on the dummy video driver at several window shapes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/regular_polygon.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "sdl_test_env.h"
#include "png_shot.h"

using namespace engine;

namespace {

namespace palette {
const Color ink = Color::hex("#fdfbf6");
const Color muted = Color::hex("#b7bdd6");
const Color night = Color::hex("#1e2230");
const Color violet = Color::hex("#7b5cd6");
const Color blue = Color::hex("#4f8ff7");
const Color green = Color::hex("#4cc38a");
const Color yellow = Color::hex("#ffc83d");
const Color red = Color::hex("#ef5b5b");
const Color row = Color::hex("#3a4260");
}  // namespace palette

// The Play button fills the ring a step, with a click and a little pop.
class WidgetSceneProgress : public Component {
public:
    // Looks everything up by path below its own object, so the component has to sit on the canvas
    // root with the Content tree built under it. The click handler is attached here, so taps
    // before Start do not move the ring.
    void Start() override {
        GameObject* root = gameObject();
        fill_ = root->find("Content/Progress/Fill")->getComponent<Image>();
        label_ = root->find("Content/Progress/Percent")->getComponent<Text>();
        ring_ = root->find("Content/Progress");
        if (auto* b = root->find("Content/Play")->getComponent<Button>()) listen(b->onClick, [this] { step(); });
    }

    void step() {
        if (!fill_ || !label_ || !ring_) return;
        // Adds 7, stops at 100, and goes back to 0 on the click after that. From 72 the values run
        // 79, 86, 93, 100, 0, 7; later 98 + 7 = 105 is cut to 100, so a full ring is shown before
        // each restart.
        percent_ = percent_ >= 100 ? 0 : percent_ + 7 > 100 ? 100 : percent_ + 7;
        fill_->setFillAmount(float(percent_) / 100.f);
        label_->setText(std::to_string(percent_) + "%");
        if (auto* source = getComponent<AudioSource>()) source->playOneShot(AudioClip::named("ui_click"));
        // Two tweens on the same object make the pop. The second waits 0.12 s, the length of the
        // first, so the ring grows to 1.12 and then settles back to 1, taking 0.37 s in all.
        scaleTo(ring_, TweenArgs().set("scale", Vector3{1.12f, 1.12f, 1}).set("time", 0.12f).set("easetype", "easeOutQuad"));
        scaleTo(ring_, TweenArgs().set("scale", Vector3{1, 1, 1}).set("time", 0.25f).set("delay", 0.12f)
                           .set("easetype", "easeOutBack"));
    }

private:
    Ref<Image> fill_;
    Ref<Text> label_;
    Ref<GameObject> ring_;
    // Has to match the 0.72 fill amount and the "72%" label set in buildWidgetScene. Start does
    // not write this value to the widgets, so a mismatch would show as a jump on the first click.
    int percent_ = 72;
};

// Starts the looping motion once the scene exists, and keeps the world sprite on its place in the layout.
class WidgetSceneMotion : public Component {
public:
    // Copies the place after the frame's updates, so the sprite follows any change in layout or
    // window shape. It sets position and scale but leaves rotation alone, which belongs to the
    // rotateTo tween begun in Start. The spinner is not under the canvas, so it is looked up
    // through the world.
    void LateUpdate() override {
        GameObject* spinner = world().find("Spinner");
        GameObject* anchor = gameObject()->find("Content/Title/SpinnerPlace");
        if (!spinner || !anchor) return;
        // The sprite is 64 px at 100 px per unit; match the 64-unit place on the canvas.
        Vector3 p = anchor->transform()->position();
        // The sprite is 0.64 world units wide at scale 1, and the place is 64 canvas units times
        // its world scale. With a world scale of 0.01 the place is 0.64 wide and s is 1. Using x
        // for both axes relies on the canvas scaling evenly.
        float s = anchor->transform()->lossyScale().x * 100;
        spinner->transform()->setPosition({p.x, p.y, 0});
        spinner->transform()->setLocalScale({s, s, 1});
    }

    // Each motion starts only if its object is found, so a scene without one of them still runs
    // the others.
    void Start() override {
        GameObject* root = gameObject();
        if (GameObject* dot = root->find("Content/Board/Dot")) {
            Vector3 p = dot->transform()->position();
            // The board's world size follows the camera; go round inside its top half.
            float u = 0.9f;
            // Points are offsets from where the dot starts, in world units rather than canvas
            // units. With u at 0.9 the first is 1.08 right and 0.72 down, and the last is 4.14
            // right at the starting height.
            std::vector<Vector3> path = {p + Vector3{1.2f * u, -0.8f * u, 0}, p + Vector3{2.4f * u, 0, 0},
                                         p + Vector3{3.6f * u, -0.8f * u, 0}, p + Vector3{4.6f * u, 0, 0}};
            moveTo(dot, TweenArgs().set("path", path).set("time", 2.4f).set("easetype", "easeInOutSine")
                            .set("looptype", "pingPong"));
        }
        if (GameObject* star = root->find("Content/Title/Star"))
            scaleTo(star, TweenArgs().set("scale", Vector3{1.25f, 1.25f, 1}).set("time", 0.8f)
                              .set("easetype", "easeInOutQuad").set("looptype", "pingPong"));
        // The name comes from the grid loop in buildWidgetScene. Entry 14 of the pattern is -1, so
        // the cell that fades shows the empty-cell picture.
        if (GameObject* tile = root->find("Content/Board/Grid/Cell14"))
            alphaTo(tile, TweenArgs().set("alpha", 0.15f).set("time", 1.1f).set("easetype", "easeInOutSine")
                              .set("looptype", "pingPong"));
        // A full 360 degrees ends at the angle it began with, and linear easing keeps the speed
        // constant, so the loop restarts without a visible jump.
        if (GameObject* spinner = world().find("Spinner"))
            rotateTo(spinner, TweenArgs().set("z", 360.f).set("time", 6.f).set("easetype", "linear")
                                  .set("looptype", "loop"));
    }
};

// Builds one cell from three stacked hexagons, relying on later siblings drawing over earlier
// ones. The shadow is the full cell moved 6 units down, so just its lower edge shows. At 76 x 88
// the cell is close to the proportions of a regular pointy-topped hexagon, and the insets keep the
// shine near them too: 52 x 60.
void hexagon(GameObject* row, int i, Color c) {
    auto cell = ui::node(row, "Hex" + std::to_string(i)).size(76, 88);
    ui::node(cell, "Shadow").stretch().pos(0, -6).hexagon(Color(0, 0, 0, 0.22f));
    ui::node(cell, "Face").stretch().hexagon(c);
    ui::node(cell, "Shine").stretch(12, 14, 12, 14).hexagon(Color::lerp(c, Color::white(), 0.18f));
}

// Object names here are a contract: the two components and the tests find widgets by path, so
// renaming or moving a node means changing those lookups as well.
void buildWidgetScene(World& world) {
    Camera* cam = ui::mainCamera(world, palette::night);
    auto canvas = ui::canvas(world, "WidgetCanvas", cam);
    // The whole 720 x 1280 layout stays visible in any window shape; the background fills the rest.
    canvas.get<CanvasScaler>()->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // These are added before Content exists. That works because they look up their children in
    // Start and LateUpdate, not on being added.
    canvas.add<WidgetSceneMotion>();
    canvas.add<WidgetSceneProgress>();
    canvas.add<AudioSource>();

    ui::node(canvas, "Background").stretch().image("demo/background").raycastTarget(false);
    // A fixed-size frame for the widgets. They anchor to its top or bottom edge rather than to the
    // canvas, so their spacing stays the same when the window shape changes.
    auto content = ui::node(canvas, "Content").size(720, 1280);

    auto title = ui::node(content, "Title").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -56).size(380, 110)
                     .text("Quartet", 96, palette::ink).font("OpenSans-Bold").bestFit(40, 96);
    ui::node(title, "Star").anchor({1, 0.5f}).pos(26, 6).size(64, 64).image("demo/star");
    // Has no picture of its own. It reserves the spot, mirroring the star on the other side, from
    // which WidgetSceneMotion reads the position and scale for the world sprite.
    ui::node(title, "SpinnerPlace").anchor({0, 0.5f}).pos(-26, 6).size(64, 64);
    ui::node(content, "Subtitle").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -168).size(640, 44)
        .text("Widgets, layout and motion, drawn by the engine", 26, palette::muted);

    // A board: a nine-sliced panel with a 6 x 6 grid of tiles.
    auto board = ui::node(content, "Board").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -228).size(540, 540)
                     .sliced("demo/panel");
    // Six 76-unit cells and five 6-unit gaps take 486 units, which fits the 488 left of the 540
    // panel after two 26-unit insets. Larger cells or gaps need a larger board.
    auto grid = ui::node(board, "Grid").stretch(26, 26, 26, 26).grid({76, 76}, {6, 6}, 6, TextAnchor::MiddleCenter);
    static constexpr std::array<const char*, 4> tiles = {"demo/tile_red", "demo/tile_blue", "demo/tile_yellow",
                                                         "demo/tile_green"};
    // Each entry is an index into tiles, or -1 for an empty cell; entry 7 is 1, so Cell7 is blue.
    // Each source line holds three rows of six.
    static constexpr int pattern[36] = {-1, -1, 0, 0, -1, -1, -1, 1, 1, 0, -1, 3, 2, 2, -1, -1, 3, 3,
                                        2,  -1, -1, 1, 1, -1, -1, 0, -1, 1, -1, -1, 0, 0, -1, -1, 2, 2};
    // The negative test comes before the cast, since -1 turned into size_t would index far outside
    // tiles.
    for (int i = 0; i < 36; ++i)
        ui::node(grid, "Cell" + std::to_string(i)).image(pattern[i] < 0 ? "demo/cell_empty" : tiles[size_t(pattern[i])]);
    // A child of the board, not of the grid, whose layout would otherwise position it as one more
    // cell and compete with the moveTo path.
    ui::node(board, "Dot").anchor({0, 1}).pos(64, -64).size(52, 52).image("demo/dot");

    // A row of pointy-topped hexagons, as the six-sided game draws its cells.
    auto row = ui::node(content, "Hexagons").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -792).size(640, 96)
                   .horizontal(6, {}, TextAnchor::MiddleCenter);
    const Color hexColors[] = {palette::violet, palette::blue, palette::green, palette::yellow,
                               palette::red,    palette::blue, palette::violet};
    // The count has to match the seven colours above. Seven 76-unit cells with six 6-unit gaps
    // take 568 of the row's 640 units.
    for (int i = 0; i < 7; ++i) hexagon(row, i, hexColors[i]);

    // A radial fill with its label, and a button that steps it.
    auto ring = ui::node(content, "Progress").anchor({0.5f, 0}).pos(-200, 272).size(170, 170);
    // The same ring picture at low opacity lies under Fill, so the part not yet filled stays
    // faintly visible.
    ui::node(ring, "Track").stretch().image("demo/ring", Color(1, 1, 1, 0.16f)).raycastTarget(false);
    auto fillRing = ui::node(ring, "Fill").stretch().image("demo/ring").raycastTarget(false);
    // The fill method, origin and amount apply to an image of type Filled, so the type is set
    // along with them.
    fillRing.image()->setType(Image::Type::Filled);
    fillRing.image()->setFillMethod(Image::FillMethod::Radial360);
    fillRing.image()->setFillOrigin(2);
    fillRing.image()->setFillAmount(0.72f);
    ui::node(ring, "Percent").stretch().text("72%", 40, palette::ink).font("OpenSans-Bold").raycastTarget(false);
    auto play = ui::button(content, "Play", "Play", "demo/button", 38, palette::ink).anchor({0.5f, 0})
                    .pos(-200, 104).size(230, 96);
    play->find("Text")->getComponent<Text>()->setFont("OpenSans-Bold");
    play->find("Text")->getComponent<RectTransform>()->setAnchoredPosition({0, 3});

    // A scroll view: a wrapped paragraph and a list, in a card.
    auto card = ui::node(content, "Card").anchor({0.5f, 0}).pos(130, 190).size(400, 330).sliced("demo/card");
    ui::node(card, "Heading").stretchX(1, 44, 28, 28).pivot({0.5f, 1}).pos(0, -20)
        .text("Rect layout", 30, palette::ink, TextAnchor::UpperLeft).font("OpenSans-Bold").raycastTarget(false);
    // The top inset of 70 leaves room for the heading, which ends 20 + 44 = 64 units down. The
    // visible area of the list is then 330 - 70 - 18 = 242 units high.
    auto scroll = ui::scrollView(card, "Scroll").stretch(16, 70, 16, 18);
    auto list = ui::scrollContent(scroll).vertical(10, {12, 12, 0, 12}, TextAnchor::UpperLeft);
    // The layout sets the children's width and height. Extra width is shared out, so rows span the
    // list, while heights stay at what each child prefers.
    list.get<VerticalLayoutGroup>()->setChildControlSize(true, true);
    list.get<VerticalLayoutGroup>()->setChildForceExpand(true, false);
    // Makes the list as tall as its children need. The six rows and the gaps between the seven
    // children come to 336 + 60 = 396 units before the paragraph is counted, more than the 242
    // visible, so there is something to scroll.
    list.get<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    ui::node(list, "Body")
        .text("Anchors, pivots and layout groups place every widget; text wraps to its rect and fits by size. "
              "Drag the list to scroll it.",
              22, palette::muted, TextAnchor::UpperLeft)
        .lineSpacing(1.05f).raycastTarget(false);
    for (int i = 1; i <= 6; ++i) {
        auto r = ui::node(list, "Level" + std::to_string(i)).preferred(-1, 56).fill(palette::row);
        ui::node(r, "Name").stretch(18, 0, 80, 0)
            .text("Level " + std::to_string(i), 24, palette::ink, TextAnchor::MiddleLeft).raycastTarget(false);
        // Levels 1 to 3 get a full star and 4 to 6 a faint one. The name's right inset of 80 keeps
        // its text clear of it.
        ui::node(r, "Star").anchor({1, 0.5f}).pos(-34, 0).size(36, 36)
            .image("demo/star", i <= 3 ? Color::white() : Color(1, 1, 1, 0.25f)).raycastTarget(false);
    }

    // A world-space sprite drawn through the camera above the canvas.
    GameObject* spinner = world.createObject("Spinner");
    // No position or scale is set here; WidgetSceneMotion finds the object by the name "Spinner"
    // and sets both in LateUpdate.
    auto* sr = spinner->addComponent<SpriteRenderer>();
    sr->setSprite("demo/star");
    sr->setSortingOrder(1);
}

using shots::Shot;
using shots::readShot;

TEST(WidgetScene, PlayStepsTheRingWithAClickAndTheListScrolls) {
    engine::TestHost host;
    host.registerScene(0, "Demo", [](engine::World& w) { buildWidgetScene(w); });
    host.loadScene(0);
    // Lets Start run first, so that the Play button has its click handler before the tap.
    host.step(2);
    auto* percent = host.find("WidgetCanvas/Content/Progress/Percent")->getComponent<engine::Text>();
    EXPECT_EQ(percent->text(), "72%");
    ASSERT_TRUE(host.tap("WidgetCanvas/Content/Play"));
    host.step();
    EXPECT_EQ(percent->text(), "79%");
    auto* audio = engine::recordedAudio(host.world());
    ASSERT_NE(audio, nullptr);
    // Exactly one sound shows that a single tap ran a single step.
    EXPECT_EQ(audio->playCount("ui_click"), 1);

    auto* scroll = host.find("WidgetCanvas/Content/Card/Scroll")->getComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Read before the drag, as the test compares direction rather than an exact value; the
    // distance scrolled depends on the height of the wrapped text.
    float before = scroll->verticalNormalizedPosition();
    engine::GameObject* view = host.find("WidgetCanvas/Content/Card/Scroll");
    ASSERT_TRUE(host.drag(view, host.screenPointOf(view) + engine::Vector2{0, 150}));
    host.advance(1);
    EXPECT_LT(scroll->verticalNormalizedPosition(), before);
}

class WidgetSceneShot : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        engine::testing::useDummyVideo();
        // Tries the video subsystem and closes it again, so a machine without it skips the test
        // instead of failing. This follows useDummyVideo because SDL reads the driver variable
        // when video starts.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The window size and process id keep the folders of different cases and of parallel test
        // processes apart.
        dir = std::filesystem::temp_directory_path() / ("quartet_widget_scene_" + std::to_string(GetParam().first) + "x" +
                                                        std::to_string(GetParam().second) + "_" +
                                                        std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::setDataFolderOverride(dir / "data");
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    }
    // GoogleTest runs this even after a skip in SetUp, when dir is still empty and no override has
    // been set.
    void TearDown() override {
        engine::resetDataFolderOverride();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_P(WidgetSceneShot, RendersTheWholeSceneAtTheWindowSize) {
    auto [w, h] = GetParam();
    engine::World world;
    world.scenes().add(0, "Demo", [](engine::World& wd) { buildWidgetScene(wd); });
    engine::SdlHostOptions o;
    o.window.width = w;
    o.window.height = h;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    // A fixed step and a set number of frames bring the tweens to the same point in every run,
    // whatever the machine's speed.
    o.fixedStep = true;
    o.maxFrames = 5;
    o.screenshotPath = (dir / "shot.png").string();
    // Stops the test on failure, since there may then be no screenshot to read.
    ASSERT_EQ(engine::runWindowed(world, o, 0), 0);
    Shot s = readShot(o.screenshotPath);
    EXPECT_EQ(s.width, w);
    EXPECT_EQ(s.height, h);
    // Panel, tiles, hexagons, text and the ring: a busy picture, not a cleared screen.
    EXPECT_GT(s.distinctColours, 200);
    EXPECT_GT(s.coveredFraction, 0.25);
}

// The first shape matches the 720 x 1280 layout, the second is wider and the third narrower. The
// layout is therefore limited by height at 1000 x 700 (700 / 1280, about 0.55) and by width at 500
// x 1100 (500 / 720, about 0.69).
INSTANTIATE_TEST_SUITE_P(WindowShapes, WidgetSceneShot,
                         ::testing::Values(std::pair{720, 1280}, std::pair{1000, 700}, std::pair{500, 1100}));

}  // namespace
