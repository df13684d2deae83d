#include "shell/move_on_line.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "shell/app_utils.h"

void MoveOnLine::Methods(engine::MethodTable<MoveOnLine>& m) {
    m.add("OnMoveToPointComplete", &MoveOnLine::OnMoveToPointComplete);
}

void MoveOnLine::Start() {
    if (!pointA || !pointB) {
        engine::logWarning("MoveOnLine on " + name() + ": needs both points; it stays where it is");
        return;
    }
    if (AppUtils::IsSamePoint(transform()->position(), pointA->transform()->position())) {
        OnMoveToPointComplete();
        return;
    }
    engine::moveTo(gameObject(), engine::TweenArgs()
                                     .set("position", pointA->transform()->position())
                                     .set("speed", speed)
                                     .set("easeType", easetype)
                                     .set("oncomplete", "OnMoveToPointComplete"));
}

void MoveOnLine::OnMoveToPointComplete() {
    if (!pointB) return;
    engine::moveTo(gameObject(), engine::TweenArgs()
                                     .set("position", pointB->transform()->position())
                                     .set("looptype", "pingpong")
                                     .set("speed", speed)
                                     .set("easeType", easetype));
}
