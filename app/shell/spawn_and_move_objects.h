#pragma once
// SpawnAndMoveObjects: DoTask is a routine (for the caller to run) that makes quality copies of the template,
// gapTime apart, each placed at waypoint 0 and sent along the whole path; at its end the copy's own
// components get "OnMoveComplete". Waypoints come from path's positions unless SetWaypoints gave them.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "shell/tween_args.h"

class SpawnAndMoveObjects : public engine::Component {
public:
    std::string objectTemplate;  // template path
    int quality = 0;             // how many to spawn
    float gapTime = 0;
    TweenArgs tweenArgs;
    std::vector<engine::Ref<engine::GameObject>> path;
    std::vector<engine::Vector3> waypoints;

    // Replaces the waypoints path would give; call before DoTask.
    void SetWaypoints(std::vector<engine::Vector3> points);
    // Ends at once (logged) without a template or waypoints.
    engine::Routine DoTask();

private:
    bool waypointsSet_ = false;
};
