#pragma once
// MainScreen: the home window ("MainScreen") of the home scene. It shows a play button per game mode, each
// non-classic one with a locked twin ("-lock"), the progress of every game, the unlock hint of the level games
// and the rate, more-games and quit buttons. The block-puzzle modes open as windows on the window stack; the
// other games load their scenes directly. It keeps no state: it runs its steps each time it is made.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class MainScreen : public engine::Component {
public:
    // The classic best above which the level games open and the rate button shows.
    static constexpr int kUnlockScore = 5000;
    static constexpr float kTouchBlock = 0.3f;

    // Stored keys (the engine's store, plain ints).
    static constexpr const char* kModeLockedKey = "modeLocked";
    static constexpr const char* kClassicPlayedKey = "Classic_playedBefore";
    static constexpr const char* kPlusPlayedKey = "Plus_playedbefore";

    // Scene data.
    engine::Ref<engine::Text> textProgressClassic;
    engine::Ref<engine::Text> textProgressHivo;
    engine::Ref<engine::Text> textProgressPlus;
    engine::Ref<engine::Text> textProgressDrobix;
    engine::Ref<engine::Text> textProgressLevelHivo;
    engine::Ref<engine::Text> textProgressLevelRilvo;
    engine::Ref<engine::Text> unlockLevelModeHint;
    engine::Ref<engine::GameObject> btnReview;

    static void Methods(engine::MethodTable<MainScreen>& m) {
        m.add("OnPlayClassicButtonPressed", &MainScreen::OnPlayClassicButtonPressed);
        m.add("OnPlayPlusButtonPressed", &MainScreen::OnPlayPlusButtonPressed);
        m.add("OnPlayHivoButtonPressed", &MainScreen::OnPlayHivoButtonPressed);
        m.add("OnPlayDrobixPressed", &MainScreen::OnPlayDrobixPressed);
        m.add("OnPlayRilvoBallPressed", &MainScreen::OnPlayRilvoBallPressed);
        m.add("OnPlayHivoLevelPressed", &MainScreen::OnPlayHivoLevelPressed);
        m.add("OnReviewPressed", &MainScreen::OnReviewPressed);
        m.add("OnMorePressed", &MainScreen::OnMorePressed);
        m.add("OnQuitPressed", &MainScreen::OnQuitPressed);
    }

    // Logs the screen, joins the window stack, applies the locks and fills the progress labels.
    void Start() override;

    // Each handler does nothing while the touch gate refuses (0.3 s, locking); else it clicks and acts.
    void OnPlayClassicButtonPressed();
    void OnPlayPlusButtonPressed();
    // Opens "GamePlay_hivo" and names the window "GamePlay".
    void OnPlayHivoButtonPressed();
    // Opens the falling-bricks home, where its modes are chosen.
    void OnPlayDrobixPressed();
    void OnPlayRilvoBallPressed();
    void OnPlayHivoLevelPressed();
    void OnReviewPressed();
    void OnMorePressed();
    // Back one window, which at the home screen asks whether to quit.
    void OnQuitPressed();

    // "current/best" of a block-puzzle mode, "n/250" and "n/240" of the level games, as shown.
    static std::string ScoreText(int current, int best) { return std::to_string(current) + "/" + std::to_string(best); }

private:
    // The touch gate's answer; when it lets the tap through, the click sounds.
    bool acceptTap();
    engine::GameObject* openWindow(const std::string& name);
    // Shows the named button under its menu and hides its "-lock" twin, or the reverse.
    void showUnlocked(std::string_view path, bool unlocked);
    void fillProgress(int& classicBest);
};
