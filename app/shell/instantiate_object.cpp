#include "shell/instantiate_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

void InstantiateObject::Start() {
    if (repeat && gapTime == 0) {
        engine::logError("You must set gap time between each repeat.");
        return;
    }
    startRoutine(SpawnRoutine());
}

bool InstantiateObject::Spawn() {
    if (!world().templates().has(gameObj)) {
        if (!warned_) engine::logWarning("InstantiateObject on " + name() + ": no template '" + gameObj + "'");
        warned_ = true;
        return false;
    }
    engine::Transform* self = transform();
    engine::GameObject* copy =
        world().instantiate(gameObj, self->position(), self->eulerAngles(), isChild ? gameObject() : nullptr);
    if (!copy) return false;
    copy->transform()->setLocalScale({1, 1, 1});
    return true;
}

engine::Routine InstantiateObject::SpawnRoutine() {
    co_await engine::WaitSeconds{delayTime};
    if (!Spawn() || !repeat) co_return;
    for (int made = 1; infinity || made < numRepeat + 1; ++made) {
        co_await engine::WaitSeconds{gapTime};
        if (!Spawn()) co_return;
    }
}
