#pragma once
// A run of the app's services as the games see them: the kept service object with the ad and
// analytics helpers in scene 0, a scripted ad network, an analytics recorder and a wall clock the
// test sets.
#include <gtest/gtest.h>

#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "sdk/bridge/native_bridge.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"

namespace services_test {

inline void buildServices(engine::World& w) {
    engine::GameObject* go = w.createObject("Services");
    go->addComponent<Tavik::AdHelper>();
    go->addComponent<Tavik::AnalyticsHelper>();
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
        engine::Clock::setWallClock([this] { return now; });
        host.registerScene(0, "Home", buildServices);
        host.registerScene(1, "Game", buildServices);  // a later scene carries its own copy
    }
    ~ServicesTest() override {
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
    }

    // Loads scene 0 and lets the helpers start; with loads, the home screen's two preloads run.
    Tavik::AdHelper& start(bool preload = true) {
        host.loadScene(0);
        Tavik::AdHelper* ads = Tavik::AdHelper::instance;
        EXPECT_NE(ads, nullptr);
        if (preload) {
            ads->LoadInterstitial();
            ads->LoadRewardedAd();
            host.step();
        }
        return *ads;
    }

    double now = 1700000000.0;  // a multiple of 128, so "lastad" holds it exactly
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {1080, 1920, 420, {}}};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;
};

}  // namespace services_test
