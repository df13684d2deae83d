/*
 * Looks up the current world afresh on each call, so templates must be registered while their
 * world is current; without one, has() answers false.
 */
#include "engine/core/templates.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void Templates::add(std::string path, TemplateRegistry::Builder build) {
    World* w = World::current();
    if (!w) {
        logError("Templates::add(\"" + path + "\"): no current world");
        return;
    }
    w->templates().add(std::move(path), std::move(build));
}

bool Templates::has(std::string_view path) {
    World* w = World::current();
    return w && w->templates().has(path);
}

}  // namespace engine
