/*
 * Leaves the one-instance rule to KeepSingleInstance and the static reference.
 */
#include "shell/game_master.h"

#include "engine/core/world.h"
#include "shell/kept_instance.h"

engine::Ref<GameMaster> GameMaster::instance;

void GameMaster::Awake() { KeepSingleInstance(this, instance); }
