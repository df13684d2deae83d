/*
 * Instantiates the template before the shared created step, and only while no GameMaster instance
 * exists.
 */
#include "sixsided/base_controller.h"

#include "engine/core/world.h"
#include "shell/game_master.h"

namespace HivoPuzzle {

void BaseController::OnCreated() {
    if (!GameMaster::instance && !gameMaster.empty()) world().instantiate(gameMaster);
    ::BaseController::OnCreated();
}

}  // namespace HivoPuzzle
