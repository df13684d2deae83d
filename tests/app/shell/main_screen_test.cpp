// The home screen as the program builds scene 0, played through the null backend. The windows other screens
// bring are tiny stand-ins here; scenes 2, 4 and 6 are markers.
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "fallingbricks/game_save_data.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "sdk/i18n/localization.h"
#include "sdk/links/links.h"
#include "shell/game_controller.h"
#include "shell/home_scene.h"
#include "shell/home_screens.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

using Names = std::vector<std::string>;

// The helpers home, shown, label and tap put this in front of their paths, so the tests name
// objects relative to the home window.
constexpr const char* kHome = "UICanvas/MainScreen/";
// The buttons that can be locked; the classic one is left out because it is open in every state.
// Each has a twin at the same path with "-lock" added, and the Menu-Level prefix tells which of
// the two lock rules applies.
constexpr const char* kPlayButtons[] = {"Menu-Endless/btn-play-plus", "Menu-Endless/btn-play-Hivo",
                                        "Menu-Endless/btn-play-Drobix", "Menu-Level/btn-play-HivoLevel",
                                        "Menu-Level/btn-play-Rilvo"};

// The saved block games with these best and current scores of the classic, plus and hivo modes.
std::string savedGames(int classicBest, std::vector<int> current = {0, 0, 0}) {
    pugi::xml_document doc;
    GameDataManager::CreateGameDocument(doc);
    int i = 0;
    for (pugi::xml_node m : doc.child("resources").children("mode")) {
        // Only the first mode, the classic one, gets a best score, since that is the score the
        // level games' lock looks at.
        if (i == 0) m.child("totalScore").attribute("score") = std::to_string(classicBest).c_str();
        // The modes are taken in document order and the vector is indexed without a check, so it
        // needs an entry for every mode element. With {120, 30, 7} classic gets 120, plus 30 and
        // hivo 7.
        m.child("currentScore").attribute("score") = std::to_string(current[size_t(i)]).c_str();
        ++i;
    }
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

class MainScreenTest : public ::testing::Test {
protected:
    // The cipher key, analytics, links, touch gate, asset root and play mode are static and
    // outlive a test. The constructor puts those that matter at opening into a known state, and
    // the destructor undoes what would leak into the next test. The home scene is only registered
    // here, so a test can still fill the settings before it calls open.
    MainScreenTest() {
        PrefsCipher::ForgetCachedKey();
        sdk::Analytics::reset();
        sdk::Links::clearOpened();
        // This opener reports success without launching anything, while Links still lists the
        // addresses it was asked to open.
        sdk::Links::setOpener([](const std::string&) { return true; });
        // A test may end while the gate is still shut by its last tap, which would make the next
        // test's first tap do nothing.
        InputManager::isTouchAvailable = true;
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);

        registerHomeScreens(host.world());
        auto& t = host.world().templates();
        for (const char* n : {"GamePlay", "GamePlay_help", "GamePlay_hivo", "PlusModeIntroScreen", "Quit-Confirm-Game"})
            t.add(std::string("UIScreens/") + n, [this, n](engine::World&) {
                // The mode is noted while the window is being made, which shows whether the button
                // set it before opening the window or only afterwards. The key is the template
                // name, so the two game screens stay apart even when they end up with the same
                // object name.
                modeAtOpen[n] = GamePlay::GamePlayMode;
                return engine::ui::node(nullptr, std::string(n) + " stand-in").stretch().go();
            });
        host.registerScene(0, "Home", buildHomeScene);
        // Each marker scene holds one object named after its index, so a test can tell that the
        // scene was really built and not just that the index changed.
        for (int i : {1, 2, 4, 6})
            host.registerScene(i, "Scene" + std::to_string(i),
                               [i](engine::World& w) { w.createObject("Scene" + std::to_string(i)); });
    }
    ~MainScreenTest() override {
        sdk::Links::setOpener({});
        sdk::Links::clearOpened();
        sdk::Analytics::reset();
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    // The frame after loading lets the screen start and read its stored progress. Settings written
    // after this call show only when the scene is loaded again.
    void open() {
        host.loadScene(0);
        host.step();
    }
    engine::GameObject* home(const std::string& path) { return host.find(kHome + path); }
    bool shown(const std::string& path) {
        engine::GameObject* go = home(path);
        // An object that doesn't exist counts as not shown, the same as one that is inactive or
        // sits under an inactive parent.
        return go && go->activeInHierarchy();
    }
    std::string label(const std::string& card) {
        engine::GameObject* go = home(card + "/Progress");
        // A missing label gives a readable mismatch in the test's output instead of a crash on a
        // null pointer.
        return go ? go->getComponent<engine::Text>()->text() : "<missing>";
    }
    bool tap(const std::string& path) { return host.tap(kHome + path); }
    Names stack() {
        Names out;
        // Bottom window first. The entries are references that may have gone empty, so each is
        // tested before its name is read.
        for (auto& w : GameController::instance->WindowStack) out.push_back(w ? w->name() : "(gone)");
        return out;
    }
    // Screen names and "mode" selections logged, in order.
    Names screens() {
        Names out;
        for (const auto& e : analytics.events())
            if (e.name == sdk::Analytics::kEventScreenView) out.push_back(*e.parameter("screen_name"));
        // Every screen view must carry this parameter, since it is dereferenced without a check;
        // the same goes for "mode" below.
        return out;
    }
    Names modes() {
        Names out;
        for (const auto& e : analytics.events())
            if (e.name == sdk::Analytics::kEventSelectContent) out.push_back(*e.parameter("mode"));
        return out;
    }
    int clicks() { return engine::recordedAudio(host.world())->playCount("ui_click"); }

    // The block-puzzle mode in force when each stand-in window was made.
    std::map<std::string, GamePlayModeType> modeAtOpen;
    engine::TestHost host;
    sdk::AdNetwork network;
    // Declared after the network it refers to, so it is destroyed first.
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;

private:
    std::filesystem::path oldRoot_;
};

// ---- Locks ----

struct LockCase {
    const char* name;
    std::function<void(engine::TestHost&)> store;
    // The expected outcome. The flag hint is not the opposite of review: after a level win both
    // are false, because winning a level opens the level games while the review button depends on
    // the classic best alone. The flag banner stands for the banner and also for one interstitial
    // and one rewarded load.
    bool endlessOpen, levelsOpen, hint, review, banner;
};

class MainScreenLocks : public MainScreenTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(MainScreenLocks, ShowTheButtonsOrTheirLockedTwins) {
    const LockCase& c = GetParam();
    // The settings go in before open, because the locks are worked out when the screen starts.
    c.store(host);
    open();
    EXPECT_TRUE(shown("Menu-Endless/btn-play-classic"));
    for (const char* b : kPlayButtons) {
        // The path decides which rule the button follows: Menu-Level buttons depend on levelsOpen,
        // the others on endlessOpen.
        bool level = std::string(b).starts_with("Menu-Level");
        bool open = level ? c.levelsOpen : c.endlessOpen;
        // Exactly one of the pair may be visible. Checking both catches a button shown together
        // with its twin as well as a gap where neither appears.
        EXPECT_EQ(shown(b), open) << b;
        EXPECT_EQ(shown(std::string(b) + "-lock"), !open) << b;
    }
    EXPECT_EQ(shown("Menu-Level/UnlockHint"), c.hint);
    EXPECT_EQ(shown("Buttons/btn-review"), c.review);
    // In every row of the table the ads go with endlessOpen: while the other modes are locked, no
    // banner is shown and no other format is loaded.
    EXPECT_EQ(network.banners().size(), c.banner ? 1u : 0u);
    EXPECT_EQ(network.counts(sdk::AdFormat::Interstitial).loads, c.banner ? 1 : 0);
    EXPECT_EQ(network.counts(sdk::AdFormat::Rewarded).loads, c.banner ? 1 : 0);
    EXPECT_EQ(host.logs().contains("MainScreen Start modeLocked"), !c.endlessOpen);
}

// Only a stored 0 opens the endless modes; with no value stored, as in the Fresh case, they are
// locked.
void unlocked(engine::TestHost& h) { h.settings().setInt("modeLocked", 0); }

// The last two rows keep modeLocked unset. Level progress then hides the hint but opens nothing,
// whereas a classic best of 7000 opens the level games although the endless modes stay locked.
INSTANTIATE_TEST_SUITE_P(
    States, MainScreenLocks,
    ::testing::Values(
        LockCase{"Fresh", [](engine::TestHost&) {}, false, false, true, false, false},
        LockCase{"AfterTheFirstClassicGame", unlocked, true, false, true, false, true},
        LockCase{"ClassicBestOf5000",
                 [](engine::TestHost& h) {
                     unlocked(h);
                     // Exactly 5000 is still too little: the best has to be above it, as the next
                     // case with 5001 shows.
                     h.settings().setString("GameData", savedGames(5000));
                 },
                 true, false, true, false, true},
        LockCase{"ClassicBestOf5001",
                 [](engine::TestHost& h) {
                     unlocked(h);
                     h.settings().setString("GameData", savedGames(5001));
                 },
                 true, true, false, true, true},
        LockCase{"OnlyTheShownBestIsHigh",
                 [](engine::TestHost& h) {
                     unlocked(h);
                     // This key feeds the number on the classic label. The lock reads the best
                     // inside GameData instead, so 9000 here opens nothing.
                     h.settings().setInt("bestscore_classic", 9000);
                 },
                 true, false, true, false, true},
        LockCase{"ASixSidedLevelWon",
                 [](engine::TestHost& h) {
                     unlocked(h);
                     // This key counts from 1, so 2 means one level won. The sliding-tile key
                     // below counts from 0, where 1 already means the same.
                     SecurePrefs::SetInt("unlocked_level_world_1", 2);
                 },
                 true, true, false, false, true},
        LockCase{"ASlidingTileLevelWon",
                 [](engine::TestHost& h) {
                     unlocked(h);
                     h.settings().setInt("unlocked_level_Classic_0", 1);
                 },
                 true, true, false, false, true},
        LockCase{"LockedWithLevelProgressKeepsEveryLockAndNoHint",
                 [](engine::TestHost&) { SecurePrefs::SetInt("unlocked_level_world_1", 4); }, false, false, false,
                 false, false},
        LockCase{"LockedWithAHighBestOpensTheLevelGamesOnly",
                 [](engine::TestHost& h) { h.settings().setString("GameData", savedGames(7000)); }, false, true,
                 false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Progress ----

TEST_F(MainScreenTest, AFreshInstallReadsZeroEverywhere) {
    open();
    EXPECT_EQ(label("Menu-Endless/btn-play-classic"), "0/0");
    EXPECT_EQ(label("Menu-Endless/btn-play-plus"), "0/0");
    EXPECT_EQ(label("Menu-Endless/btn-play-Hivo"), "0/0");
    EXPECT_EQ(label("Menu-Endless/btn-play-Drobix"), "0/0");
    EXPECT_EQ(label("Menu-Level/btn-play-HivoLevel"), "0/250");
    EXPECT_EQ(label("Menu-Level/btn-play-Rilvo"), "0/240");
    EXPECT_EQ(screens(), Names{"MainScreen"});
    // The home window is itself on the stack, so every window opened over it comes second.
    EXPECT_EQ(stack(), Names{"MainScreen"});
}

TEST_F(MainScreenTest, TheLabelsShowEveryGamesStoredProgress) {
    host.settings().setInt("modeLocked", 0);
    // The 300 here must not appear on the label: the classic best shown is the 5400 stored below,
    // and only the current scores 120, 30 and 7 are taken from this document.
    host.settings().setString("GameData", savedGames(300, {120, 30, 7}));
    host.settings().setInt("bestscore_classic", 5400);
    host.settings().setInt("bestscore_plus", 800);
    host.settings().setInt("bestscore_hivo", 95);
    SecurePrefs::SetInt("high_score", 9000);
    Drobix::GameSaveData game;
    game.totalScore = 2710;
    // Saved before open, since the label reads the stored game, not this object.
    Drobix::GameSaveData::Save(game);
    SecurePrefs::SetInt("unlocked_level_world_1", 13);
    host.settings().setInt("unlocked_level_Classic_0", 37);
    open();
    EXPECT_EQ(label("Menu-Endless/btn-play-classic"), "120/5400");
    EXPECT_EQ(label("Menu-Endless/btn-play-plus"), "30/800");
    EXPECT_EQ(label("Menu-Endless/btn-play-Hivo"), "7/95");
    EXPECT_EQ(label("Menu-Endless/btn-play-Drobix"), "2710/9000");
    // The stored 13 is the level reached, so 12 are done. The sliding-tile value on the next line
    // is shown as stored.
    EXPECT_EQ(label("Menu-Level/btn-play-HivoLevel"), "12/250");
    EXPECT_EQ(label("Menu-Level/btn-play-Rilvo"), "37/240");
}

TEST_F(MainScreenTest, UnreadableProgressShowsTheDefaultsAndSaysSo) {
    // Each of the three values is broken in its own way: plain text where enciphered text belongs,
    // a word where a number belongs, and a document that ends inside a tag. None of them may stop
    // the screen from opening.
    host.settings().setString("unlocked_level_world_1", "plain 40");
    host.settings().setString("unlocked_level_Classic_0", "twelve");
    host.settings().setString("GameData", "<resources><mode");
    open();
    EXPECT_EQ(label("Menu-Level/btn-play-HivoLevel"), "0/250");
    EXPECT_EQ(label("Menu-Level/btn-play-Rilvo"), "0/240");
    EXPECT_EQ(label("Menu-Endless/btn-play-classic"), "0/0");
    EXPECT_TRUE(host.logs().contains("'unlocked_level_world_1' does not decipher"));
    EXPECT_TRUE(host.logs().contains("'unlocked_level_Classic_0' does not hold a number"));
    // Unreadable progress counts as no progress, so the hint appears as it does on a fresh
    // install.
    EXPECT_TRUE(shown("Menu-Level/UnlockHint"));
}

TEST_F(MainScreenTest, StoredFlagsAndBestsOfAnotherTypeReadAsTheirDefaultsAndSaySo) {
    // The text "0" would mean open if it were converted. A value of the wrong type is not
    // converted but replaced by the default, which is 1 here, so the modes stay locked.
    host.settings().setString("modeLocked", "0");
    host.settings().setFloat("bestscore_plus", 800.5f);
    host.settings().setInt("bestscore_hivo", 95);
    open();
    EXPECT_FALSE(shown("Menu-Endless/btn-play-plus")) << "an unreadable lock stays locked";
    EXPECT_TRUE(shown("Menu-Endless/btn-play-plus-lock"));
    EXPECT_EQ(label("Menu-Endless/btn-play-plus"), "0/0");
    EXPECT_EQ(label("Menu-Endless/btn-play-Hivo"), "0/95");
    EXPECT_TRUE(host.logs().contains("MainScreen: 'modeLocked' does not hold a number; reading 1"));
    EXPECT_TRUE(host.logs().contains("MainScreen: 'bestscore_plus' does not hold a number; reading 0"));
    // The correctly stored value next to the bad one is read without a message.
    EXPECT_FALSE(host.logs().contains("'bestscore_hivo'"));

    // A played-before flag that is no number counts as not played: the first-time window opens.
    struct Case {
        const char* flag;
        const char* button;
        const char* window;
    } cases[] = {
        {"Classic_playedBefore", "Menu-Endless/btn-play-classic", "GamePlay_help"},
        {"Plus_playedbefore", "Menu-Endless/btn-play-plus", "PlusModeIntroScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Replaces the text stored at the top of the test; with that still in place the plus
        // button would be hidden behind its twin and the tap would fail.
        host.settings().setInt("modeLocked", 0);
        host.settings().setString(c.flag, "1");
        open();
        // Opening the screen may log as well, so the log is emptied to make sure the message found
        // below comes from the tap.
        host.logs().clear();
        ASSERT_TRUE(tap(c.button));
        // Only the top is compared, because the tutorial replaces the home window while the plus
        // intro lies over it.
        EXPECT_EQ(stack().back(), c.window);
        EXPECT_TRUE(host.logs().contains(std::string("MainScreen: '") + c.flag + "' does not hold a number"));
        EXPECT_EQ(host.settings().getInt(c.flag, -1), 1) << "the first-time path stores the flag again";
    }
}

// ---- Play buttons ----

struct PlayCase {
    const char* name;
    std::function<void(engine::TestHost&)> store;
    const char* button;
    Names stackAfter;   // window names, bottom first; empty when a scene loads
    int sceneAfter;     // the scene in force after the tap
    Names screensAfter; // screen views after "MainScreen"
    const char* mode;   // the selection logged
    // Compared only when the tap stays in scene 0; rows that load another scene fill it in without
    // it being checked.
    GamePlayModeType playMode;
    const char* flagSet = nullptr;  // a stored flag the tap sets to 1
};

class MainScreenPlay : public MainScreenTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainScreenPlay, OpensTheModeWithItsAnalytics) {
    const PlayCase& c = GetParam();
    c.store(host);
    open();
    // Drops the home screen's own view, so the lists below hold only what the tap logged.
    analytics.clear();
    ASSERT_TRUE(tap(c.button));
    // A frame passes before the checks so that a scene load asked for by the tap can take place.
    host.step();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(host.world().activeSceneIndex(), c.sceneAfter);
    // A button either opens a window in the home scene or loads another scene. In the second case
    // the marker object takes the place of the stack and mode checks.
    if (c.sceneAfter == 0) {
        EXPECT_EQ(stack(), c.stackAfter);
        EXPECT_EQ(GamePlay::GamePlayMode, c.playMode);
    } else {
        EXPECT_NE(host.find("Scene" + std::to_string(c.sceneAfter)), nullptr);
    }
    EXPECT_EQ(screens(), c.screensAfter);
    EXPECT_EQ(modes(), Names{c.mode});
    if (c.flagSet) {
        EXPECT_EQ(host.settings().getInt(c.flagSet, -1), 1) << c.flagSet;
    }
}

// The state after one classic game: the endless modes are open and the tutorial is done. The level
// games are still closed, so the two level rows add what opens them.
void playedClassic(engine::TestHost& h) {
    h.settings().setInt("modeLocked", 0);
    h.settings().setInt("Classic_playedBefore", 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MainScreenPlay,
    ::testing::Values(
        PlayCase{"FirstClassic", [](engine::TestHost&) {}, "Menu-Endless/btn-play-classic", {"GamePlay_help"}, 0,
                 {"GamePlayTutorial"}, "classic", GamePlayModeType::classic, "Classic_playedBefore"},
        PlayCase{"LaterClassic", playedClassic, "Menu-Endless/btn-play-classic", {"GamePlay"}, 0,
                 {"GamePlayClassic"}, "classic", GamePlayModeType::classic},
        PlayCase{"FirstPlusShowsItsIntroOverTheHome", playedClassic, "Menu-Endless/btn-play-plus",
                 {"MainScreen", "PlusModeIntroScreen"}, 0, {}, "plus", GamePlayModeType::plus, "Plus_playedbefore"},
        PlayCase{"LaterPlus",
                 [](engine::TestHost& h) {
                     playedClassic(h);
                     h.settings().setInt("Plus_playedbefore", 1);
                 },
                 "Menu-Endless/btn-play-plus", {"GamePlay"}, 0, {"GamePlayPlus"}, "plus", GamePlayModeType::plus},
        PlayCase{"Hivo", playedClassic, "Menu-Endless/btn-play-Hivo", {"GamePlay"}, 0, {"GamePlayHivo"}, "hivo",
                 GamePlayModeType::hivo},
        PlayCase{"FallingBricksOpensItsHome", playedClassic, "Menu-Endless/btn-play-Drobix", {}, 6,
                 {"GamePlayDrobix"}, "drobix", GamePlayModeType::hivo},
        PlayCase{"SixSidedLevels",
                 [](engine::TestHost& h) {
                     playedClassic(h);
                     // A best of 6000 is above the 5000 limit, so the button can be tapped. The
                     // sliding-tile row gets there through level progress instead, which covers
                     // both ways of opening the level games.
                     h.settings().setString("GameData", savedGames(6000));
                 },
                 "Menu-Level/btn-play-HivoLevel", {}, 2, {}, "levelHivo", GamePlayModeType::hivo},
        PlayCase{"SlidingTileLevels",
                 [](engine::TestHost& h) {
                     playedClassic(h);
                     h.settings().setInt("unlocked_level_Classic_0", 3);
                 },
                 "Menu-Level/btn-play-Rilvo", {}, 4, {}, "levelRilvo", GamePlayModeType::hivo}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainScreenTest, TheFirstClassicGameRunsTheTutorialAndOpensTheOtherModesForNextTime) {
    open();
    // A Ref rather than a plain pointer: it turns empty when the object is destroyed, which is
    // what the check after the tap relies on.
    engine::Ref<engine::GameObject> window = host.find("UICanvas/MainScreen");
    ASSERT_TRUE(tap("Menu-Endless/btn-play-classic"));
    host.step();
    EXPECT_FALSE(window) << "the game screen replaces the home window";
    EXPECT_EQ(host.settings().getInt("modeLocked", -1), 0);
    EXPECT_EQ(host.settings().getInt("Classic_playedBefore", -1), 1);
    EXPECT_EQ(GameDataManager::instance->isHelpRunning, 1);

    // The tap stores modeLocked as 0, but the buttons are set up when the screen starts, so the
    // home scene is loaded again to see them open. The level games remain locked because no score
    // or level has been earned.
    host.loadScene(0);
    host.step();
    EXPECT_TRUE(shown("Menu-Endless/btn-play-plus"));
    EXPECT_FALSE(shown("Menu-Endless/btn-play-plus-lock"));
    EXPECT_FALSE(shown("Menu-Level/btn-play-Rilvo"));
    EXPECT_EQ(GameDataManager::instance->isHelpRunning, 0) << "a later classic game runs no tutorial";
}

TEST_F(MainScreenTest, ThePlusModeIsInForceWhenEitherPlusWindowIsMade) {
    host.settings().setInt("modeLocked", 0);
    open();
    // Reading the labels changes the static mode, so this confirms that plus is not already in
    // force before the tap; otherwise the checks below could pass without the button setting it.
    ASSERT_EQ(GamePlay::GamePlayMode, GamePlayModeType::hivo) << "the progress labels leave the last mode read";
    ASSERT_TRUE(tap("Menu-Endless/btn-play-plus"));
    EXPECT_EQ(modeAtOpen.at("PlusModeIntroScreen"), GamePlayModeType::plus);
    // A tap shuts the touch gate for a short while; 0.35 seconds is long enough for it to open
    // again.
    host.advance(0.35f);
    // The first tap also stored the played-before flag, so the same button now opens the game
    // screen instead of the intro.
    ASSERT_TRUE(tap("Menu-Endless/btn-play-plus"));
    EXPECT_EQ(modeAtOpen.at("GamePlay"), GamePlayModeType::plus);
}

TEST_F(MainScreenTest, TheHivoWindowIsTheSixSidedTemplateNamedGamePlay) {
    host.settings().setInt("modeLocked", 0);
    open();
    ASSERT_TRUE(tap("Menu-Endless/btn-play-Hivo"));
    engine::GameObject* top = GameController::instance->PeekWindow();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->name(), "GamePlay");
    // The object's name is the same for both kinds of game screen, so only the template path shows
    // which one was opened.
    EXPECT_EQ(top->templatePath(), "UIScreens/GamePlay_hivo");
    EXPECT_EQ(modeAtOpen.at("GamePlay_hivo"), GamePlayModeType::hivo);
    EXPECT_EQ(host.find("UICanvas/GamePlay"), top);
}

TEST_F(MainScreenTest, RateOpensTheStorePageMoreOpensTheDeveloperPageQuitAsksFirst) {
    // The review button is visible only above 5000. The endless modes can stay locked, as none of
    // the three buttons used here depends on them.
    host.settings().setString("GameData", savedGames(5001));
    open();
    analytics.clear();
    ASSERT_TRUE(tap("Buttons/btn-review"));
    EXPECT_EQ(sdk::Links::opened(), Names{"market://details?id=com.quartet.puzzles"});
    EXPECT_EQ(analytics.count("clickRate"), 1);
    EXPECT_FALSE(host.settings().hasKey("rate_game")) << "the review button only opens the page";
    // Opening the store page isn't taken as a rating, so nothing is stored. The wait afterwards is
    // for the touch gate, without which the next tap would be ignored.
    host.advance(0.35f);
    ASSERT_TRUE(tap("Buttons/btn-more"));
    EXPECT_EQ(sdk::Links::opened().back(), "https://quartet.example/developer/quartet-games");
    host.advance(0.35f);
    ASSERT_TRUE(tap("Buttons/btn-quit"));
    EXPECT_EQ(stack(), (Names{"MainScreen", "Quit-Confirm-Game"}));
    EXPECT_EQ(clicks(), 3);
}

TEST_F(MainScreenTest, ASecondTapWithinTheGatesBlockIsIgnored) {
    host.settings().setInt("modeLocked", 0);
    open();
    ASSERT_TRUE(tap("Menu-Endless/btn-play-plus"));
    host.advance(0.1f);
    // The result isn't asserted, because the point is that this tap has no effect. If it got
    // through, the flag stored by the first tap would send it straight to the game screen.
    tap("Menu-Endless/btn-play-plus");
    host.step();
    EXPECT_EQ(stack(), (Names{"MainScreen", "PlusModeIntroScreen"})) << "one intro, no game screen";
    EXPECT_EQ(modes(), Names{"plus"});
    EXPECT_EQ(clicks(), 1);
    // Together with the 0.1 above this makes 0.35 seconds since the first tap, so the gate is open
    // again.
    host.advance(0.25f);
    sdk::Links::clearOpened();
    // Clicks and links are both counted from zero for the second half, which repeats the check
    // with a button that opens no window.
    engine::recordedAudio(host.world())->clearEvents();
    ASSERT_TRUE(tap("Buttons/btn-more"));
    host.advance(0.1f);
    tap("Buttons/btn-more");
    EXPECT_EQ(sdk::Links::opened().size(), 1u);
    EXPECT_EQ(clicks(), 1);
    host.advance(0.25f);
    ASSERT_TRUE(tap("Buttons/btn-more"));
    EXPECT_EQ(sdk::Links::opened().size(), 2u);
    EXPECT_EQ(clicks(), 2);
}

TEST_F(MainScreenTest, EveryHandlerDoesNothingWhileTheGateIsShut) {
    // With a best of 5001 and the modes unlocked every button is available, so the gate is the
    // only thing left that can hold a handler back.
    host.settings().setString("GameData", savedGames(5001));
    host.settings().setInt("modeLocked", 0);
    open();
    analytics.clear();
    MainScreen* screen = host.find("UICanvas/MainScreen")->getComponent<MainScreen>();
    // The handlers are called directly, not through taps, so each one has to check the gate itself
    // and can't rely on the button to filter the input.
    for (void (MainScreen::*handler)() :
         {&MainScreen::OnPlayClassicButtonPressed, &MainScreen::OnPlayPlusButtonPressed,
          &MainScreen::OnPlayHivoButtonPressed, &MainScreen::OnPlayDrobixPressed, &MainScreen::OnPlayRilvoBallPressed,
          &MainScreen::OnPlayHivoLevelPressed, &MainScreen::OnReviewPressed, &MainScreen::OnMorePressed,
          &MainScreen::OnQuitPressed}) {
        // Shut again before each call, so that no handler's result depends on what the one before
        // it did to the gate.
        InputManager::instance->DisableTouchForDelay(1);
        (screen->*handler)();
    }
    // A scene load would only show after a frame, so one passes before the checks.
    host.step();
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
    EXPECT_EQ(stack(), Names{"MainScreen"});
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_TRUE(sdk::Links::opened().empty());
    EXPECT_EQ(clicks(), 0);
    // A shut gate must also stop the stored flags, or the tutorial would be skipped without ever
    // having been shown.
    EXPECT_FALSE(host.settings().hasKey("Classic_playedBefore"));
}

TEST(MainScreenTexts, EveryLanguageNamesEveryModeAndButton) {
    engine::TestHost host;
    auto oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    for (const char* lang : {"en", "de", "fr"}) {
        sdk::Localization::setLanguage(lang);
        for (const char* term : {"home_endless", "home_levels", "home_mode_classic", "home_mode_plus", "home_mode_hivo",
                                 "home_mode_drobix", "home_mode_hivolevel", "home_mode_rilvo", "home_locked",
                                 "home_unlock_endless", "home_unlock_hint", "home_rate", "home_more", "home_quit"}) {
            EXPECT_TRUE(sdk::Localization::hasTerm(term)) << lang << " " << term;
            // A term whose text equals its own key would put that key on the button, so having the
            // term is not enough.
            EXPECT_NE(sdk::Localization::get(term), term) << lang << " " << term;
        }
    }
    // Language and asset root are static, so both are put back for the tests that follow in the
    // same process.
    sdk::Localization::reset();
    engine::assets::setRoot(oldRoot);
}

}  // namespace
