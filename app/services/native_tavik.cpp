/*
 * Asks for a store rating by calling a static method of a platform class. The entry points form
 * one chain ending in StartRateInGooglePlay, where three lookups run in order; the first that
 * fails logs a warning and ends the request, and the caller is told nothing.
 */
#include "services/native_tavik.h"

#include "engine/core/log.h"
#include "sdk/bridge/native_bridge.h"

void NativeTavik::StartRateInApp() { StartRateInAppMultiple(); }

void NativeTavik::StartRateInAppMultiple() {
    engine::logInfo("StartRateInAppMultiple");
    StartRateInGooglePlay();
}

void NativeTavik::StartRateInGooglePlay() {
    auto player = sdk::NativeBridge::findClass(sdk::NativeBridge::kPlayerClass);
    if (!player) {
        engine::logWarning("StartRateInGooglePlay: the player class is not available; no rating asked");
        return;
    }
    engine::logInfo("StartRateInGooglePlay playerClass: " + player->text());
    auto activity = sdk::NativeBridge::getStaticObject(*player, "currentActivity");
    if (!activity) {
        engine::logWarning("StartRateInGooglePlay: no current activity; no rating asked");
        return;
    }
    engine::logInfo("StartRateInGooglePlay currentActivity: " + activity->text);
    auto rate = sdk::NativeBridge::findClass("com.tavik.Rate");
    if (!rate) {
        engine::logWarning("StartRateInGooglePlay: com.tavik.Rate is not available; no rating asked");
        return;
    }
    engine::logInfo("StartRateInGooglePlay rateClase: " + rate->text());
    // Needs both the class and the activity, so the early returns above must stay ahead of it.
    sdk::NativeBridge::callStatic(*rate, "startRate", *activity);
}
