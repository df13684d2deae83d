#pragma once
// The "GameOver" window: the finished game's score counted up from 0 and the best score, with home, close,
// retry and share. Being shown wipes the saved game of the mode in force (its best score stays) and stores it,
// so the next start of that mode is a new game.
#include "blockpuzzle/game_play_mode_type.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

class GameOver : public engine::Component {
public:
    static void Methods(engine::MethodTable<GameOver>& m) {
        m.add("OnHomeButtonPressed", &GameOver::OnHomeButtonPressed);
        m.add("OnCloseButtonPressed", &GameOver::OnCloseButtonPressed);
        m.add("OnRetryButtonPressed", &GameOver::OnRetryButtonPressed);
        m.add("OnShareButtonPressed", &GameOver::OnShareButtonPressed);
        m.add("startHomeUI", &GameOver::startHomeUI);
        m.add("startGameUI", &GameOver::startGameUI);
        m.routine("UpdateScore", &GameOver::UpdateScore);
    }

    engine::Ref<engine::Text> txtScore;
    engine::Ref<engine::Text> txtBestScore;
    GamePlayModeType gameMode = GamePlayModeType::classic;

    // "session_break_" + mode = 0, then ResetGameData of GamePlay::GamePlayMode and saveData.
    void OnEnable() override;
    // Puts this window on the window stack (once).
    void Start() override;

    // Shows the best score, empties the score label and counts it up; the reason is not shown.
    void setScore(GamePlayModeType mode, int score, int bestScore, const std::string& reason = {});
    // Counts the score label from 0 to score (a step of score / 100, at least 1), swollen to 1.2 meanwhile.
    engine::Routine UpdateScore(int score);

    // Each asks the touch gate first and then clicks.
    void OnHomeButtonPressed();
    void OnCloseButtonPressed();
    // Back out of this window and the game, reset the mode's saved game, open a new game screen.
    void OnRetryButtonPressed();
    // Logs "share"; nothing else.
    void OnShareButtonPressed();
    // "MainScreen" on the window stack.
    void startHomeUI();
    // "GamePlay_hivo" in the hivo mode, else "GamePlay", on the window stack.
    void startGameUI();

private:
    bool buttonAllowed();
    void leave();
};
