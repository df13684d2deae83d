/*
 * Leaves the one-instance rule to KeepSingleInstance, which works on the static reference.
 */
#include "shell/donot_destroy_on_load.h"

#include "shell/kept_instance.h"

engine::Ref<DonotDestroyOnLoad> DonotDestroyOnLoad::instance;

void DonotDestroyOnLoad::Awake() { KeepSingleInstance(this, instance); }
