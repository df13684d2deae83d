/*
 * Turns a template into a timed stream of copies, each tweened along a shared list of waypoints
 * that is rebuilt from the path objects at each run unless it was set directly.
 */
#include "shell/spawn_and_move_objects.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

void SpawnAndMoveObjects::SetWaypoints(std::vector<engine::Vector3> points) {
    waypoints = std::move(points);
    waypointsSet_ = true;
}

engine::Routine SpawnAndMoveObjects::DoTask() {
    if (!waypointsSet_) {
        waypoints.clear();
        for (const auto& t : path)
            if (t) waypoints.push_back(t->transform()->position());
    }
    if (waypoints.empty() || !world().templates().has(objectTemplate)) {
        engine::logWarning("SpawnAndMoveObjects on " + name() + ": needs a template and a path; spawns nothing");
        co_return;
    }
    for (int i = 0; i < quality; ++i) {
        engine::GameObject* copy = world().instantiate(objectTemplate, waypoints[0], {}, nullptr);
        // A failed copy still uses up one turn and its wait.
        if (copy)
            engine::moveTo(copy, engine::TweenArgs()
                                     .set("path", waypoints)
                                     .set("speed", tweenArgs.speed)
                                     .set("easeType", tweenArgs.easeType)
                                     .set("oncomplete", "OnMoveComplete"));
        // The wait follows the last copy too: with quality 3 and gapTime 0.5, copies come at 0,
        // 0.5 and 1 s and the routine ends at 1.5 s.
        co_await engine::WaitSeconds{gapTime};
    }
}
