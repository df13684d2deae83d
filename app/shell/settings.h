#pragma once
// Settings: the block-puzzle game screen's in-game menu, the window "Settings-Screen-GamePlay". It lives on the
// game screen while closed; opening pushes it on the window stack, and the stack's back step closes it. From
// the open menu the player goes home (first an interstitial when one is due, announced by a short notice) or
// restarts the mode in force.
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

class Settings : public engine::Component {
public:
    static constexpr const char* kWindowName = "Settings-Screen-GamePlay";
    static constexpr float kMenuTouchBlock = 0.7f;
    static constexpr float kTouchBlock = 0.3f;
    // How long the notice shows before the interstitial, and the pause after the show call.
    static constexpr float kNoticeSeconds = 0.5f;
    static constexpr float kAfterShowSeconds = 0.2f;

    static void Methods(engine::MethodTable<Settings>& m);

    // Scene data.
    engine::Ref<engine::Image> MenuButtonImage;
    const engine::Sprite* MenuOpenedSprite = nullptr;
    const engine::Sprite* MenuClosedSprite = nullptr;
    engine::Ref<engine::GameObject> SettingContent;
    engine::Ref<engine::GameObject> TextAdWillShow;  // carries the notice's Text
    engine::Ref<engine::GameObject> SettingsPanel;   // the menu's buttons

    bool isMenuOpen = false;

    // Button handlers: each asks the touch gate first and does nothing when it refuses, then clicks.
    // Open: back one window (which closes the menu); closed: OpenMenu.
    void OnMenuButtonPressed();
    void OnHomeButtonPressed();
    // Back twice (the menu, then the game screen), the mode's game wiped, a fresh game screen of that mode.
    void OnRestartButtonPressed();

    // Shows the buttons (not the notice), swaps the menu sprite, plays "Open-Settings", pushes this window.
    void OpenMenu();
    // Clicks, swaps the sprite back and plays "Close-Settings"; the window stack pops the window itself.
    void CloseMenu();

    // The notice and the interstitial when one is due, then home (at once, or when the ad has closed).
    engine::Routine GoHomeRoutine();
    // A frame later: stops listening to the ads, restores the panel, back twice and a new home screen.
    engine::Routine ReturnHomeRoutine();

    // "GamePlay_hivo" in the six-sided mode, else "GamePlay", pushed.
    void startGameUI();
    void startHomeUI();

    void OnInterstitialImpression();
    void OnInterstitialClick();
    void AdHelper_OnInterstitialAdClosed();

    // A panel that goes while waiting for an ad must not be called by it afterwards.
    void OnDestroy() override;

    // True while the interstitial's closed, impression and click events reach this panel.
    bool listensToAds() const;

private:
    void listenToAds();
    void stopListeningToAds();
    void playState(const char* state);
    void setMenuSprite(const engine::Sprite* sprite);
    void setNoticeLabel(bool enabled);

    engine::ScopedConnection adClosed_, adImpression_, adClick_;
};
