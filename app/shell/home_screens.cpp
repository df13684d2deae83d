#include "shell/home_screens.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"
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

// The words of a card sit right of the badge; a name grows upwards from the line its progress or note hangs from,
// a little below the card's middle.
constexpr float kWordsX = 140, kWordsWidth = 156, kWordsLine = -7;
constexpr engine::Vector2 kNameBox{kWordsWidth, 76}, kProgressBox{kWordsWidth, 44}, kNoteBox{kWordsWidth, 64};
constexpr const char* kBold = "OpenSans-Bold";

// The names and notes of every card, sized together once the cards are built.
struct CardTexts {
    std::vector<engine::Text*> names, notes;
};

// One way to size a group of texts: whole sizes from maxSize down to minSize, at most `lines` lines each.
struct FitRule {
    float minSize, maxSize;
    int lines;
};

// Drawing rounds a size to whole window pixels, which on a small phone makes a text up to a twentieth wider and
// taller than measured in canvas units; a fitted text keeps that much room.
constexpr float kRoundingRoom = 1.05f;

// The text broken at its spaces into lines that fit the box at that size, joined by line breaks; when `strict`, empty
// if it needs more lines, more height or a cut inside a word.
std::string brokenToFit(engine::FontMetrics& fm, std::string_view font, const std::string& text, float size,
                        engine::Vector2 box, int lines, bool strict = true) {
    const engine::TextLayout l = engine::layoutText(fm, text, {font, size * kRoundingRoom, box.x, 1});
    if (strict && (int(l.lines.size()) > lines || l.height > box.y + 0.01f)) return {};
    std::string out;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const engine::TextLine& line = l.lines[i];
        if (strict && line.end < text.size() && text[line.end] != ' ') return {};
        if (i) out += '\n';
        out.append(text, line.begin, line.end - line.begin);
    }
    return out;
}

// Draws every text of the group at one size, the largest the first rule that fits them all allows, so that cards side
// by side read alike however long each name is. The breaks are written into the texts, so that rounding the size to
// whole pixels when drawing moves no break; nothing else wraps them. When no rule fits, the last rule's smallest size
// is used with the lines as the layout breaks them.
void fitAtOneSize(engine::World& world, const std::vector<engine::Text*>& texts, engine::Vector2 box,
                  std::initializer_list<FitRule> rules) {
    if (texts.empty()) return;
    engine::FontMetrics& fm = engine::UiSystem::of(world).fontMetrics();
    auto setAll = [&](float size, const std::vector<std::string>& shown) {
        for (size_t i = 0; i < texts.size(); ++i) {
            engine::Text* t = texts[i];
            t->setResizeTextForBestFit(false);
            t->setHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
            t->setVerticalOverflow(engine::Text::VerticalOverflow::Overflow);
            t->setFontSize(size);
            t->setText(shown[i]);
        }
    };
    std::vector<std::string> shown(texts.size());
    for (const FitRule& r : rules) {
        for (float size = r.maxSize; size >= r.minSize; size -= 1) {
            bool all = true;
            for (size_t i = 0; i < texts.size() && all; ++i) {
                shown[i] = brokenToFit(fm, texts[i]->font(), texts[i]->text(), size, box, r.lines);
                all = !shown[i].empty();
            }
            if (all) return setAll(size, shown);
        }
    }
    const FitRule& last = rules.end()[-1];
    engine::logWarning("Home: a card text does not fit its card at " + std::to_string(int(last.minSize)));
    for (size_t i = 0; i < texts.size(); ++i)
        shown[i] = brokenToFit(fm, texts[i]->font(), texts[i]->text(), last.minSize, box, last.lines, false);
    setAll(last.minSize, shown);
}

engine::Text* cardName(ui::Node card, const Mode& m, engine::Color c) {
    return label(card, "Name", tr(m.term), 32, c, TextAnchor::LowerLeft)
        .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(kWordsX, kWordsLine + kNameBox.y / 2).size(kNameBox.x, kNameBox.y)
        .font(kBold).text();
}

// A play card: the game's badge, its name and its progress label.
ui::Node playCard(engine::GameObject* menu, CardTexts& texts, const Mode& m, float x, float y,
                  engine::Ref<engine::Text>& progress) {
    auto card = ui::node(menu, m.name).pos(x, y).size(kCardWidth, kCardHeight).sliced("home/card");
    card.get<engine::Button>();
    ui::node(card, "Icon").anchor({0, 0.5f}).pos(78, 4).size(104, 104).image(m.icon).raycastTarget(false);
    texts.names.push_back(cardName(card, m, HomePalette::ink));
    auto text = label(card, "Progress", "0/0", 28, HomePalette::gold, TextAnchor::UpperLeft)
                    .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(kWordsX, kWordsLine - kProgressBox.y / 2)
                    .size(kProgressBox.x, kProgressBox.y).font(kBold).bestFit(20, 28).noWrap();
    progress = text.text();
    return card;
}

// The locked twin: the same card greyed, with a padlock and a short note.
void lockedCard(engine::GameObject* menu, CardTexts& texts, const Mode& m, float x, float y, const char* noteTerm) {
    auto card = ui::node(menu, std::string(m.name) + "-lock").pos(x, y).size(kCardWidth, kCardHeight)
                    .sliced("home/card_locked");
    ui::node(card, "Icon").anchor({0, 0.5f}).pos(78, 4).size(104, 104)
        .image(m.icon, engine::Color(1, 1, 1, 0.28f)).raycastTarget(false);
    ui::node(card, "Lock").anchor({0, 0.5f}).pos(78, 4).size(44, 52).image("home/lock").raycastTarget(false);
    texts.names.push_back(cardName(card, m, HomePalette::faint));
    texts.notes.push_back(label(card, "Note", tr(noteTerm), 22, HomePalette::faint, TextAnchor::UpperLeft)
                              .anchor({0, 0.5f}).pivot({0, 0.5f}).pos(kWordsX, kWordsLine - kNoteBox.y / 2)
                              .size(kNoteBox.x, kNoteBox.y).text());
    // A window made during a frame draws once before it starts; it then looks as it does for most players.
    card.active(false);
}

// Names on one line while they all fit one at a readable size, else on up to two (the box keeps two lines clear of
// the card's top); notes likewise a little smaller.
void fitCardTexts(engine::World& world, const CardTexts& texts) {
    fitAtOneSize(world, texts.names, kNameBox, {{26, 32, 1}, {22, 32, 2}});
    fitAtOneSize(world, texts.notes, kNoteBox, {{20, 22, 1}, {19, 22, 2}});
}

ui::Node heading(engine::GameObject* menu, const char* term, float y) {
    return label(menu, "Heading", tr(term), 30, HomePalette::muted, TextAnchor::MiddleLeft)
        .pos(0, y).size(650, 44).font(kBold);
}

ui::Node pill(engine::GameObject* row, const char* name, const char* term, const char* sprite) {
    auto b = ui::node(row, name).size(212, 88).sliced(sprite);
    b.get<engine::Button>();
    label(b, "Text", tr(term), 32, HomePalette::ink).stretch(14, 0, 14, 8).font(kBold).bestFit(16, 30).noWrap();
    return b;
}

}  // namespace

engine::GameObject* buildMainScreenWindow(engine::World& world) {
    auto root = ui::node(nullptr, "MainScreen").stretch();
    auto* screen = root.add<MainScreen>();
    ui::node(root, "Backdrop").stretch().fill(HomePalette::night);
    ui::node(root, "Glow").anchor({0.5f, 1}).pos(0, -250).size(1200, 1200).image("home/glow").raycastTarget(false);

    // Everything sits on the 720 x 1280 column around the centre, which the canvas keeps whole in any window
    // shape; the menus are children of the window itself, where the screen looks for them.
    auto title = ui::node(root, "Title").pos(0, 522).size(560, 130);
    ui::node(title, "Logo").anchor({0, 0.5f}).pos(60, 0).size(104, 104).image("home/logo").raycastTarget(false);
    label(title, "Text", tr("app_name"), 92, HomePalette::ink).stretch(130, 0, 0, 0).font(kBold)
        .bestFit(48, 92);

    const float column = kCardWidth / 2 + 8;
    auto endless = ui::node(root, "Menu-Endless").pos(0, 206).size(720, 420);
    heading(endless, "home_endless", 188);
    const Mode classic{"btn-play-classic", "home/icon_classic", "home_mode_classic"};
    const Mode plus{"btn-play-plus", "home/icon_plus", "home_mode_plus"};
    const Mode hivo{"btn-play-Hivo", "home/icon_hivo", "home_mode_hivo"};
    const Mode drobix{"btn-play-Drobix", "home/icon_drobix", "home_mode_drobix"};
    CardTexts cardTexts;
    onClick(playCard(endless, cardTexts, classic, -column, 62, screen->textProgressClassic), screen,
            &MainScreen::OnPlayClassicButtonPressed);
    onClick(playCard(endless, cardTexts, plus, column, 62, screen->textProgressPlus), screen,
            &MainScreen::OnPlayPlusButtonPressed);
    lockedCard(endless, cardTexts, plus, column, 62, "home_unlock_endless");
    onClick(playCard(endless, cardTexts, hivo, -column, -126, screen->textProgressHivo), screen,
            &MainScreen::OnPlayHivoButtonPressed);
    lockedCard(endless, cardTexts, hivo, -column, -126, "home_unlock_endless");
    onClick(playCard(endless, cardTexts, drobix, column, -126, screen->textProgressDrobix), screen,
            &MainScreen::OnPlayDrobixPressed);
    lockedCard(endless, cardTexts, drobix, column, -126, "home_unlock_endless");

    auto levels = ui::node(root, "Menu-Level").pos(0, -196).size(720, 300);
    heading(levels, "home_levels", 118);
    const Mode hivoLevel{"btn-play-HivoLevel", "home/icon_hivolevel", "home_mode_hivolevel"};
    const Mode rilvo{"btn-play-Rilvo", "home/icon_rilvo", "home_mode_rilvo"};
    onClick(playCard(levels, cardTexts, hivoLevel, -column, -8, screen->textProgressLevelHivo), screen,
            &MainScreen::OnPlayHivoLevelPressed);
    lockedCard(levels, cardTexts, hivoLevel, -column, -8, "home_locked");
    onClick(playCard(levels, cardTexts, rilvo, column, -8, screen->textProgressLevelRilvo), screen,
            &MainScreen::OnPlayRilvoBallPressed);
    lockedCard(levels, cardTexts, rilvo, column, -8, "home_locked");
    fitCardTexts(world, cardTexts);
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
