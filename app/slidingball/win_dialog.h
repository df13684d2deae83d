#pragma once
// WinDialog: the end of a level. It names the level, drops in the stars stored for it one by one, hides Replay
// after three stars, and runs Next, Replay or Menu once its closing animation has ended. Only the first of
// those presses counts: later ones, while it closes, do nothing.
#include <array>
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "shell/dialog.h"

namespace RilvoBall {

class WinDialog : public Dialog {
public:
    static constexpr float kFirstStarDelay = 0.5f;
    static constexpr float kStarStep = 0.3f;
    static constexpr float kStarDrop = 40;
    static constexpr float kStarStartScale = 7;
    static constexpr float kStarStartAlpha = 0.3f;
    static constexpr int kPlayScene = 5;
    static constexpr int kSelectionScene = 4;

    static void Methods(engine::MethodTable<WinDialog>& m) {
        Dialog::Methods(m);
        m.routine("ShowStarsRoutine", &WinDialog::ShowStarsRoutine);
        m.add("OnNextClick", &WinDialog::OnNextClick);
        m.add("OnReplayClick", &WinDialog::OnReplayClick);
        m.add("OnMenuClick", &WinDialog::OnMenuClick);
    }

    std::array<engine::Ref<engine::GameObject>, 3> stars;
    engine::Ref<engine::Text> levelName;
    engine::Ref<engine::GameObject> replayButton;
    engine::Ref<engine::GameObject> nextButton;

    void Start() override;
    // The back key leaves for the level list as Menu does, rather than closing onto a finished board.
    void Update() override;
    void OnNextClick();
    void OnReplayClick();
    void OnMenuClick();

    // Shows n stars: 0.5 s, then one every 0.3 s, each falling 40 units from scale 7 and alpha 0.3.
    engine::Routine ShowStarsRoutine(int n);

private:
    // The button sound, then the action after the close: only for the first press.
    void closeThen(std::function<void()> action);
    bool actionQueued_ = false;
};

}  // namespace RilvoBall
