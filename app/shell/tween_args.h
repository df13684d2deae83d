#pragma once
// Tween settings a scene gives a component (the spawner's motion). Not the argument table of a tween request
// (engine::TweenArgs).
#include "engine/math/easing.h"
#include "engine/tween/tween_args.h"

struct TweenArgs {
    float speed = 0.7f;
    engine::LoopType loopType = engine::LoopType::None;
    engine::EaseFn easeType = engine::easeLinear;
};
