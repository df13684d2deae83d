#pragma once
// MoveOnPath: walks its waypoints one tween at a time, from waypoint 0 (where the object stands) to 1 and on:
// with loop type none it stops at the last, with loop it goes round (..., last, 0, 1, ...), with ping-pong it
// turns at both ends. Waypoints come from the paths' world positions when it starts, unless SetWaypoints gave
// them. Fewer than two waypoints: it logs and stays.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/easing.h"
#include "engine/tween/tween_args.h"

class MoveOnPath : public engine::Component {
public:
    // "MoveToPointComplete", the completion of each move.
    static void Methods(engine::MethodTable<MoveOnPath>& m);

    std::vector<engine::Ref<engine::GameObject>> paths;
    float speed = 0.7f;
    engine::LoopType loopType = engine::LoopType::None;
    engine::EaseFn easeType = engine::easeLinear;
    int currentIndex = 0;
    int pathDirection = 1;
    std::vector<engine::Vector3> waypoints;

    // Replaces the waypoints the transforms would give; call before it starts.
    void SetWaypoints(std::vector<engine::Vector3> points);
    void Start() override;
    // Advances the index by the loop type and moves to the waypoint there.
    void MoveToPointComplete();

private:
    bool waypointsSet_ = false;
};
