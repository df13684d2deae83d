// The paged scroll view: the page rules as tables, then the view played with drags, flicks, taps, keys and
// arrow buttons through the null backend.
#include "shell/snap_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "paged_view_fixture.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_templates.h"
#include "shell/list_layout.h"
#include "shell/prefs_cipher.h"
#include "shell/scroll_view_content.h"

namespace {

const std::vector<float> kFive = {0, 0.25f, 0.5f, 0.75f, 1};

TEST(PageRules, FlickTargets) {
    struct Row {
        float p;
        int f, from, page;
    };
    const Row rows[] = {
        {0.54f, +1, 2, 2},  // still within a fifth of a page of where it began
        {0.60f, +1, 2, 3},  // the first page beyond p toward later pages
        {0.95f, +1, 2, 4},  // pages 3 and 4 are walked
        {0.40f, -1, 2, 1},  {0.46f, -1, 2, 2}, {1.00f, +1, 2, 4}, {1.10f, +1, 4, 4},
        {-0.1f, -1, 0, 0},  {0.30f, +1, 0, 2},  // two pages in one flick
    };
    for (const Row& r : rows) EXPECT_EQ(FlickTargetPage(kFive, r.from, r.p, r.f), r.page) << r.p << " " << r.f;
    EXPECT_EQ(FlickTargetPage({0}, 0, 0.3f, +1), 0) << "one page keeps page 0";
    EXPECT_EQ(FlickTargetPage({}, 0, 0.3f, -1), 0);
}

TEST(PageRules, NearestPageTakesTheFirstOfEquallyNearOnes) {
    EXPECT_EQ(NearestPage(kFive, 0.62f), 2);
    EXPECT_EQ(NearestPage(kFive, 0.625f), 2);
    EXPECT_EQ(NearestPage(kFive, 0.63f), 3);
    EXPECT_EQ(NearestPage(kFive, -0.2f), 0);
    EXPECT_EQ(NearestPage(kFive, 1.3f), 4);
    EXPECT_EQ(NearestPage({}, 0.5f), 0);
}

TEST(PageRules, TapToPage) {
    EXPECT_EQ(ScrollViewContent::PageAt(250, 1000, 4), 1);
    EXPECT_EQ(ScrollViewContent::PageAt(999, 1000, 4), 3);
    EXPECT_EQ(ScrollViewContent::PageAt(0, 1000, 4), 0);
    EXPECT_EQ(ScrollViewContent::PageAt(500, 0, 4), 0);
    EXPECT_EQ(ScrollViewContent::PageAt(500, 1000, 0), 0);
}

class PagedViewTest : public ::testing::Test {
protected:
    PagedViewTest() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        DialogTemplates::Register(host.world());
        host.registerScene(0, "Pages", [this](engine::World& w) {
            buildSceneAudio(w, SoundBank::kHomeMusic);
            auto* dialogs = w.createObject("Dialogs")->addComponent<DialogController>();
            dialogs->baseDialogs.assign(16, "");
            dialogs->baseDialogs[size_t(DialogType::Ok)] = "Ok";
            snap = paged_view::build(w, engine::ui::mainCamera(w, engine::Color::hex("#1d2340")));
            snap->onPageChanged.add([this](int page) { reported.push_back(page); });
        });
        host.loadScene(0);
        snap->SetPage(0);
        host.step();
        reported.clear();
    }
    ~PagedViewTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    float position() { return snap->scrollRect->horizontalNormalizedPosition(); }
    std::string label() { return snap->tabName->text(); }
    int activeIndicator() {
        int found = -1;
        for (int i = 0; i < int(snap->indicators.size()); ++i)
            if (snap->indicators[size_t(i)]->activeSelf()) found = found == -1 ? i : -2;
        return found;
    }
    float pageScale(int i) {
        return snap->scrollRect->content()->gameObject()->child(i)->transform()->localScale().x;
    }
    engine::Vector2 centre() { return host.screenPointOf(host.find("Canvas/Pages")); }
    // Drags the pages left by dx screen pixels (right for a negative dx) over `moves` frames.
    void dragBy(float dx, int moves) { host.drag(centre(), centre() - engine::Vector2(dx, 0), moves); }
    void settle() { host.advance(2); }
    int clicks() {
        int n = 0;
        for (const auto& e : engine::recordedAudio(host.world())->events()) n += e.kind == engine::AudioEvent::Kind::Play;
        return n;
    }

    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    engine::Ref<SnapScrollRect> snap;
    std::vector<int> reported;

private:
    std::filesystem::path oldRoot_;
};

struct DragCase {
    const char* name;
    int pages;
    int start;
    float dx;   // screen pixels the finger moves left
    int moves;  // frames the drag lasts
    int page;   // where the view comes to rest
};

class PagedViewDrags : public PagedViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PagedViewDrags, ComeToRestOnAPage) {
    const DragCase& c = GetParam();
    if (c.pages != paged_view::kPages) snap->InitPoints(c.pages);
    snap->SetPage(c.start);
    host.step();
    dragBy(c.dx, c.moves);
    settle();
    EXPECT_EQ(snap->index, c.page);
    EXPECT_FALSE(snap->lerping);
    EXPECT_NEAR(position(), snap->points[size_t(c.page)], 1e-4f);
    EXPECT_EQ(label(), "Page " + std::to_string(c.page + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PagedViewDrags,
    ::testing::Values(DragCase{"SlowShortStays", 5, 0, 200, 30, 0}, DragCase{"SlowPastHalfTurns", 5, 0, 400, 30, 1},
                      DragCase{"SlowBackTurnsBack", 5, 2, -400, 30, 1},
                      DragCase{"SlowLongCrossesTwo", 5, 0, 1000, 40, 2},
                      DragCase{"FlickShortTurns", 5, 0, 120, 4, 1}, DragCase{"FlickBackTurnsBack", 5, 3, -120, 4, 2},
                      DragCase{"FlickPastTheEndStays", 5, 4, 160, 4, 4},
                      DragCase{"FlickBeforeTheStartStays", 5, 0, -160, 4, 0},
                      DragCase{"OnePageSlow", 1, 0, 400, 30, 0}, DragCase{"OnePageFlick", 1, 0, 160, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PagedViewTest, SetPageJumpsAndMoveToPageGlidesBothReportingAtOnce) {
    snap->SetPage(2);
    EXPECT_FALSE(snap->lerping);
    EXPECT_NEAR(position(), 0.5f, 1e-4f);
    EXPECT_EQ(label(), "Page 3");
    EXPECT_EQ(activeIndicator(), 2);
    EXPECT_FLOAT_EQ(pageScale(2), 1);
    EXPECT_FLOAT_EQ(pageScale(1), 0.86f);

    snap->MoveToPage(4);
    EXPECT_TRUE(snap->lerping);
    EXPECT_EQ(label(), "Page 5") << "reported as the glide starts";
    EXPECT_EQ(activeIndicator(), 4);
    // Each frame covers elasticity x speed x dt of what is left.
    const float before = position();
    host.step();
    const float fraction = 0.6f * 10 * engine::TestHost::kStep;
    EXPECT_NEAR(position(), before + (1 - before) * fraction, 1e-4f);
    settle();
    EXPECT_FALSE(snap->lerping);
    EXPECT_FLOAT_EQ(position(), 1);
    EXPECT_FLOAT_EQ(pageScale(4), 1) << "the enlargement is tweened in";
    EXPECT_FLOAT_EQ(pageScale(2), 0.86f);
    EXPECT_EQ(reported, (std::vector<int>{2, 4}));
}

TEST_F(PagedViewTest, PagesAreClampedAndTheLastPageStillClicksAndReports) {
    snap->MoveToPage(-3);
    EXPECT_EQ(snap->index, 0);
    snap->MoveToPage(99);
    EXPECT_EQ(snap->index, 4);
    settle();
    const int before = clicks();
    ASSERT_TRUE(host.tap("Canvas/Next"));
    EXPECT_EQ(snap->index, 4);
    EXPECT_EQ(clicks() - before, 1);
    EXPECT_EQ(reported, (std::vector<int>{0, 4, 4}));
    ASSERT_TRUE(host.tap("Canvas/Previous"));
    EXPECT_EQ(snap->index, 3);
}

TEST_F(PagedViewTest, ArrowKeysTurnPages) {
    host.pressKey(engine::Key::Right);
    host.pressKey(engine::Key::Right);
    EXPECT_EQ(snap->index, 2);
    host.pressKey(engine::Key::Left);
    EXPECT_EQ(snap->index, 1);
    snap->arrowKeys = false;
    host.pressKey(engine::Key::Right);
    EXPECT_EQ(snap->index, 1);
    snap->arrowKeys = true;
    ASSERT_TRUE(DialogController::instance->ShowOkDialog("Note", "Over the pages", {}, DialogShow::STACK));
    host.pressKey(engine::Key::Right);
    host.feed(engine::PlatformEvent::wheel({0, -1}));
    host.step();
    EXPECT_EQ(snap->index, 1) << "not behind a dialog";
}

TEST_F(PagedViewTest, TheWheelTurnsOnePageAStepBurstOrNot) {
    host.feed(engine::PlatformEvent::wheel({0, -1}));  // toward the user: on
    host.step();
    EXPECT_EQ(snap->index, 1);
    host.feed(engine::PlatformEvent::wheel({0, -1}));
    host.feed(engine::PlatformEvent::wheel({0, -2}));
    host.step();
    EXPECT_EQ(snap->index, 2) << "one page a frame however many steps came";
    host.feed(engine::PlatformEvent::wheel({0, 3}));
    host.step();
    EXPECT_EQ(snap->index, 1);
    host.feed(engine::PlatformEvent::wheel({1, 0}));  // a sideways wheel
    host.step();
    EXPECT_EQ(snap->index, 2);
    settle();
    EXPECT_NEAR(position(), 0.5f, 1e-4f);
}

TEST_F(PagedViewTest, ATapOnTheContentGoesToThePageUnderTheFinger) {
    snap->SetPage(2);
    settle();
    // Just left of the view's centre lies page 2; a quarter page into the view's right edge is page 3 when the
    // view has been pulled a little toward it.
    ASSERT_TRUE(host.tap("Canvas/Pages/Viewport/Content/Page2/Card"));
    EXPECT_EQ(snap->index, 2);
    snap->scrollRect->setHorizontalNormalizedPosition(0.6f);
    host.tap(centre() + engine::Vector2(200, 0));
    EXPECT_EQ(snap->index, 3);
}

TEST_F(PagedViewTest, ContentWithoutItsPagedViewLogsOnceAndIgnoresTaps) {
    auto* tap = host.find("Canvas/Pages/Viewport/Content")->getComponent<ScrollViewContent>();
    tap->snapScroll = nullptr;
    ASSERT_TRUE(host.tap("Canvas/Pages/Viewport/Content/Page0/Card"));
    ASSERT_TRUE(host.tap("Canvas/Pages/Viewport/Content/Page0/Card"));
    EXPECT_EQ(host.logs().count("no paged scroll view to move"), 1);
    EXPECT_EQ(snap->index, 0);
}

TEST_F(PagedViewTest, ADragTakesOverFromAGlide) {
    snap->MoveToPage(3);
    host.step(3);
    host.pointerDown(centre());
    host.pointerMove(centre() - engine::Vector2(30, 0));
    host.pointerMove(centre() - engine::Vector2(60, 0));
    EXPECT_FALSE(snap->lerping);
    host.pointerUp(centre() - engine::Vector2(60, 0));
}

TEST_F(PagedViewTest, AResizedWindowKeepsThePageAndSnapsAsBefore) {
    snap->SetPage(3);
    host.step();
    render.setScreen({1000, 1400, 320, {}});
    host.step(3);
    EXPECT_NEAR(position(), 0.75f, 1e-3f);
    dragBy(60, 30);
    settle();
    EXPECT_EQ(snap->index, 3);
    EXPECT_NEAR(position(), 0.75f, 1e-4f);
}

TEST_F(PagedViewTest, NoPagesMeansNothingMoves) {
    snap->points.clear();
    snap->screens = 0;
    snap->InitPoints(0);
    EXPECT_TRUE(host.logs().contains("0 pages; at least 1 needed"));
    snap->SetPage(2);
    snap->MoveToPage(2);
    dragBy(300, 4);
    settle();
    EXPECT_TRUE(reported.empty());
}

// A vertical view counts its pages from the bottom (normalized 0); a flick reads the vertical velocity.
TEST(VerticalPages, AFlickGoesTheWayTheFingerWent) {
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    engine::Ref<SnapScrollRect> snap;
    host.registerScene(0, "Pages", [&](engine::World& w) {
        auto canvas = engine::ui::canvas(w, "Canvas", engine::ui::mainCamera(w, engine::Color::hex("#1d2340")));
        auto view = engine::ui::scrollView(canvas, "Pages", engine::ui::ScrollAxis::Vertical).size(500, 600);
        view.get<engine::ScrollRect>()->setElasticity(0.6f);
        auto content = engine::ui::scrollContent(view).size(0, 1800);
        for (int i = 0; i < 3; ++i)
            engine::ui::node(content, "Page" + std::to_string(i)).anchors({0, 1}, {1, 1}).pivot({0.5f, 1})
                .pos(0, -600.f * i).size(-40, 560).fill(engine::Color::hex("#3f4868"));
        snap = view.add<SnapScrollRect>();
        snap->InitPoints(3);
    });
    host.loadScene(0);
    snap->SetPage(2);  // the top
    host.step();
    const engine::Vector2 centre = host.screenPointOf(host.find("Canvas/Pages"));
    host.drag(centre, centre + engine::Vector2(0, 150), 4);  // the finger flicks up: the content moves up
    host.advance(2);
    EXPECT_EQ(snap->index, 1) << "toward the bottom page, not back to the top";
    host.drag(centre, centre - engine::Vector2(0, 150), 4);
    host.advance(2);
    EXPECT_EQ(snap->index, 2);
}

// ---- ListLayout ----

class LayoutHost : public engine::Component {};

class ListLayoutTest : public ::testing::Test {
protected:
    ListLayoutTest() {
        host.registerScene(0, "List", [this](engine::World& w) {
            auto canvas = engine::ui::canvas(w, "Canvas");
            content = engine::ui::node(canvas, "Content").anchor({0, 1}).pivot({0, 1}).size(10, 10).rect();
            for (int i = 0; i < 3; ++i) engine::ui::node(content->gameObject(), "Item" + std::to_string(i)).size(80, 80);
            host_ = w.createObject("Host")->addComponent<LayoutHost>();
        });
        host.loadScene(0);
    }
    float x(int i) { return content->gameObject()->child(i)->transform()->localPosition().x; }
    float y(int i) { return content->gameObject()->child(i)->transform()->localPosition().y; }

    engine::TestHost host;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Component> host_;
};

TEST_F(ListLayoutTest, HorizontalWithEndMarginsAndClosingRanks) {
    ListLayout list(host_.get());
    list.SetDirection(LayoutDirection::Horizontal).SetStep(100).PadEnds().SetContent(content.get());
    list.Relayout();
    EXPECT_FLOAT_EQ(content->rect().width, 400);
    EXPECT_FLOAT_EQ(x(0), 90);
    EXPECT_FLOAT_EQ(x(1), 190);
    EXPECT_FLOAT_EQ(x(2), 290);
    list.HideItems({1, 7, -1});
    EXPECT_FLOAT_EQ(content->rect().width, 300);
    EXPECT_FLOAT_EQ(x(0), 90);
    EXPECT_FLOAT_EQ(x(2), 190);
}

TEST_F(ListLayoutTest, VerticalFromTheTopAndHidingAfterADelay) {
    ListLayout list(host_.get());
    list.SetStep(100).SetContent(content.get());
    list.Relayout();
    EXPECT_FLOAT_EQ(content->rect().height, 300);
    EXPECT_FLOAT_EQ(y(0), -40);
    EXPECT_FLOAT_EQ(y(1), -140);
    EXPECT_FLOAT_EQ(y(2), -240);
    list.HideItemsAfter(0.5f, {0});
    host.advance(0.4f);
    EXPECT_TRUE(content->gameObject()->child(0)->activeSelf());
    host.advance(0.2f);
    EXPECT_FALSE(content->gameObject()->child(0)->activeSelf());
    EXPECT_FLOAT_EQ(y(1), -40);
    EXPECT_FLOAT_EQ(content->rect().height, 200);
}

}  // namespace
