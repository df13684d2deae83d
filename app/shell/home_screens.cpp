#include "shell/home_screens.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "sdk/i18n/localization.h"
#include "shell/main_screen.h"

using engine::TextAnchor;
namespace ui = engine::ui;

namespace {

constexpr float kCardWidth = 320, kCardHeight = 172;

using Handler = void (MainScreen::*)();

std::string tr(const char* term) { return sdk::Localization::get(term); }

void onClick(ui::Node node, MainScreen* screen, Handler handler) {
    engine::Ref<MainScreen> target = screen;
    node.get<engine::Button>()->onClick.add([target, handler] {
        if (MainScreen* s = target.get()) (s->*handler)();
    });
}

ui::Node label(engine::GameObject* parent, std::string name, const std::string& text, float size, engine::Color c,
               TextAnchor align = TextAnchor::MiddleCenter) {
    return ui::node(parent, std::move(name)).text(text, size, c, align).raycastTarget(false);
}

struct Mode {
    const char* name;  // the button's object name
    const char* icon;
    const char* term;
};

// A play card: the game's badge, its name and its progress label.
ui::Node playCard(engine::GameObject* menu, const Mode& m, float x, float y, engine::Ref<engine::Text>& progress) {
    auto card = ui::node(menu, m.name).pos(x, y).size(kCardWidth, kCardHeight).sliced("home/card");
    card.get<engine::Button>();
    ui::node(card, "Icon").anchor({0, 0.5f}).pos(78, 4).size(104, 104).image(m.icon).raycastTarget(false);
    label(card, "Name", tr(m.term), 34, HomePalette::ink, TextAnchor::LowerLeft)
        .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(146, 24).size(150, 52).font("OpenSans-Bold").bestFit(18, 32).noWrap();
    auto text = label(card, "Progress", "0/0", 30, HomePalette::gold, TextAnchor::UpperLeft)
                    .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(146, -24).size(150, 44).font("OpenSans-Bold")
                    .bestFit(16, 28).noWrap();
    progress = text.text();
    return card;
}

// The locked twin: the same card greyed, with a padlock and a short note.
void lockedCard(engine::GameObject* menu, const Mode& m, float x, float y, const char* noteTerm) {
    auto card = ui::node(menu, std::string(m.name) + "-lock").pos(x, y).size(kCardWidth, kCardHeight)
                    .sliced("home/card_locked");
    ui::node(card, "Icon").anchor({0, 0.5f}).pos(78, 4).size(104, 104)
        .image(m.icon, engine::Color(1, 1, 1, 0.28f)).raycastTarget(false);
    ui::node(card, "Lock").anchor({0, 0.5f}).pos(78, 4).size(44, 52).image("home/lock").raycastTarget(false);
    label(card, "Name", tr(m.term), 34, HomePalette::faint, TextAnchor::LowerLeft)
        .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(146, 24).size(150, 52).font("OpenSans-Bold").bestFit(18, 32).noWrap();
    label(card, "Note", tr(noteTerm), 24, HomePalette::faint, TextAnchor::UpperLeft)
        .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(146, -24).size(150, 56).bestFit(14, 22).noWrap();
    // A window made during a frame draws once before it starts; it then looks as it does for most players.
    card.active(false);
}

ui::Node heading(engine::GameObject* menu, const char* term, float y) {
    return label(menu, "Heading", tr(term), 30, HomePalette::muted, TextAnchor::MiddleLeft)
        .pos(0, y).size(650, 44).font("OpenSans-Bold");
}

ui::Node pill(engine::GameObject* row, const char* name, const char* term, const char* sprite) {
    auto b = ui::node(row, name).size(212, 88).sliced(sprite);
    b.get<engine::Button>();
    label(b, "Text", tr(term), 32, HomePalette::ink).stretch(14, 0, 14, 8).font("OpenSans-Bold").bestFit(16, 30).noWrap();
    return b;
}

}  // namespace

engine::GameObject* buildMainScreenWindow(engine::World&) {
    auto root = ui::node(nullptr, "MainScreen").stretch();
    auto* screen = root.add<MainScreen>();
    ui::node(root, "Backdrop").stretch().fill(HomePalette::night);
    ui::node(root, "Glow").anchor({0.5f, 1}).pos(0, -250).size(1200, 1200).image("home/glow").raycastTarget(false);

    // Everything sits on the 720 x 1280 column around the centre, which the canvas keeps whole in any window
    // shape; the menus are children of the window itself, where the screen looks for them.
    auto title = ui::node(root, "Title").pos(0, 522).size(560, 130);
    ui::node(title, "Logo").anchor({0, 0.5f}).pos(60, 0).size(104, 104).image("home/logo").raycastTarget(false);
    label(title, "Text", tr("app_name"), 92, HomePalette::ink).stretch(130, 0, 0, 0).font("OpenSans-Bold")
        .bestFit(48, 92);

    const float column = kCardWidth / 2 + 8;
    auto endless = ui::node(root, "Menu-Endless").pos(0, 206).size(720, 420);
    heading(endless, "home_endless", 188);
    const Mode classic{"btn-play-classic", "home/icon_classic", "home_mode_classic"};
    const Mode plus{"btn-play-plus", "home/icon_plus", "home_mode_plus"};
    const Mode hivo{"btn-play-Hivo", "home/icon_hivo", "home_mode_hivo"};
    const Mode drobix{"btn-play-Drobix", "home/icon_drobix", "home_mode_drobix"};
    onClick(playCard(endless, classic, -column, 62, screen->textProgressClassic), screen,
            &MainScreen::OnPlayClassicButtonPressed);
    onClick(playCard(endless, plus, column, 62, screen->textProgressPlus), screen,
            &MainScreen::OnPlayPlusButtonPressed);
    lockedCard(endless, plus, column, 62, "home_unlock_endless");
    onClick(playCard(endless, hivo, -column, -126, screen->textProgressHivo), screen,
            &MainScreen::OnPlayHivoButtonPressed);
    lockedCard(endless, hivo, -column, -126, "home_unlock_endless");
    onClick(playCard(endless, drobix, column, -126, screen->textProgressDrobix), screen,
            &MainScreen::OnPlayDrobixPressed);
    lockedCard(endless, drobix, column, -126, "home_unlock_endless");

    auto levels = ui::node(root, "Menu-Level").pos(0, -196).size(720, 300);
    heading(levels, "home_levels", 118);
    const Mode hivoLevel{"btn-play-HivoLevel", "home/icon_hivolevel", "home_mode_hivolevel"};
    const Mode rilvo{"btn-play-Rilvo", "home/icon_rilvo", "home_mode_rilvo"};
    onClick(playCard(levels, hivoLevel, -column, -8, screen->textProgressLevelHivo), screen,
            &MainScreen::OnPlayHivoLevelPressed);
    lockedCard(levels, hivoLevel, -column, -8, "home_locked");
    onClick(playCard(levels, rilvo, column, -8, screen->textProgressLevelRilvo), screen,
            &MainScreen::OnPlayRilvoBallPressed);
    lockedCard(levels, rilvo, column, -8, "home_locked");
    auto hint = label(levels, "UnlockHint", tr("home_unlock_hint"), 26, HomePalette::muted)
                    .pos(0, -132).size(560, 76).bestFit(18, 26);
    screen->unlockLevelModeHint = hint.text();
    hint.active(false);

    // The lower band stays clear for the banner.
    auto buttons = ui::node(root, "Buttons").pos(0, -450).size(680, 100).horizontal(18, {}, TextAnchor::MiddleCenter);
    auto review = pill(buttons, "btn-review", "home_rate", "shell/button_active");
    onClick(review, screen, &MainScreen::OnReviewPressed);
    screen->btnReview = review.go();
    review.active(false);
    onClick(pill(buttons, "btn-more", "home_more", "shell/button_active"), screen, &MainScreen::OnMorePressed);
    onClick(pill(buttons, "btn-quit", "home_quit", "shell/button_inactive"), screen, &MainScreen::OnQuitPressed);
    return root.go();
}

void registerHomeScreens(engine::World& world) {
    world.templates().add("UIScreens/MainScreen", buildMainScreenWindow);
}
