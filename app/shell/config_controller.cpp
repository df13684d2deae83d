/*
 * Serves the live instance's config, or a shared static copy refreshed from the settings on each
 * call.
 */
#include "shell/config_controller.h"

engine::Ref<ConfigController> ConfigController::instance;

const GameConfig& ConfigController::Config() {
    if (ConfigController* c = instance.get()) return c->config;
    static GameConfig fallback;
    fallback = GameConfig::FromSettings();
    return fallback;
}
