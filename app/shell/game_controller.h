#pragma once
// GameController: the home scene's window stack. Windows are made by name from the "UIScreens/" templates
// under UICanvas; going back closes the top window (at the home screen it asks whether to quit) and then shuts
// touch for half a second. One instance; it counts launches in "LaunchCount".
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class GameController : public engine::Component {
public:
    static inline engine::Ref<GameController> instance;
    static constexpr float kBackTouchBlock = 0.5f;

    static void Methods(engine::MethodTable<GameController>& m) {
        m.add("OnCloseButtonPressed", &GameController::OnCloseButtonPressed);
        m.add("goWindowStackBack", &GameController::goWindowStackBack);
        m.add("RestartGamePlay", &GameController::RestartGamePlay);
    }

    // Scene data: the canvas every window is made under.
    engine::Ref<engine::GameObject> UICanvas;
    // Bottom first; entries of destroyed windows read as null.
    std::vector<engine::Ref<engine::GameObject>> WindowStack;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Makes the window from "UIScreens/" + name, stretched under UICanvas, starts its add transition and pushes
    // it when push is set. A game screen replaces (destroys) the window below it. Null, logged, without a
    // template of that name.
    engine::GameObject* SpawnUIScreen(const std::string& name, bool push);
    // Pushes the window unless it is already on the stack.
    void PushWindow(engine::GameObject* window);
    // Pops the top window without destroying it (the caller's to destroy); null on an empty stack.
    engine::GameObject* PopWindow();
    engine::GameObject* PeekWindow() const;
    // One step back, then touch shut for half a second; at the home screen, the quit question and no shut.
    void goWindowStackBack();
    void OnCloseButtonPressed() { goWindowStackBack(); }
    // Pops the top window; a game-over window without a transition is destroyed too. Nothing on an empty stack.
    void RestartGamePlay();
    void OnBackButtonPressed();
    void UpdateLaunchCount();
    static bool isInternetAvailable();

private:
    std::string describeStack() const;
    bool duplicate_ = false;
};
