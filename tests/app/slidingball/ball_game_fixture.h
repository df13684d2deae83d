#pragma once
// A run of the sliding-tile game's scenes as the app has them: scene 0 stands for home and brings the kept ad
// and analytics helpers, scenes 4 and 5 are the game's own. The ads are scripted, analytics recorded and the
// wall clock is the test's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_scenes.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/clock.h"
#include "engine/storage/assets.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "sdk/bridge/native_bridge.h"
#include "services/ad_helper.h"
#include "services/analytics_helper.h"
#include "shell/screen_fader.h"

namespace ball_test {

class BallGameTest : public ::testing::Test {
protected:
    BallGameTest() {
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
        engine::Clock::setWallClock([this] { return now; });
        registerAppScenes(host.world());
        // Home stands in as the services' scene only, so tests start where they need to.
        host.registerScene(0, "Home", [](engine::World& w) {
            engine::GameObject* go = w.createObject("Services");
            go->addComponent<Tavik::AdHelper>();
            go->addComponent<Tavik::AnalyticsHelper>();
        });
    }
    ~BallGameTest() override {
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
        sdk::NativeBridge::resetToDesktop();
        engine::assets::setRoot(oldRoot_);
    }

    // Scene 0 for the services, then the scene asked for, once any fade has settled.
    void open(int scene) {
        host.loadScene(0);
        host.step(2);
        host.loadScene(scene);
        host.step(2);
    }
    // Steps until the fader is done with a scene change it started.
    void settle(float seconds = 1.5f) { host.advance(seconds); }
    int scene() { return host.world().activeSceneIndex(); }

    double now = 1700000000.0;
    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;

private:
    std::filesystem::path oldRoot_;
};

}  // namespace ball_test
