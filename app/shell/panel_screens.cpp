/*
 * Builds the in-game settings menu and registers builders for two confirmation windows, all from
 * code. Their pill buttons come from one helper that ties a click to a member function of the
 * owning component. The menu is shown and hidden by the animator controller, whose clips address
 * "Content" and "Content/Card" by path, so the nodes buildGameSettingsPanel creates must keep
 * those names and that nesting.
 */
#include "shell/panel_screens.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "sdk/i18n/localization.h"
#include "services/music_button.h"
#include "services/sound_button.h"
#include "shell/button_kit.h"
#include "shell/dialog_templates.h"
#include "shell/quitconfirm_game.h"
#include "shell/quitconfirm_play.h"
#include "shell/settings.h"
#include "shell/window_transition.h"

namespace PanelScreens {

namespace {

using engine::ui::Node;
namespace palette = DialogTemplates::palette;

constexpr float kCardWidth = 560, kCardHeight = 700;
// The button centres come out at 70 + 140 = 210, 70 and 70 - 140 = -70. With a height of 104, 36
// units stay free between neighbours. The lowest button ends at -122 and the 100-unit switch row
// starts at -155, so a larger gap or height needs kSwitchesY moved too.
constexpr float kMenuButtonWidth = 400, kMenuButtonHeight = 104, kMenuButtonGap = 140;
// The three buttons stand this far above the card's middle, the sound and music switches below them.
constexpr float kMenuButtonsLift = 70, kSwitchesY = -205;
constexpr float kConfirmWidth = 600, kConfirmHeight = 470;
// The card drops in from this far above its place.
constexpr float kCardDrop = 140;
constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.22f;

// The lookup happens while the nodes are being built: labels receive the finished string, not the
// key.
std::string term(std::string_view key) { return sdk::Localization::get(key); }

// A pill button with an optional icon at its left and a label; a click calls handler on owner while it lives.
template <class C>
Node pillButton(C* owner, Node parent, std::string name, const std::string& label, std::string_view sprite,
                std::string_view icon, float x, float y, float width, float height, void (C::*handler)()) {
    auto b = engine::ui::node(parent, std::move(name)).pos(x, y).size(width, height).sliced(sprite);
    // With an icon, the label keeps the icon's width clear on both sides: it stays centred on the button and a
    // long word shrinks before it reaches the icon.
    float inset = 0;
    if (!icon.empty()) {
        constexpr float kIconX = 52, kIconSize = 52, kIconGap = 10;
        // The icon and the label take no raycasts, which leaves the pill's own image to receive
        // the tap.
        engine::ui::node(b, "Icon").anchor({0, 0.5f}).pos(kIconX, 3).size(kIconSize, kIconSize).image(icon)
            .raycastTarget(false);
        // The icon is centred on kIconX, so its right edge is at 52 + 26 = 78 and the inset
        // becomes 88. On a 400-unit menu button that leaves 224 units for the label.
        inset = kIconX + kIconSize / 2 + kIconGap;
    }
    engine::ui::node(b, "Text").stretch(inset, 0, inset, 6).text(label, 38, palette::ink)
        .font("OpenSans-Bold").bestFit(22, 38).noWrap().raycastTarget(false);
    auto* button = b.add<engine::Button>();
    // The listener holds a Ref instead of the raw pointer, so a click after the owner's
    // destruction finds null and does nothing.
    engine::Ref<C> self(owner);
    owner->listen(button->onClick, [self, handler] {
        if (C* c = self.get()) (c->*handler)();
    });
    return b;
}

// Searches depth first: a child is tested before its own descendants, and its whole subtree before
// the next sibling. The root itself is not tested, and the first match wins when a name occurs
// twice.
engine::GameObject* findBelow(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* c = root->child(i);
        if (c->name() == name) return c;
        if (engine::GameObject* found = findBelow(c, name)) return found;
    }
    return nullptr;
}

// A confirmation window: the dim back layer and a card that the window stack's transition slides and fades,
// an emblem, a title, a question, and the cancel and confirm buttons.
template <class C>
engine::GameObject* confirmWindow(std::string name, std::string_view emblem, std::string_view titleTerm,
                                  std::string_view messageTerm, std::string_view okTerm, std::string_view okSprite) {
    auto root = engine::ui::node(nullptr, std::move(name)).stretch();
    // Starts fully transparent; its image is handed to the WindowTransition below, along with the
    // card.
    auto back = engine::ui::node(root, "BackLay").stretch().fill(palette::dim.withAlpha(0));
    auto content = engine::ui::node(root, "Content").size(kConfirmWidth, kConfirmHeight);
    engine::ui::node(content, "Frame").stretch().sliced("shell/dialog_frame");
    engine::ui::node(content, "Emblem").anchor({0.5f, 1}).pos(0, 0).size(132, 132).image(emblem)
        .raycastTarget(false);
    engine::ui::node(content, "Title").stretchX(1, 64, 40, 40).pos(0, -110).text(term(titleTerm), 44, palette::ink)
        .font("OpenSans-Bold").bestFit(24, 44).raycastTarget(false);
    engine::ui::node(content, "Message").stretch(56, 160, 56, 150).text(term(messageTerm), 32, palette::muted)
        .bestFit(20, 32).lineSpacing(1.1f).raycastTarget(false);
    auto* transition = root.add<WindowTransition>();
    transition->BackLay = back.image();
    transition->WindowContent = content.go();
    // The window component has to exist before the buttons, because pillButton registers their
    // listeners on it.
    C* window = root.add<C>();
    // The two buttons are 240 wide and centred at -135 and 135, so they span -255 to -15 and 15 to
    // 255: 30 units apart and inside the 600-unit card.
    pillButton<C>(window, content, "btn-close", term("quit_cancel"), "shell/dialog_button_ok", {}, -135, -160, 240,
                  96, &C::OnCloseButtonPressed);
    pillButton<C>(window, content, "btn-ok", term(okTerm), okSprite, {}, 135, -160, 240, 96, &C::OnOkButtonPressed);
    return root.go();
}

}  // namespace

// Opening and closing run the card between the same two positions in opposite directions. On
// opening, the alpha reaches 1 at 0.3 * 0.7 = 0.21 seconds, so the card is fully opaque before it
// settles at 0.3. On closing, "Content" is deactivated at 0.22 seconds, the moment its alpha
// reaches 0; an earlier key there would cut the fade short.
engine::ControllerPtr settingsMenuController() {
    using engine::AnimClip;
    const engine::Vector3 shown{0, 0, 0}, raised{0, kCardDrop, 0};
    auto c = std::make_shared<engine::AnimatorController>("SettingsMenu");
    c->state("Closed", AnimClip("Closed").active("Content", {{0, false}}))
        .state("Open-Settings", AnimClip("Open-Settings", kOpenSeconds)
                                    .active("Content", {{0, true}})
                                    .alpha("Content", {{0, 0, engine::easeOutQuad}, {kOpenSeconds * 0.7f, 1}})
                                    .position("Content/Card", {{0, raised, engine::easeOutBack}, {kOpenSeconds, shown}})
                                    .scale("Content/Card", {{0, {0.92f, 0.92f, 1}, engine::easeOutBack},
                                                            {kOpenSeconds, {1, 1, 1}}}))
        .state("Close-Settings", AnimClip("Close-Settings", kCloseSeconds)
                                     .active("Content", {{0, true}, {kCloseSeconds, false}})
                                     .alpha("Content", {{0, 1, engine::easeInQuad}, {kCloseSeconds, 0}})
                                     .position("Content/Card", {{0, shown, engine::easeInCubic},
                                                                {kCloseSeconds, raised}}))
        .entry("Closed");
    // Each trigger has the same name as the state it leads to, so renaming a state means renaming
    // its trigger wherever it is fired.
    for (const char* s : {"Open-Settings", "Close-Settings", "Closed"}) c->onTrigger("", s, s);
    return c;
}

}  // namespace PanelScreens

// Each template's path ends in the window's kWindowName, which also becomes the name of its root
// node. The texts are looked up whenever a builder runs, not at registration.
void registerPanelScreens(engine::World& world) {
    using namespace PanelScreens;
    world.templates().add(std::string("UIScreens/") + QuitconfirmGame::kWindowName, [](engine::World&) {
        return confirmWindow<QuitconfirmGame>(QuitconfirmGame::kWindowName, "shell/icon_quit", "quit_title",
                                              "quit_message", "quit_ok", "shell/dialog_button_no");
    });
    world.templates().add(std::string("UIScreens/") + QuitconfirmPlay::kWindowName, [](engine::World&) {
        return confirmWindow<QuitconfirmPlay>(QuitconfirmPlay::kWindowName, "shell/icon_leave", "leave_title",
                                              "leave_message", "leave_ok", "shell/dialog_button_yes");
    });
}

Settings* buildGameSettingsPanel(engine::ui::Node parent) {
    using namespace PanelScreens;
    using engine::ui::node;
    // The animator and Settings go on this root, which stays active; only "Content" below it is
    // switched off. Deactivating the root instead would also stop the components that have to open
    // the menu again.
    auto root = node(parent, Settings::kWindowName).stretch();
    // One canvas group above both the dim and the card lets them fade together.
    auto content = node(root, "Content").stretch().canvasGroup(1);
    auto dim = node(content, "Dim").stretch().fill(palette::dim);
    auto card = node(content, "Card").size(kCardWidth, kCardHeight);
    // Unlike the header and the texts, the frame stays a raycast target, so a tap between the
    // buttons lands on the card and not on the dim behind it.
    node(card, "Frame").stretch().sliced("shell/dialog_frame");
    auto header = node(card, "Header").anchor({0.5f, 1}).pos(0, -2).size(400, 88).sliced("shell/dialog_header")
                      .raycastTarget(false);
    node(header, "Title").stretch(20, 0, 20, 8).text(term("menu_title"), 40, palette::ink).font("OpenSans-Bold")
        .bestFit(24, 40).raycastTarget(false);
    auto buttons = node(card, "SettingsPanel").stretch(0, 96, 0, 24);
    // The notice covers the same part of the card as the buttons and starts inactive, so the two
    // do not show on top of each other. Settings receives both objects.
    auto notice = node(card, "TextAdWillShow").stretch(48, 96, 48, 40).active(false);
    node(notice, "Text").stretch().text(term("menu_ad_notice"), 36, palette::ink).font("OpenSans-Bold")
        .bestFit(22, 36).lineSpacing(1.1f).raycastTarget(false);
    // Matches the controller's entry state, so the menu is already hidden before the animator has
    // run.
    content.active(false);

    root.add<engine::Animator>(settingsMenuController());
    auto* settings = root.add<Settings>();
    settings->SettingContent = content.go();
    settings->SettingsPanel = buttons.go();
    settings->TextAdWillShow = notice.go();
    settings->MenuOpenedSprite = &engine::Sprites::get(kMenuOpenedSprite);
    settings->MenuClosedSprite = &engine::Sprites::get(kMenuClosedSprite);

    // Resume has no handler of its own: it shares OnMenuButtonPressed with the dim and the
    // screen's menu button, so a change there affects all three.
    pillButton(settings, buttons, "btn-resume", term("menu_resume"), "shell/dialog_button_ok", "shell/icon_play", 0,
               kMenuButtonsLift + kMenuButtonGap, kMenuButtonWidth, kMenuButtonHeight, &Settings::OnMenuButtonPressed);
    pillButton(settings, buttons, "btn-restart", term("menu_restart"), "shell/button_active", "shell/icon_restart", 0,
               kMenuButtonsLift, kMenuButtonWidth, kMenuButtonHeight, &Settings::OnRestartButtonPressed);
    pillButton(settings, buttons, "btn-home", term("menu_home"), "shell/dialog_button_yes", "shell/icon_home", 0,
               kMenuButtonsLift - kMenuButtonGap, kMenuButtonWidth, kMenuButtonHeight, &Settings::OnHomeButtonPressed);

    // The home scene's sound and music switches: the sound button shows its state, the music switch sits by a note.
    auto switches = node(buttons, "Switches").pos(0, kSwitchesY).size(kMenuButtonWidth, 100);
    auto sound = node(switches, "btn-sound").pos(-110, 0).size(96, 96).image("shell/sound_on");
    sound.add<engine::Button>();
    auto* soundButton = sound.add<SoundButton>();
    soundButton->onSprite = "shell/sound_on";
    soundButton->offSprite = "shell/sound_off";
    node(switches, "MusicIcon").pos(30, 0).size(80, 80).image("shell/music_on").raycastTarget(false);
    ButtonKit::slidingSwitch<MusicButton>(switches.go(), "btn-music").pos(150, 0);

    // The dim covers the screen's menu button, so a tap there (or anywhere off the card) is that button's tap.
    engine::Ref<Settings> self(settings);
    auto* dimButton = dim.add<engine::Button>();
    // Without this, the dim could change its look over the whole screen when pressed.
    dimButton->setTransition(engine::Selectable::Transition::None);
    settings->listen(dimButton->onClick, [self] {
        if (Settings* s = self.get()) s->OnMenuButtonPressed();
    });

    engine::GameObject* menuButton = findBelow(parent.go(), kMenuButtonName);
    // The search runs over everything below parent, the menu just built included, so a match
    // inside root counts as no button. Because root is the last child, a button elsewhere on the
    // screen is found first.
    if (!menuButton || menuButton->isChildOf(root.go())) {
        engine::logWarning(std::string("buildGameSettingsPanel: no \"") + kMenuButtonName + "\" on \"" +
                           parent->name() + "\"; the menu opens only from code");
        // The menu is complete at this point; only the link to a screen button is left out.
        return settings;
    }
    // The image is optional: without one the button still opens the menu but has no picture to
    // show its state with.
    if (engine::Image* image = menuButton->getComponent<engine::Image>()) {
        settings->MenuButtonImage = image;
        image->setSprite(settings->MenuClosedSprite);
    }
    // The screen's node may carry only an image, so a Button is added when needed to have an
    // onClick to listen to.
    engine::Button* button = menuButton->getComponent<engine::Button>();
    if (!button) button = menuButton->addComponent<engine::Button>();
    settings->listen(button->onClick, [self] {
        if (Settings* s = self.get()) s->OnMenuButtonPressed();
    });
    return settings;
}
