/*
 * Assembles the game-over window in code: a root node that carries GameOver, a dim layer, and a
 * fixed-size panel with labels and buttons. Register hands Build to the world's template registry,
 * and Build returns the finished root. GameOver is added before the buttons because windowButton
 * binds each click to it, and its two label references are set near the end, once those labels
 * exist. FitContent runs every frame on the panel and scales it against the root's current size,
 * so a resized window is followed without a rebuild.
 */
#include "blockpuzzle/game_over_screen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "blockpuzzle/game_over.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "sdk/i18n/localization.h"
#include "shell/window_transition.h"

namespace GameOverScreen {

namespace {

using engine::Color;
using engine::ui::Node;

const Color kInk = Color::hex("#ffffff");
const Color kMuted = Color(1, 1, 1, 0.62f);
const Color kGold = Color::hex("#f7d046");
const Color kDim = Color(0.06f, 0.07f, 0.12f, 0.82f);
// Build sizes the panel with these and FitContent divides by them, so both must go on using the
// same pair.
constexpr float kContentWidth = 600, kContentHeight = 800;

// Shrinks the panel to fit the window on short or narrow screens (landscape windows, split screens); never
// grows it.
class FitContent : public engine::Component {
public:
    // Build points this at the window's root. While it is null nothing is scaled.
    engine::Ref<engine::RectTransform> window;
    // Total for an axis, not per side: it is subtracted once from the width and once from the
    // height.
    float margin = 60;

    void LateUpdate() override {
        engine::RectTransform* area = window.get();
        if (!area) return;
        const engine::Vector2 room = area->size();
        // The tighter axis wins and 1 is the ceiling. In a 560 x 1000 window the width gives (560
        // - 60) / 600 = 0.83 and the height (1000 - 60) / 860 = 1.09, so the panel is drawn at
        // 0.83.
        float s = std::min({1.f, (room.x - margin) / kContentWidth, (room.y - margin) / (kContentHeight + 60)});
        // A window no larger than the margin would give a zero or negative scale, which collapses
        // or mirrors the panel; the last good scale is kept instead.
        if (s <= 0) return;
        if (transform()->localScale().x != s) transform()->setLocalScale({s, s, 1});
    }
};

// A button of the window: a sprite, an icon, maybe a label; a click runs handler on the window's GameOver.
Node windowButton(GameOver* owner, Node parent, std::string name, std::string_view sprite, std::string_view icon,
                  void (GameOver::*handler)()) {
    auto b = engine::ui::node(parent, std::move(name)).sliced(sprite);
    // The icon takes no raycasts, so a press on it reaches the button beneath.
    engine::ui::node(b, "Icon").size(64, 64).pos(0, 3).image(icon).preserveAspect().raycastTarget(false);
    auto* button = b.add<engine::Button>();
    // The click handler holds a Ref and checks it on each click, so a click after the GameOver is
    // gone does nothing.
    engine::Ref<GameOver> self(owner);
    owner->listen(button->onClick, [self, handler] {
        if (GameOver* g = self.get()) (g->*handler)();
    });
    return b;
}

}  // namespace

engine::GameObject* Build(engine::World&) {
    auto root = engine::ui::node(nullptr, "GameOver").stretch();
    // Made before Content, so the panel is drawn over it.
    auto back = engine::ui::node(root, "BackLay").stretch().fill(kDim);
    auto* over = root.add<GameOver>();

    auto content = engine::ui::node(root, "Content").size(kContentWidth, kContentHeight).pos(0, 10);
    content.add<FitContent>()->window = root.rect();
    engine::ui::node(content, "Frame").stretch().sliced("blockpuzzle/panel");

    auto ribbon = engine::ui::node(content, "Ribbon").anchor({0.5f, 1}).pos(0, -6).size(500, 116)
                      .sliced("blockpuzzle/ribbon").raycastTarget(false);
    // The insets leave 500 - 140 = 360 units for the title; bestFit shrinks a long translation
    // down to 28 instead of letting it wrap.
    engine::ui::node(ribbon, "Title").stretch(70, 6, 70, 26)
        .text(sdk::Localization::get("game_over_title"), 50, kInk).font("OpenSans-Bold").bestFit(28, 50)
        .noWrap().raycastTarget(false);

    engine::ui::node(content, "ScoreCaption").anchor({0.5f, 1}).pos(0, -150).size(480, 50)
        .text(sdk::Localization::get("game_over_score"), 34, kMuted).font("OpenSans-Bold").raycastTarget(false);
    auto score = engine::ui::node(content, "txtScore").anchor({0.5f, 1}).pos(0, -238).size(520, 140)
                     .text("0", 120, kInk).font("OpenSans-Bold").bestFit(48, 120).noWrap().raycastTarget(false);

    auto plate = engine::ui::node(content, "Best").anchor({0.5f, 1}).pos(0, -396).size(440, 124)
                     .sliced("blockpuzzle/score_plate").raycastTarget(false);
    engine::ui::node(plate, "Crown").anchor({0, 0.5f}).pos(70, 4).size(80, 64).image("blockpuzzle/crown")
        .raycastTarget(false);
    engine::ui::node(plate, "BestCaption").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(124, 24).size(280, 40)
        .text(sdk::Localization::get("game_over_best"), 28, kMuted, engine::TextAnchor::MiddleLeft)
        .font("OpenSans-Bold").raycastTarget(false);
    // With the pivot on the left edge, x is where the text starts: 124 + 290 = 414, which stays
    // inside the 440 wide plate however long the number gets.
    auto best = engine::ui::node(plate, "txtBestScore").anchor({0, 0.5f}).pivot({0, 0.5f}).pos(124, -18)
                    .size(290, 60).text("0", 50, kGold, engine::TextAnchor::MiddleLeft).font("OpenSans-Bold")
                    .bestFit(28, 50).noWrap().raycastTarget(false);

    auto retry = windowButton(over, content, "Retry", "blockpuzzle/button_green", "blockpuzzle/icon_retry",
                              &GameOver::OnRetryButtonPressed);
    retry.anchor({0.5f, 0}).pos(0, 250).size(400, 124);
    // The icon moves left of centre to make room for the label. The lookup depends on the child
    // name "Icon" given in windowButton, as does the one for the close button.
    retry->find("Icon")->getComponent<engine::RectTransform>()->setAnchoredPosition({-120, 4});
    engine::ui::node(retry, "Text").stretch(120, 0, 30, 10)
        .text(sdk::Localization::get("game_over_retry"), 44, kInk, engine::TextAnchor::MiddleLeft)
        .font("OpenSans-Bold").bestFit(26, 44).noWrap().raycastTarget(false);

    windowButton(over, content, "Home", "blockpuzzle/button_blue", "blockpuzzle/icon_home",
                 &GameOver::OnHomeButtonPressed)
        .anchor({0.5f, 0}).pos(-100, 108).size(120, 120);
    windowButton(over, content, "Share", "blockpuzzle/button_purple", "blockpuzzle/icon_share",
                 &GameOver::OnShareButtonPressed)
        .anchor({0.5f, 0}).pos(100, 108).size(120, 120);
    auto close = windowButton(over, content, "Close", "blockpuzzle/button_red", "blockpuzzle/icon_close",
                              &GameOver::OnCloseButtonPressed);
    close.anchor({1, 1}).pos(-18, -18).size(92, 92);
    // A smaller icon for the smaller button: 48 of 92 is about the same share as 64 of 120.
    close->find("Icon")->getComponent<engine::RectTransform>()->setSizeDelta({48, 48});

    over->txtScore = score.text();
    over->txtBestScore = best.text();

    auto* transition = root.add<WindowTransition>();
    transition->BackLay = back.image();
    transition->WindowContent = content.go();
    return root.go();
}

void Register(engine::World& world) { world.templates().add(kTemplate, Build); }

}  // namespace GameOverScreen
