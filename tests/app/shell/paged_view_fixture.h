/*
 * Builds a five-page scroll view with its label, dots and arrows, and returns the snap component
 * that drives them. The view and its cards come first, then the components are wired to each
 * other, and InitPoints runs once the parts are attached. The caller supplies the world and the
 * camera and can turn pages through the returned pointer.
 */
#pragma once
// A paged scroll view as a screen would set it up: five cards side by side in a horizontal view, page dots,
// a "Page N" label, arrow buttons, tap-to-page on the content and the current card enlarged.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "shell/dialog_templates.h"
#include "shell/scroll_view_content.h"
#include "shell/snap_scroll_rect.h"

namespace paged_view {

// Raising this needs new entries in accents and names as well: the arrays would still compile, but
// the added names would be null pointers.
inline constexpr int kPages = 5;
inline constexpr float kPageWidth = 560, kViewHeight = 620;

inline SnapScrollRect* build(engine::World& w, engine::Camera* camera) {
    using engine::ui::node;
    const engine::Color accents[kPages] = {engine::Color::hex("#4f8ff7"), engine::Color::hex("#4cc38a"),
                                           engine::Color::hex("#f6a93b"), engine::Color::hex("#ef5b5b"),
                                           engine::Color::hex("#9b7cf0")};
    const char* names[kPages] = {"Meadow", "Harbour", "Canyon", "Volcano", "Nebula"};
    auto canvas = engine::ui::canvas(w, "Canvas", camera);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    node(canvas, "Backdrop").stretch().fill(engine::Color::hex("#1d2340"));
    auto tab = node(canvas, "PageName").anchor({0.5f, 0.5f}).pos(0, 430).size(500, 80)
                   .text("", 48, DialogTemplates::palette::ink).font("OpenSans-Bold").raycastTarget(false);
    auto view = engine::ui::scrollView(canvas, "Pages", engine::ui::ScrollAxis::Horizontal, engine::Color(0, 0, 0, 0))
                    .size(kPageWidth, kViewHeight).pos(0, 20);
    auto* scroll = view.get<engine::ScrollRect>();
    scroll->setElasticity(0.6f);
    auto content = engine::ui::scrollContent(view);
    content.size(kPageWidth * kPages, 0);
    for (int i = 0; i < kPages; ++i) {
        // Each page is placed by its centre, measured from the content's left edge: page 0 sits at
        // 280 and page 4 at 2520, which fills the 2800 wide content exactly.
        auto page = node(content, "Page" + std::to_string(i)).anchors({0, 0}, {0, 1}).pivot({0.5f, 0.5f})
                        .pos(kPageWidth * (i + 0.5f), 0).size(kPageWidth, 0);
        auto card = node(page, "Card").stretch(40, 40, 40, 40).sliced("shell/page_card");
        node(card, "Badge").anchor({0.5f, 0.5f}).pos(0, 70).size(220, 220).image("shell/page_dot_on", accents[i])
            .raycastTarget(false);
        node(card, "Number").anchor({0.5f, 0.5f}).pos(0, 74).size(220, 200)
            .text(std::to_string(i + 1), 120, DialogTemplates::palette::ink).font("OpenSans-Bold").raycastTarget(false);
        node(card, "Name").anchor({0.5f, 0.5f}).pos(0, -130).size(400, 70)
            .text(names[i], 44, DialogTemplates::palette::muted).raycastTarget(false);
    }
    auto* tap = content.add<ScrollViewContent>();
    tap->numItems = kPages;
    auto* snap = view.add<SnapScrollRect>();
    tap->snapScroll = snap;
    snap->tabName = tab.text();
    snap->tabNamePrefix = "Page ";
    snap->scaleItem.enabled = true;
    snap->scaleItem.scaleNormal = 0.86f;
    snap->scaleItem.scaleTo = 1;
    // The row is 5 * 48 = 240 wide. Dot centres run from 24 to 216, so both ends keep the same
    // margin and the 28 wide dots stand 20 apart.
    auto dots = node(canvas, "Dots").anchor({0.5f, 0.5f}).pos(0, -340).size(kPages * 48.f, 40);
    for (int i = 0; i < kPages; ++i) {
        auto dot = node(dots, "Dot" + std::to_string(i)).anchor({0, 0.5f}).pos(24 + 48.f * i, 0).size(28, 28)
                       .image("shell/page_dot").raycastTarget(false);
        // The lit picture is a child of the plain dot, and indicators gets that child. They are
        // added in page order, so indicator i belongs to page i.
        snap->indicators.emplace_back(node(dot, "On").stretch(-4, -4, -4, -4).image("shell/page_dot_on")
                                          .raycastTarget(false).go());
    }
    auto arrow = [&](const char* name, float x, float angle, const char* method) {
        auto b = node(canvas, name).anchor({0.5f, 0.5f}).pos(x, -340).size(100, 100).image("shell/arrow_button")
                     .rotation(angle);
        // The click handler outlives this function, so it holds a Ref, tested before each call,
        // and its own copy of the method name. The method is found by that string at run time:
        // renaming PreviousPage or NextPage must be followed here by hand, as the compiler won't
        // notice.
        engine::Ref<SnapScrollRect> target(snap);
        b.add<engine::Button>()->onClick.add([target, m = std::string(method)] {
            if (target) target->callMethod(m);
        });
    };
    arrow("Previous", -230, 180, "PreviousPage");
    arrow("Next", 230, 0, "NextPage");
    // Stays after the wiring above, so that the label, the scale settings and the five indicators
    // are already set when the points are made.
    snap->InitPoints(kPages);
    return snap;
}

}  // namespace paged_view
