/*
 * Runs the in-game menu: opening and closing it, restarting the mode, and going home with or
 * without an interstitial. Button handlers pass the touch gate and then act through
 * GameController's window stack. The way home is split over two routines: GoHomeRoutine shows the
 * notice and tries the ad, and ReturnHomeRoutine does the leaving, started either directly or by
 * the ad's closed event. The three ad connections live from just before the show call until
 * ReturnHomeRoutine, or until the panel is destroyed.
 */
#include "shell/settings.h"

#include <string>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"
#include "services/audio_manager.h"
#include "shell/button_tap.h"
#include "shell/game_controller.h"

namespace {

void click() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonClickSound();
}

void logEvent(const std::string& name) {
    if (Tavik::AnalyticsHelper* analytics = Tavik::AnalyticsHelper::instance.get()) analytics->LogEvent(name);
}

void setActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->setActive(on);
}

}  // namespace

// The routine names here are the strings given to startRoutine below, so renaming one means
// changing both places.
void Settings::Methods(engine::MethodTable<Settings>& m) {
    m.add("OnMenuButtonPressed", &Settings::OnMenuButtonPressed);
    m.add("OnHomeButtonPressed", &Settings::OnHomeButtonPressed);
    m.add("OnRestartButtonPressed", &Settings::OnRestartButtonPressed);
    m.add("OpenMenu", &Settings::OpenMenu);
    m.add("CloseMenu", &Settings::CloseMenu);
    m.add("startGameUI", &Settings::startGameUI);
    m.add("startHomeUI", &Settings::startHomeUI);
    m.add("OnInterstitialImpression", &Settings::OnInterstitialImpression);
    m.add("OnInterstitialClick", &Settings::OnInterstitialClick);
    m.add("AdHelper_OnInterstitialAdClosed", &Settings::AdHelper_OnInterstitialAdClosed);
    m.routine("GoHomeRoutine", &Settings::GoHomeRoutine);
    m.routine("ReturnHomeRoutine", &Settings::ReturnHomeRoutine);
}

void Settings::OnMenuButtonPressed() {
    if (!AcceptButtonTap(kMenuTouchBlock)) return;
    if (isMenuOpen) {
        // Goes through the stack instead of calling CloseMenu, so that the window is popped as
        // well; CloseMenu alone would leave it on the stack.
        if (GameController* gc = GameController::instance.get()) gc->goWindowStackBack();
    } else {
        OpenMenu();
    }
}

void Settings::OnHomeButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    startRoutine("GoHomeRoutine");
}

void Settings::OnRestartButtonPressed() {
    if (!AcceptButtonTap(kTouchBlock)) return;
    // The second step may destroy the game screen and this panel with it; nothing below touches the panel.
    if (GameController* gc = GameController::instance.get()) {
        gc->goWindowStackBack();
        gc->goWindowStackBack();
    }
    // Wiped after the old screen has been stepped out of and before the new one is spawned, so the
    // new screen starts on reset data. Without a data manager the restart still goes on.
    if (GameDataManager* data = GameDataManager::instance.get())
        data->ResetGameData(GamePlay::GamePlayMode);
    else
        engine::logWarning("Settings OnRestartButtonPressed: no saved games to reset");
    startGameUI();
}

// Hides the notice and shows the buttons first, because an earlier GoHomeRoutine may have left
// them the other way round.
void Settings::OpenMenu() {
    setActive(TextAdWillShow, false);
    setActive(SettingsPanel, true);
    isMenuOpen = true;
    setMenuSprite(MenuOpenedSprite);
    playState("Open-Settings");
    if (GameController* gc = GameController::instance.get()) gc->PushWindow(gameObject());
}

void Settings::CloseMenu() {
    click();
    isMenuOpen = false;
    setMenuSprite(MenuClosedSprite);
    playState("Close-Settings");
}

// With no ad due, this goes straight to ReturnHomeRoutine. With one due, the notice replaces the
// buttons for half a second before the show call. The local flag then decides who leads home: this
// routine when nothing was shown, the closed event when an ad was.
engine::Routine Settings::GoHomeRoutine() {
    bool shown = false;
    if (AdPolicy::IsInterstitialAdDue()) {
        setNoticeLabel(true);
        setActive(TextAdWillShow, true);
        setActive(SettingsPanel, false);
        co_await engine::WaitSeconds{kNoticeSeconds};
        // Connected before the show call so that an event raised during that call is not missed.
        listenToAds();
        engine::logDebug("GoHome Start ShowInterstitial");
        shown = AdPolicy::TryShowInterstitialAd();
        engine::logDebug("GoHome End ShowInterstitial");
        co_await engine::WaitSeconds{kAfterShowSeconds};
        engine::logDebug("GoHome WaitForSeconds");
        // Turns off the label, not its object. ReturnHomeRoutine turns the label on again, and
        // GoHomeRoutine does so before the next notice.
        setNoticeLabel(false);
    }
    // A shown ad brings us home from its closed event.
    if (!shown) startRoutine("ReturnHomeRoutine");
}

engine::Routine Settings::ReturnHomeRoutine() {
    // When the ad's closed event started this routine, the wait lets that event finish first, so
    // its connection is not dropped from inside its own handler.
    co_await engine::WaitFrames{1};
    stopListeningToAds();
    // The panel is restored before the controller is looked up, so if there is no window stack the
    // player still has a working menu with its buttons visible.
    setNoticeLabel(true);
    setActive(TextAdWillShow, false);
    setActive(SettingsPanel, true);
    GameController* gc = GameController::instance.get();
    if (!gc) {
        engine::logWarning("Settings ReturnHomeRoutine: no window stack to go home through");
        co_return;
    }
    // The second step may destroy the game screen and this panel with it; startHomeUI needs neither.
    gc->goWindowStackBack();
    gc->goWindowStackBack();
    startHomeUI();
}

void Settings::startGameUI() {
    GameController* gc = GameController::instance.get();
    if (!gc) return;
    // Reads the mode at the time of the call, so a restart opens the screen of the mode that was
    // just reset.
    gc->SpawnUIScreen(GamePlay::GamePlayMode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay", true);
}

void Settings::startHomeUI() {
    if (GameController* gc = GameController::instance.get()) gc->SpawnUIScreen("MainScreen", true);
}

void Settings::OnInterstitialImpression() {
    logEvent("AdImpression_GoHome_" + std::string(ModeName(GamePlay::GamePlayMode)));
}

void Settings::OnInterstitialClick() {
    logEvent("AdClick_GoHome_" + std::string(ModeName(GamePlay::GamePlayMode)));
}

// Leaves the real work to the routine, since the connection that led here must not be reset yet.
void Settings::AdHelper_OnInterstitialAdClosed() {
    engine::logDebug("Settings AdHelper_OnInterstitialAdClosed");
    startRoutine("ReturnHomeRoutine");
}

void Settings::OnDestroy() { stopListeningToAds(); }

bool Settings::listensToAds() const {
    return adClosed_.connected() || adImpression_.connected() || adClick_.connected();
}

// Drops old connections first, so a second trip home does not get each event twice, and none
// linger when there is no ad helper.
void Settings::listenToAds() {
    stopListeningToAds();
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    if (!ads) return;
    // The handlers hold a Ref and test it on each call, so an event that arrives after the panel
    // is gone does nothing.
    engine::Ref<Settings> self(this);
    auto forward = [self](void (Settings::*handler)()) {
        return [self, handler] {
            if (Settings* s = self.get()) (s->*handler)();
        };
    };
    adClosed_ = ads->OnInterstitialAdClosed.addScoped(forward(&Settings::AdHelper_OnInterstitialAdClosed));
    adImpression_ = ads->OnOnInterstitialAdImpression.addScoped(forward(&Settings::OnInterstitialImpression));
    adClick_ = ads->OnOnInterstitialAdClicked.addScoped(forward(&Settings::OnInterstitialClick));
}

// Harmless to repeat: ReturnHomeRoutine calls it even when no ad was due, and OnDestroy may call
// it again after that.
void Settings::stopListeningToAds() {
    adClosed_.reset();
    adImpression_.reset();
    adClick_.reset();
}

void Settings::playState(const char* state) {
    if (auto* animator = getComponent<engine::Animator>()) animator->play(state);
}

void Settings::setMenuSprite(const engine::Sprite* sprite) {
    // Without a sprite in the scene data the button keeps the image it has.
    if (engine::Image* image = MenuButtonImage.get(); image && sprite) image->setSprite(sprite);
}

// Also called while the notice object may be inactive: GoHomeRoutine enables the label before it
// shows the object.
void Settings::setNoticeLabel(bool enabled) {
    if (engine::GameObject* notice = TextAdWillShow.get())
        if (auto* label = notice->getComponentInChildren<engine::Text>(true)) label->setEnabled(enabled);
}
