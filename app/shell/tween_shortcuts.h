#pragma once
// Forwarders to the tweens of an object; a null object is ignored.
#include "engine/core/game_object.h"
#include "engine/tween/tween_args.h"

class TweenShortcuts {
public:
    static void Init(engine::GameObject* target);
    static void ValueTo(engine::GameObject* target, const engine::TweenArgs& args);
    static void MoveTo(engine::GameObject* target, const engine::TweenArgs& args);
    static void MoveFrom(engine::GameObject* target, const engine::TweenArgs& args);
    static void ScaleTo(engine::GameObject* target, const engine::TweenArgs& args);
};
