#pragma once
// The intro screens around the classic tutorial and the plus mode ("Classic_HelpIntro", "Classic_HelpIntro_3",
// "PlusModeIntroScreen"). Its button handlers open the tutorial or the game screen through the window stack and
// set the flags the game reads; each does nothing when the touch gate refuses input (0.3 s lock).
#include "engine/core/game_object.h"

class IntroAndHelpScreen : public engine::Component {
public:
    static void Methods(engine::MethodTable<IntroAndHelpScreen>& m) {
        m.add("OnTutorialClick", &IntroAndHelpScreen::OnTutorialClick);
        m.add("OnOkClick", &IntroAndHelpScreen::OnOkClick);
        m.add("OnClickSkip", &IntroAndHelpScreen::OnClickSkip);
        m.add("OnhelpComplete", &IntroAndHelpScreen::OnhelpComplete);
        m.add("OnPlusModeIntroScreen", &IntroAndHelpScreen::OnPlusModeIntroScreen);
    }

    void Awake() override;
    void OnEnable() override;
    // On "Classic_HelpIntro" the tutorial starts at once.
    void Start() override;

    // Closes this screen and (re)starts the tutorial.
    void OnTutorialClick();
    void OnOkClick();
    // Closes this screen and opens the classic game; the tutorial flag stays as it is.
    void OnClickSkip();
    // Closes this screen, ends the tutorial and opens the classic game.
    void OnhelpComplete();
    // Closes this screen and opens the game in the plus mode.
    void OnPlusModeIntroScreen();

private:
    static void startTutorial();
};
