/*
 * Runs a stack of windows whose last entry is the one on top. SpawnUIScreen makes a window and may
 * push it; goWindowStackBack and RestartGamePlay take the top one off again through PopWindow.
 * Popping and destroying are separate steps, because WindowStackEvents may report that a leaving
 * window has a transition, and then it is not destroyed here. The stack holds references, so an
 * entry can outlive its window and read as null.
 */
#include "shell/game_controller.h"

#include <algorithm>

#include "blockpuzzle/input_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "sdk/links/reachability.h"
#include "shell/back_key.h"
#include "shell/tween_shortcuts.h"
#include "shell/window_stack_events.h"

namespace {

// Exact names only; a window with any other name is stacked above the current one instead of
// replacing it.
bool isGameScreen(std::string_view name) {
    return name == "GamePlay" || name == "GamePlay_help" || name == "GamePlay_hivo";
}

const char* boolText(bool b) { return b ? "True" : "False"; }

// Closes the in-game settings menu through the panel's "CloseMenu"; false when no component of the window
// answers it.
bool closeSettingsMenu(engine::GameObject* window) {
    // The first component that has the method decides the result; later ones are not asked.
    for (engine::Component* c : window->components())
        if (c->hasMethod("CloseMenu")) return c->callMethod("CloseMenu");
    return false;
}

}  // namespace

void GameController::Awake() {
    if (GameController* live = instance.get(); live && live != this) {
        // Start and Update test this flag, so a copy that still gets called after destroy neither
        // counts a launch nor answers the back key.
        duplicate_ = true;
        engine::destroy(gameObject());
        return;
    }
    instance = this;
}

void GameController::Start() {
    if (duplicate_) return;
    UpdateLaunchCount();
    engine::Time::setTargetFrameRate(60);
}

void GameController::Update() {
    if (duplicate_) return;
    // The touch gate is asked only on a frame with a back press, since && stops at the first
    // false.
    if (BackKey::Pressed() && InputManager::CanInput(0.3f, true)) OnBackButtonPressed();
}

void GameController::OnBackButtonPressed() { engine::logDebug("GameController OnBackButtonPressed"); }

void GameController::UpdateLaunchCount() {
    // A missing counter reads as 0, so the first launch stores 1.
    engine::Prefs::SetInt("LaunchCount", engine::Prefs::GetInt("LaunchCount", 0) + 1);
}

// Tells only that a local or carrier network is reachable, not that a server answers.
bool GameController::isInternetAvailable() {
    sdk::NetworkReachability r = sdk::Reachability::current();
    return r == sdk::NetworkReachability::ReachableViaLocalAreaNetwork ||
           r == sdk::NetworkReachability::ReachableViaCarrierDataNetwork;
}

engine::GameObject* GameController::SpawnUIScreen(const std::string& name, bool push) {
    engine::logDebug("GameController SpawnUIScreen: " + name + ", doAddToStack: " + boolText(push));
    // Only the top entry is replaced: with [MainScreen], spawning "GamePlay" with push set pops
    // and destroys MainScreen and ends as [GamePlay].
    if (isGameScreen(name) && !WindowStack.empty()) {
        engine::logDebug("GameController SpawnUIScreen: " + name + ", WindowStack: " +
                         std::to_string(WindowStack.size()));
        if (engine::GameObject* below = PopWindow()) engine::destroy(below);
    }
    engine::GameObject* window = engine::instantiate("UIScreens/" + name, UICanvas.get());
    if (!window) {
        engine::logError("GameController SpawnUIScreen: no window template \"UIScreens/" + name + "\"");
        return nullptr;
    }
    window->setName(name);
    if (auto* rt = window->getComponent<engine::RectTransform>()) {
        rt->setParent(UICanvas.get(), false);
        rt->setSizeDelta({0, 0});
    } else {
        window->transform()->setParent(UICanvas ? UICanvas->transform() : nullptr, false);
    }
    window->transform()->setLocalPosition({0, 0, 0});
    window->transform()->setLocalScale({1, 1, 1});
    TweenShortcuts::Init(window);
    WindowStackEvents::OnWindowAdded(window);
    window->setActive(true);
    // Without push the window shows but stays off the stack, so goWindowStackBack cannot reach it
    // unless PushWindow is called later.
    if (push) PushWindow(window);
    return window;
}

void GameController::PushWindow(engine::GameObject* window) {
    if (!window) return;
    // A destroyed window's entry reads as null and cannot match, because the window is known to be
    // non-null here.
    bool onStack = std::any_of(WindowStack.begin(), WindowStack.end(),
                               [window](const engine::Ref<engine::GameObject>& w) { return w.get() == window; });
    if (!onStack) WindowStack.emplace_back(window);
}

// Null has two meanings: the stack was empty, or the top window was already destroyed. In the
// second case its entry is still removed.
engine::GameObject* GameController::PopWindow() {
    if (WindowStack.empty()) return nullptr;
    engine::GameObject* top = WindowStack.back().get();
    engine::logError((top ? top->name() : std::string("(destroyed)")) + "  pop");
    WindowStack.pop_back();
    return top;
}

engine::GameObject* GameController::PeekWindow() const {
    return WindowStack.empty() ? nullptr : WindowStack.back().get();
}

std::string GameController::describeStack() const {
    std::string s = "[";
    for (size_t i = 0; i < WindowStack.size(); ++i) {
        if (i) s += ", ";
        s += WindowStack[i] ? WindowStack[i]->name() : "(destroyed)";
    }
    return s + "]";
}

// The name of the top window picks the way back: the home screen stays and gets a question on top,
// the settings window closes its own menu, and other windows leave through their transition or are
// destroyed.
void GameController::goWindowStackBack() {
    engine::logDebug("GameController goWindowStackBack: " + describeStack());
    if (!WindowStack.empty()) {
        engine::logDebug("GameController goWindowStackBack Count: " + std::to_string(WindowStack.size()));
        engine::GameObject* top = PeekWindow();
        if (top && top->name() == "MainScreen") {
            // The stack becomes [MainScreen, Quit-Confirm-Game], so the next step back takes the
            // general branch below and returns to [MainScreen].
            SpawnUIScreen("Quit-Confirm-Game", true);
            return;
        }
        if (top && top->name() == "Settings-Screen-GamePlay") {
            if (!closeSettingsMenu(top))
                engine::logWarning("GameController goWindowStackBack: the settings window has no menu to close");
            // Popped whether or not the menu answered, and not destroyed in this branch.
            PopWindow();
        } else {
            // A true result from OnWindowRemove means a transition is handling the window, so
            // destroying it now would cut that short. A null top skips the call, yet its dead
            // entry is still popped below.
            bool destroyIt = top && !WindowStackEvents::OnWindowRemove(top);
            if (destroyIt) engine::logDebug("GameController Destroy currentWindow: " + top->name());
            // Popped first: a destroyed window's entry reads as null, and the pop line would lose its name.
            PopWindow();
            if (destroyIt) engine::destroy(top);
        }
    }
    // Reached on an empty stack as well; only the quit question returns before it.
    if (InputManager* gate = InputManager::instance.get()) gate->DisableTouchForDelay(kBackTouchBlock);
}

void GameController::RestartGamePlay() {
    if (WindowStack.empty()) return;
    engine::GameObject* top = PeekWindow();
    // OnWindowRemove is called only for "GameOver", as the name is tested first. [GamePlay,
    // GameOver] becomes [GamePlay]; a top window of another name is popped but left alive.
    bool destroyIt = top && top->name() == "GameOver" && !WindowStackEvents::OnWindowRemove(top);
    PopWindow();
    if (destroyIt) engine::destroy(top);
}
