/*
 * Turns button presses on the intro cards into a change of window. A handler asks the touch gate
 * first, closes its own screen, sets the static game mode and, where needed, the help flag, and
 * then has the window stack spawn the next window. The flags are set before the spawn, so whatever
 * the new window reads while it starts is already in place.
 */
#include "blockpuzzle/intro_and_help_screen.h"

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "engine/core/log.h"
#include "services/analytics_helper.h"
#include "services/audio_manager.h"
#include "shell/game_controller.h"

namespace {

void clickSound() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonClickSound();
}

void closeCurrentScreen() {
    if (GameController* gc = GameController::instance.get()) gc->OnCloseButtonPressed();
}

void open(const char* window) {
    if (GameController* gc = GameController::instance.get()) gc->SpawnUIScreen(window, true);
    else engine::logError(std::string("IntroAndHelpScreen: no window stack to open ") + window);
}

void setHelpRunning(int on) {
    if (GameDataManager* data = GameDataManager::instance.get()) data->isHelpRunning = on;
}

// This is more than a query: a yes also shuts input for 0.3 s, so a handler may ask only once per
// press, as a second ask would be refused.
bool gateOpen() { return InputManager::CanInput(0.3f, true); }

}  // namespace

void IntroAndHelpScreen::Awake() { engine::logDebug("IntroAndHelpScreen Awake"); }

void IntroAndHelpScreen::OnEnable() { engine::logDebug("IntroAndHelpScreen OnEnable"); }

void IntroAndHelpScreen::Start() {
    engine::logDebug("IntroAndHelpScreen Start: " + gameObject()->name());
    // The three intro windows share this component, so the object's name decides. This path
    // neither asks the gate nor closes the card.
    if (gameObject()->name() == "Classic_HelpIntro") startTutorial();
}

void IntroAndHelpScreen::startTutorial() {
    setHelpRunning(1);
    // The tutorial is a classic game; every door into it says so, whatever mode was played last.
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    open("GamePlay_help");
}

void IntroAndHelpScreen::OnTutorialClick() {
    if (!gateOpen()) return;
    closeCurrentScreen();
    clickSound();
    startTutorial();
}

void IntroAndHelpScreen::OnOkClick() {
    if (!gateOpen()) return;
    clickSound();
    closeCurrentScreen();
    startTutorial();
}

void IntroAndHelpScreen::OnClickSkip() {
    if (!gateOpen()) return;
    closeCurrentScreen();
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    open("GamePlay");
    clickSound();
}

void IntroAndHelpScreen::OnhelpComplete() {
    if (!gateOpen()) return;
    clickSound();
    closeCurrentScreen();
    setHelpRunning(0);
    GamePlay::GamePlayMode = GamePlayModeType::classic;
    open("GamePlay");
    if (Tavik::AnalyticsHelper* analytics = Tavik::AnalyticsHelper::instance.get())
        analytics->SetCurrentScreen("GamePlayClassic");
}

void IntroAndHelpScreen::OnPlusModeIntroScreen() {
    if (!gateOpen()) return;
    clickSound();
    closeCurrentScreen();
    GamePlay::GamePlayMode = GamePlayModeType::plus;
    // The flag lives outside this screen, so a 1 left by an earlier tutorial would otherwise carry
    // over into the plus game.
    setHelpRunning(0);
    open("GamePlay");
}
