#include "shell/move_on_path.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween.h"

void MoveOnPath::Methods(engine::MethodTable<MoveOnPath>& m) {
    m.add("MoveToPointComplete", &MoveOnPath::MoveToPointComplete);
}

void MoveOnPath::SetWaypoints(std::vector<engine::Vector3> points) {
    waypoints = std::move(points);
    waypointsSet_ = true;
}

void MoveOnPath::Start() {
    if (!waypointsSet_) {
        waypoints.clear();
        for (const auto& t : paths)
            if (t) waypoints.push_back(t->transform()->position());
    }
    if (waypoints.size() < 2) {
        engine::logWarning("MoveOnPath on " + name() + ": needs at least two waypoints; it stays where it is");
        return;
    }
    MoveToPointComplete();
}

void MoveOnPath::MoveToPointComplete() {
    const int last = int(waypoints.size()) - 1;
    if (last < 1) return;
    // The scene sets where it starts: an index off the path starts from its nearer end.
    currentIndex = std::clamp(currentIndex, 0, last);
    switch (loopType) {
        case engine::LoopType::None:
            if (currentIndex >= last) return;
            ++currentIndex;
            break;
        case engine::LoopType::Loop:
            currentIndex = (currentIndex + 1) % (last + 1);
            break;
        case engine::LoopType::PingPong:
            // Turn only at the end it is heading for: one heading back from the last waypoint goes on back.
            pathDirection = pathDirection < 0 ? -1 : 1;
            if ((pathDirection == -1 && currentIndex == 0) || (pathDirection == 1 && currentIndex == last))
                pathDirection = -pathDirection;
            currentIndex += pathDirection;
            break;
    }
    engine::moveTo(gameObject(), engine::TweenArgs()
                                     .set("position", waypoints[size_t(currentIndex)])
                                     .set("speed", speed)
                                     .set("easeType", easeType)
                                     .set("oncomplete", "MoveToPointComplete"));
}
