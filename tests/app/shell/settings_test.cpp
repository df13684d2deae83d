/*
 * Drives the in-game settings menu through taps and stepped frames, then checks the window stack,
 * the ads and the saved game. The PanelTest cases use a scripted ad network and small test
 * screens; the two SettingsInTheApp cases load the real scenes. A test usually opens a game
 * screen, opens its menu, taps a button and advances time past the animation or ad notice. The
 * window stack, the game mode and the stored time of the last ad carry over between loop rounds,
 * so the loops reset what they depend on.
 */
#include <string>

#include "app_scenes.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "panel_fixture.h"
#include "sdk/i18n/localization.h"
#include "shell/prefs_cipher.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/storage/assets.h"

namespace {

using panel_test::Names;
using panel_test::PanelTest;
using sdk::AdFormat;

// A null object counts as not shown, so EXPECT_FALSE(shows(x)) passes for a missing object too. An
// inactive parent also makes it false.
bool shows(engine::GameObject* go) { return go && go->activeInHierarchy(); }

TEST_F(PanelTest, TheMenuButtonOpensAndClosesTheMenuThroughTheWindowStack) {
    start();
    engine::GameObject* game = openGame();
    Settings* m = menu();
    ASSERT_NE(m, nullptr);
    auto* menuImage = host.find("UICanvas/GamePlay/TopBar/btn-menu")->getComponent<engine::Image>();
    EXPECT_EQ(menuImage->sprite(), m->MenuClosedSprite) << "the screen's button shows the closed menu";
    EXPECT_FALSE(shows(m->SettingContent.get()));

    openMenu();
    EXPECT_TRUE(m->isMenuOpen);
    EXPECT_EQ(stack(), (Names{"GamePlay", "Settings-Screen-GamePlay"}));
    EXPECT_EQ(menuImage->sprite(), m->MenuOpenedSprite);
    EXPECT_TRUE(shows(m->SettingsPanel.get()));
    EXPECT_FALSE(shows(m->TextAdWillShow.get()));
    EXPECT_EQ(m->getComponent<engine::Animator>()->currentStateName(), "Open-Settings");

    // The dim lies over the screen's button: the same tap closes the menu.
    ASSERT_TRUE(host.tap("UICanvas/GamePlay/TopBar/btn-menu"));
    // The window leaves the stack on closing, but the content is hidden only after the closing
    // animation has had time to run.
    host.advance(0.6f);
    EXPECT_FALSE(m->isMenuOpen);
    EXPECT_EQ(stack(), Names{"GamePlay"});
    EXPECT_EQ(menuImage->sprite(), m->MenuClosedSprite);
    EXPECT_FALSE(shows(m->SettingContent.get())) << "closed, it no longer covers the game";
    EXPECT_TRUE(m->gameObject()->activeInHierarchy()) << "the menu stays on the game screen";
    // Closing hides the menu but does not destroy it: it remains a child of the game screen, ready
    // to be opened again.
    EXPECT_EQ(game->find(Settings::kWindowName), m->gameObject());

    // Resume on the card closes it as well, and it opens again.
    openMenu();
    ASSERT_TRUE(tapMenuButton("btn-resume"));
    host.advance(0.6f);
    EXPECT_FALSE(m->isMenuOpen);
    EXPECT_EQ(stack(), Names{"GamePlay"});
}

// In every shipped language each labelled menu button's label stays on one line, clear of its icon and centred on the
// button: a long word shrinks instead of wrapping or running into the icon.
TEST_F(PanelTest, MenuLabelsKeepToOneLineClearOfTheirIconsAndCentred) {
    start();
    // Corner 0 is the lower left and corner 2 the upper right, so [0].x is the left edge and [2].x
    // the right edge.
    auto corners = [](engine::GameObject* go) { return go->getComponent<engine::RectTransform>()->getWorldCorners(); };
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        sdk::Localization::setLanguage(language);
        openGame();  // replaces the screen of the language before
        openMenu();
        engine::GameObject* panel = menu()->SettingsPanel.get();
        ASSERT_NE(panel, nullptr);
        int withIcon = 0;
        for (int i = 0; i < panel->childCount(); ++i) {
            engine::GameObject* button = panel->child(i);
            engine::GameObject* icon = button->find("Icon");
            engine::GameObject* label = button->find("Text");
            if (!label) continue;  // the sound and music switches carry no label
            const auto b = corners(button), t = corners(label);
            // The midpoint of the left and right edges has to match between label and button, so a
            // label pushed aside by its icon fails.
            EXPECT_NEAR((t[0].x + t[2].x) / 2, (b[0].x + b[2].x) / 2, 0.01f) << button->name() << " off centre";
            if (icon) {
                ++withIcon;
                EXPECT_LE(corners(icon)[2].x, t[0].x) << button->name() << "'s label runs into its icon";
            }
            // Unwrapped at the size it is drawn at, the text still fits the label's width.
            auto* text = label->getComponent<engine::Text>();
            // The drawn size has to be read before best fit is turned off, since best fit is what
            // may have shrunk it. Fixing the font at that size makes preferredWidth tell how wide
            // the text is on one line.
            const float drawn = text->drawnFontSize();
            text->setResizeTextForBestFit(false);
            text->setFontSize(drawn);
            EXPECT_LE(text->preferredWidth(), label->getComponent<engine::RectTransform>()->rect().width)
                << button->name() << " wraps \"" << text->text() << "\"";
        }
        // Without this the icon check could pass simply because no icon was found.
        EXPECT_GT(withIcon, 0) << "the menu's buttons carry icons";
        ASSERT_TRUE(tapMenuButton("btn-resume"));
        host.advance(0.8f);
    }
    // The language is global state, so it is put back for the tests that follow.
    sdk::Localization::reset();
}

TEST_F(PanelTest, MenuTapsWithinSevenTenthsOfASecondAreIgnored) {
    start();
    openGame();
    Settings* m = menu();
    ASSERT_TRUE(host.tap("UICanvas/GamePlay/TopBar/btn-menu"));
    ASSERT_TRUE(m->isMenuOpen);
    host.advance(0.4f);
    m->OnMenuButtonPressed();  // as a second tap that got through to the handler
    host.tap("UICanvas/GamePlay/TopBar/btn-menu");
    // Both attempts come 0.4 s after the opening tap, inside the 0.7 s, so the menu must neither
    // close nor open a second window.
    EXPECT_TRUE(m->isMenuOpen);
    EXPECT_EQ(stack(), (Names{"GamePlay", "Settings-Screen-GamePlay"}));
    // 0.4 + 0.35 = 0.75 s since the opening tap, just past the limit. The ignored taps must not
    // restart the wait, or this tap would come 0.35 s after them and be ignored as well.
    host.advance(0.35f);
    ASSERT_TRUE(host.tap("UICanvas/GamePlay/TopBar/btn-menu"));
    EXPECT_FALSE(m->isMenuOpen);
    EXPECT_EQ(stack(), Names{"GamePlay"});
}

// One game mode with the screen it is played on. The name is the suffix used in analytics events
// and preference keys, such as "AdClick_GoHome_plus" or "session_break_plus".
struct ModeCase {
    GamePlayModeType mode;
    const char* screen;
    const char* name;
};
const ModeCase kModes[] = {
    {GamePlayModeType::classic, "GamePlay", "classic"},
    {GamePlayModeType::plus, "GamePlay", "plus"},
    {GamePlayModeType::hivo, "GamePlay_hivo", "hivo"},
};

TEST_F(PanelTest, HomeWithoutAnAdDueOpensTheHomeScreenOnTheNextFrame) {
    // Each case removes one of the two conditions for an ad: in the first an ad is loaded but the
    // last one was too recent, in the second none is loaded.
    struct Case {
        const char* what;
        bool recentAd;
        bool loaded;
    } cases[] = {
        {"an ad two minutes ago", true, true},
        {"no ad loaded", false, false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TestHost& h = host;
        // The time passes through a float. Between 2^30 and 2^31 neighbouring floats are 128
        // apart, so for clock values of that size a smaller difference could be lost in rounding.
        if (c.recentAd) engine::Prefs::SetFloat(Tavik::AdHelper::kLastAdKey, float(now - 128));
        if (!c.loaded) {
            // The queued failure is used up by the next load. The step lets the result arrive
            // before readiness is checked.
            network.queueLoadOutcome(AdFormat::Interstitial, sdk::LoadOutcome::failure("no fill"));
            ads().LoadInterstitial();
            h.step();
            ASSERT_FALSE(ads().IsInterstitialAdReady());
        }
        engine::Ref<engine::GameObject> game = openGame();
        openMenu();
        // Taken before the tap, to prove below that going home without an ad leaves no listener
        // behind.
        size_t closedListeners = ads().OnInterstitialAdClosed.size();
        ASSERT_TRUE(tapMenuButton("btn-home"));
        EXPECT_FALSE(shows(menu()->TextAdWillShow.get())) << "no notice";
        // Home must not open within the tap itself, only on the frame after it.
        EXPECT_EQ(h.find("UICanvas/MainScreen"), nullptr);
        h.step();
        EXPECT_NE(h.find("UICanvas/MainScreen"), nullptr);
        EXPECT_EQ(stack(), Names{"MainScreen"});
        h.step();
        EXPECT_FALSE(game);
        EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
        EXPECT_EQ(ads().OnInterstitialAdClosed.size(), closedListeners);
        // Next case on a fresh stack.
        gc()->WindowStack.clear();
        engine::destroy(h.find("UICanvas/MainScreen"));
        h.advance(0.6f);
        // The next case needs the last ad to be no obstacle, so that the missing load alone
        // decides.
        engine::Prefs::DeleteKey(Tavik::AdHelper::kLastAdKey);
    }
}

TEST_F(PanelTest, HomeWithAnAdDueShowsTheNoticeThenTheAdAndReturnsOnlyWhenItCloses) {
    // The ad stays up until the test calls closeShown, which makes the wait for its closing
    // visible.
    network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
    network.showScript.click = true;
    start();
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        GamePlay::GamePlayMode = c.mode;
        analytics.clear();
        // With no time stored for a last ad, an ad is due.
        engine::Prefs::DeleteKey(Tavik::AdHelper::kLastAdKey);
        // Showing an ad uses it up, so a later mode has to load another one first.
        if (!ads().IsInterstitialAdReady()) {
            ads().LoadInterstitial();
            host.step();
        }
        ASSERT_TRUE(ads().IsInterstitialAdReady());
        gc()->WindowStack.clear();
        engine::Ref<engine::GameObject> game = openGame(c.screen);
        openMenu(c.screen);
        Settings* m = game->find(Settings::kWindowName)->getComponent<Settings>();
        size_t closedListeners = ads().OnInterstitialAdClosed.size();
        // The counter runs on over the modes, so the checks compare with its value before the tap.
        int shownBefore = network.counts(AdFormat::Interstitial).shows;

        ASSERT_TRUE(tapMenuButton("btn-home", c.screen));
        EXPECT_TRUE(shows(m->TextAdWillShow.get()));
        EXPECT_TRUE(m->TextAdWillShow->getComponentInChildren<engine::Text>()->enabled());
        EXPECT_FALSE(shows(m->SettingsPanel.get()));
        host.advance(0.45f);
        EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, shownBefore) << "the notice shows first";
        // 0.45 + 0.1 = 0.55 s after the tap. The notice therefore gives way to the ad somewhere
        // between 0.45 s and 0.55 s.
        host.advance(0.1f);
        EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, shownBefore + 1);
        EXPECT_TRUE(m->listensToAds());
        host.advance(1.0f);
        EXPECT_EQ(host.find("UICanvas/MainScreen"), nullptr) << "home waits for the ad to close";
        EXPECT_FALSE(m->TextAdWillShow->getComponentInChildren<engine::Text>(true)->enabled());
        EXPECT_EQ(count(("AdImpression_GoHome_" + std::string(c.name)).c_str()), 1);
        EXPECT_EQ(count(("AdClick_GoHome_" + std::string(c.name)).c_str()), 1);

        // This is what releases the way home: the menu hears the closing and opens the home screen
        // within the next three frames.
        network.closeShown();
        host.step(3);
        EXPECT_NE(host.find("UICanvas/MainScreen"), nullptr);
        EXPECT_EQ(stack(), Names{"MainScreen"});
        // The menu has to unsubscribe before its screen is destroyed, or a later ad closing would
        // call into a menu that is gone.
        EXPECT_EQ(ads().OnInterstitialAdClosed.size(), closedListeners) << "the menu stopped listening";
        host.step();
        EXPECT_FALSE(game);
        engine::destroy(host.find("UICanvas/MainScreen"));
        host.advance(0.6f);
    }
}

TEST_F(PanelTest, HomeStillOpensWhenTheDueAdCannotBeShown) {
    // Seconds after the tap: the home screen is not there yet, and is there.
    struct Case {
        const char* what;
        bool goneBeforeShow;  // the ad is no longer loaded when the notice ends
        bool failToPresent;   // accepted, then it cannot be presented: it counts as closed
        float notYet, open;
    } cases[] = {
        {"gone by the show, home after the pause", true, false, 0.65f, 0.75f},
        {"fails to present, home when it reports", false, true, 0.45f, 0.6f},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        network.showScript.failToPresent = c.failToPresent;
        // Undoes the manual latency left by the case before, under which the load below would not
        // finish by itself.
        network.loadLatencyFrames = 0;
        if (!ads().IsInterstitialAdReady()) {
            ads().LoadInterstitial();
            host.step();
        }
        gc()->WindowStack.clear();
        engine::Ref<engine::GameObject> game = openGame();
        openMenu();
        ASSERT_TRUE(tapMenuButton("btn-home"));
        if (c.goneBeforeShow) {
            // The new load stays pending, so no ad is ready when the notice ends, although one was
            // ready at the tap.
            network.loadLatencyFrames = sdk::AdNetwork::kManual;
            ads().LoadInterstitial();  // a new, unloaded ad replaces the loaded one
        }
        host.advance(c.notYet);
        EXPECT_EQ(host.find("UICanvas/MainScreen"), nullptr);
        // Both times count from the tap, so just the difference is advanced: 0.65 s, then 0.1 s
        // more to reach 0.75 s.
        host.advance(c.open - c.notYet);
        EXPECT_NE(host.find("UICanvas/MainScreen"), nullptr);
        EXPECT_EQ(stack(), Names{"MainScreen"});
        // The menu may already be gone with its screen, so it is tested for null first.
        EXPECT_FALSE(menu() && menu()->listensToAds());
        host.advance(0.6f);
        EXPECT_FALSE(game);
        engine::destroy(host.find("UICanvas/MainScreen"));
        host.advance(0.6f);
    }
}

TEST_F(PanelTest, RestartWipesTheModesGameAndOpensAFreshScreenOfThatMode) {
    start();
    // Two kinds of screen times three modes give six rounds, each with its own planted game.
    for (bool slides : {false, true}) {
        for (const ModeCase& c : kModes) {
            SCOPED_TRACE(std::string(c.name) + (slides ? ", sliding screen" : ", plain screen"));
            gameScreenSlides = slides;
            GamePlay::GamePlayMode = c.mode;
            GameDataManager* data = GameDataManager::instance.get();
            // Plants scores, a block, a suggested shape and a break counter, so that each thing a
            // restart should wipe or keep has a value to compare.
            data->setBestScore(900);
            data->setCurrentScore(120);
            data->createBlockElement(2, 3);
            data->setCurrentModeSuggestedObject(1, "Shape_L");
            engine::Prefs::SetInt("session_break_" + std::string(c.name), 4);

            gc()->WindowStack.clear();
            engine::Ref<engine::GameObject> old = openGame(c.screen);
            openMenu(c.screen);
            ASSERT_TRUE(tapMenuButton("btn-restart", c.screen));
            host.step();
            ASSERT_EQ(stack(), Names{c.screen});
            EXPECT_NE(gc()->PeekWindow(), old.get()) << "a fresh screen";
            EXPECT_EQ(data->getCurrentScore(), 0);
            // The best score outlives a restart; the current score, the board, the suggested
            // shapes and the break counter do not.
            EXPECT_EQ(data->getBestScore(), 900);
            EXPECT_TRUE(data->getBlockElement(2, 3).empty());
            EXPECT_EQ(data->getCurrentModeSuggestedObject(1), "");
            // The default -1 tells a counter written back to 0 from one that was deleted.
            EXPECT_EQ(engine::Prefs::GetInt("session_break_" + std::string(c.name), -1), 0);
            // A sliding screen is still on its way out after one frame, so the old one is checked
            // only after 0.6 s.
            host.advance(0.6f);
            EXPECT_FALSE(old);
            EXPECT_FALSE(menu()->isMenuOpen) << "the new screen's menu starts closed";
            engine::destroy(gc()->PeekWindow());
            host.step();
        }
    }
}

TEST_F(PanelTest, HomeAndRestartWorkWhetherTheGameScreenSlidesOutOrGoesAtOnce) {
    start();
    // A recent ad keeps the ad path out of this test, so only the leaving of the screen differs
    // between the rounds.
    engine::Prefs::SetFloat(Tavik::AdHelper::kLastAdKey, float(now - 128));
    for (bool slides : {false, true}) {
        SCOPED_TRACE(slides ? "sliding screen" : "plain screen");
        gameScreenSlides = slides;
        gc()->WindowStack.clear();
        engine::Ref<engine::GameObject> game = openGame();
        openMenu();
        ASSERT_TRUE(tapMenuButton("btn-home"));
        host.step(2);
        EXPECT_EQ(stack(), Names{"MainScreen"});
        host.advance(0.6f);
        EXPECT_FALSE(game);
        engine::destroy(host.find("UICanvas/MainScreen"));
        host.step();
    }
}

TEST_F(PanelTest, ADestroyedMenuNoLongerHearsTheAds) {
    network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
    start();
    size_t closedListeners = ads().OnInterstitialAdClosed.size();
    size_t impressionListeners = ads().OnOnInterstitialAdImpression.size();
    size_t clickListeners = ads().OnOnInterstitialAdClicked.size();
    engine::Ref<engine::GameObject> game = openGame();
    openMenu();
    engine::Ref<Settings> m = menu();
    ASSERT_TRUE(tapMenuButton("btn-home"));
    // Long enough for the notice to end, so the ad is up and the menu is waiting for it to close.
    host.advance(0.6f);
    ASSERT_TRUE(m->listensToAds());
    EXPECT_EQ(ads().OnInterstitialAdClosed.size(), closedListeners + 1);

    engine::destroy(game.get());  // the screen goes while the ad is up
    // Checked before the next step: the listeners have to go during the destroy call, not when the
    // object is cleaned up later.
    EXPECT_EQ(ads().OnInterstitialAdClosed.size(), closedListeners);
    EXPECT_EQ(ads().OnOnInterstitialAdImpression.size(), impressionListeners);
    EXPECT_EQ(ads().OnOnInterstitialAdClicked.size(), clickListeners);
    host.step();
    EXPECT_FALSE(m);
    // The ad closes after its menu is gone. With a listener left over, this would open the home
    // screen.
    network.closeShown();
    host.step(3);
    EXPECT_EQ(host.find("UICanvas/MainScreen"), nullptr);
    EXPECT_EQ(gc()->PeekWindow(), nullptr);
}

TEST_F(PanelTest, AScreenWithoutAMenuButtonStillGetsAWorkingMenu) {
    start();
    // A bare node without the top bar, so the builder finds no button to connect. It logs that and
    // still returns a menu.
    auto screen = engine::ui::node(host.find("UICanvas"), "Bare").stretch();
    Settings* m = buildGameSettingsPanel(screen);
    EXPECT_TRUE(host.logs().contains("no \"btn-menu\" on \"Bare\""));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "Settings-Screen-GamePlay");
    // The screen goes on the stack first, so the menu opens above it and going back closes the
    // menu and not the screen.
    gc()->PushWindow(screen.go());
    m->OpenMenu();
    host.advance(0.5f);
    EXPECT_TRUE(shows(m->SettingsPanel.get()));
    EXPECT_EQ(stack(), (Names{"Bare", "Settings-Screen-GamePlay"}));
    gc()->goWindowStackBack();
    host.advance(0.5f);
    EXPECT_FALSE(m->isMenuOpen);
    EXPECT_FALSE(shows(m->SettingContent.get()));
}

}  // namespace

namespace {

using panel_test::Names;

// The shipped home scene and game screens, with the menu as the game screen template builds it.
TEST(SettingsInTheApp, TheGameScreensMenuRestartsTheGameAndGoesHome) {
    // There is no fixture here, so the test resets the cached key itself, before and after.
    PrefsCipher::ForgetCachedKey();
    InputManager::isTouchAvailable = true;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    const double now = 1700000000.0;
    engine::Clock::setWallClock([now] { return now; });
    sdk::AdNetwork network;
    // The network is declared before the scope that installs it, so it is destroyed after it.
    sdk::AdNetwork::Scope scope{network};
    const std::filesystem::path oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);  // the click sound
    {
        // The inner block destroys the host before the assets root and the clock are put back, so
        // the app does not run on after its surroundings change.
        engine::TestHost host;
        auto clicks = [&host] { return engine::recordedAudio(host.world())->playCount("ui_click"); };
        registerAppScenes(host.world());
        host.loadScene(0);
        host.advance(0.6f);
        // Floats of this size are 128 apart, but 1700000000 is 128 x 13281250, so the stored time
        // is exactly now.
        engine::Prefs::SetFloat(Tavik::AdHelper::kLastAdKey, float(now));  // no ad due
        GameController* gc = GameController::instance.get();
        ASSERT_NE(gc, nullptr);
        // As the classic play button does (the home screen leaves another mode in force when it starts).
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        engine::Ref<engine::GameObject> first = gc->SpawnUIScreen("GamePlay", true);
        host.advance(0.6f);
        const std::string menuButton = "UICanvas/GamePlay/GamePlay-Content/TopBar/btn-menu";
        const std::string card = "UICanvas/GamePlay/Settings-Screen-GamePlay/Content/Card/SettingsPanel/";
        auto names = [gc] {
            Names out;
            // An entry whose window was destroyed is listed as "(gone)", so a stale entry fails
            // the comparison instead of crashing the test.
            for (auto& w : gc->WindowStack) out.push_back(w ? w->name() : "(gone)");
            return out;
        };

        ASSERT_TRUE(host.tap(menuButton));
        // More than the 0.7 s in which menu taps are ignored.
        host.advance(0.8f);
        EXPECT_EQ(names(), (Names{"GamePlay", "Settings-Screen-GamePlay"}));
        EXPECT_EQ(clicks(), 1);
        ASSERT_TRUE(host.tap(card + "btn-restart"));
        host.advance(0.6f);
        EXPECT_EQ(names(), Names{"GamePlay"});
        EXPECT_FALSE(first) << "a fresh game screen";
        EXPECT_EQ(clicks(), 3) << "the restart button's click, and the closing menu's own";

        ASSERT_TRUE(host.tap(menuButton));
        host.advance(0.8f);
        ASSERT_TRUE(host.tap(card + "btn-home"));
        host.step(2);
        EXPECT_EQ(names(), Names{"MainScreen"});
        // Three more than before: opening the menu, the home button, and the closing menu's own
        // click.
        EXPECT_EQ(clicks(), 6);
        host.advance(0.6f);
        EXPECT_EQ(host.find("UICanvas/GamePlay"), nullptr);
        EXPECT_NE(host.find("UICanvas/MainScreen"), nullptr);
    }
    engine::assets::setRoot(oldRoot);
    engine::Clock::resetWallClock();
    PrefsCipher::ForgetCachedKey();
}

// The menu carries the home scene's sound and music switches: a player in a block game can silence it.
TEST(SettingsInTheApp, TheGameScreensMenuSwitchesTheSoundAndTheMusic) {
    PrefsCipher::ForgetCachedKey();
    InputManager::isTouchAvailable = true;
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    const std::filesystem::path oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    {
        engine::TestHost host;
        engine::RecordingAudioDevice& audio = *engine::recordedAudio(host.world());
        auto musicPlaying = [&audio] {
            // rfind with position 0 can match at the start only, so this tests whether the clip
            // name begins with "music_".
            for (const std::string& clip : audio.playing())
                if (clip.rfind("music_", 0) == 0) return true;
            return false;
        };
        registerAppScenes(host.world());
        host.loadScene(0);
        host.advance(0.6f);
        // Music has to be playing beforehand, or its absence after the switch would prove nothing.
        ASSERT_TRUE(musicPlaying());
        GameController::instance->SpawnUIScreen("GamePlay", true);
        host.advance(0.6f);
        ASSERT_TRUE(host.tap("UICanvas/GamePlay/GamePlay-Content/TopBar/btn-menu"));
        host.advance(0.8f);
        const std::string row = "UICanvas/GamePlay/Settings-Screen-GamePlay/Content/Card/SettingsPanel/Switches/";
        auto sprite = [&host, &row] {
            const engine::Sprite* s = host.find(row + "btn-sound")->getComponent<engine::Image>()->sprite();
            return s ? s->key : std::string();
        };
        EXPECT_EQ(sprite(), "shell/sound_on");

        audio.clearEvents();
        ASSERT_TRUE(host.tap(row + "btn-sound"));
        EXPECT_EQ(audio.playCount("ui_click"), 1) << "heard while sound was still on";
        // Mind the key's name: the stored 1 goes together with sound being off, as the sprite
        // below shows. The music key behaves the same way.
        EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
        EXPECT_EQ(sprite(), "shell/sound_off");

        host.advance(0.8f);
        // Drops the click counted above, so the zero at the end refers to the music switch alone.
        audio.clearEvents();
        ASSERT_TRUE(host.tap(row + "btn-music"));
        EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 1);
        EXPECT_FALSE(musicPlaying());
        EXPECT_EQ(audio.playCount("ui_click"), 0) << "sound is off";
    }
    // The root is global, so later tests would otherwise load from the shipped assets.
    engine::assets::setRoot(oldRoot);
    PrefsCipher::ForgetCachedKey();
}

}  // namespace
