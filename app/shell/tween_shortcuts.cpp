/*
 * Passes each call straight to the engine's tween function of the same kind, with the arguments
 * unchanged; no state is kept and no target is checked here.
 */
#include "shell/tween_shortcuts.h"

#include "engine/tween/tween.h"

void TweenShortcuts::Init(engine::GameObject* target) { engine::initTweens(target); }
void TweenShortcuts::ValueTo(engine::GameObject* target, const engine::TweenArgs& args) { engine::valueTo(target, args); }
void TweenShortcuts::MoveTo(engine::GameObject* target, const engine::TweenArgs& args) { engine::moveTo(target, args); }
void TweenShortcuts::MoveFrom(engine::GameObject* target, const engine::TweenArgs& args) {
    engine::moveFrom(target, args);
}
void TweenShortcuts::ScaleTo(engine::GameObject* target, const engine::TweenArgs& args) { engine::scaleTo(target, args); }
