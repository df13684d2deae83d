#pragma once
// MoveOnLine: goes to pointA at speed, then travels between pointA and pointB for ever (ping-pong).
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/easing.h"

class MoveOnLine : public engine::Component {
public:
    // "OnMoveToPointComplete", the completion of the move to pointA.
    static void Methods(engine::MethodTable<MoveOnLine>& m);

    engine::Ref<engine::GameObject> pointA, pointB;
    float speed = 0.7f;
    engine::EaseFn easetype = engine::easeLinear;

    // Without both points it logs and stays.
    void Start() override;
    void OnMoveToPointComplete();
};
