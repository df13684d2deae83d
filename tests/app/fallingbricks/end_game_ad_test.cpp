// The interstitial at a falling-bricks game over, on the scripted ad network: the end panel waits for its
// close, and its impression and click reach analytics under the game's own names.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "fallingbricks/end_game_panel.h"
#include "game_fixture.h"
#include "sdk/ads/ad_network.h"
#include "sdk/analytics/analytics.h"
#include "services/ad_helper.h"
#include "services/ad_policy.h"
#include "services/analytics_helper.h"

namespace bricks_test {
namespace {

class EndGameAd : public GameTest {
protected:
    EndGameAd() {
        sdk::Analytics::reset();
        engine::Clock::setWallClock([this] { return now; });
        network.mode = sdk::AdsMode::Off;
        host.registerScene(0, "Home", [](engine::World& w) {
            engine::GameObject* go = w.createObject("Services");
            go->addComponent<Tavik::AdHelper>();
            go->addComponent<Tavik::AnalyticsHelper>();
        });
        host.loadScene(0);
    }
    ~EndGameAd() override {
        engine::Clock::resetWallClock();
        sdk::Analytics::reset();
    }

    // An interstitial ready to show; it stays up until the test closes it.
    void loadInterstitial(bool click) {
        network.mode = sdk::AdsMode::On;
        network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
        network.showScript.click = click;
        Tavik::AdHelper::instance->LoadInterstitial();
        host.step(2);
        ASSERT_TRUE(Tavik::AdHelper::instance->IsInterstitialAdReady());
    }
    bool panelShown() { return mc()->endGamePanel->gameObject()->activeInHierarchy(); }
    bool bannerShown() { return mc()->gameOverPanel->activeInHierarchy(); }
    bool bottomShown() { return mc()->endGameBotPanel->activeInHierarchy(); }

    double now = 1700000000.0;
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AnalyticsRecorder analytics;
};

TEST_F(EndGameAd, WithoutAnInterstitialTheEndPanelFollowsTheBannerAfterHalfASecond) {
    start();
    mc()->EndGame(true, false);
    host.step();
    EXPECT_TRUE(bannerShown());
    EXPECT_FALSE(panelShown());
    host.advance(0.4f);
    EXPECT_FALSE(panelShown());
    host.advance(0.2f);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(bannerShown());
    EXPECT_TRUE(bottomShown());
    EXPECT_EQ(network.counts(sdk::AdFormat::Interstitial).shows, 0);
    EXPECT_EQ(analytics.count("AdImpression_GameOver_drobix"), 0);
}

TEST_F(EndGameAd, AShownInterstitialHoldsTheEndPanelUntilItClosesAndIsLoggedOnce) {
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "clicked" : "not clicked");
        analytics.clear();
        loadInterstitial(click);
        start();
        const int shows = network.counts(sdk::AdFormat::Interstitial).shows;
        mc()->EndGame(true, false);
        host.advance(1.f);
        EXPECT_EQ(network.counts(sdk::AdFormat::Interstitial).shows, shows + 1);
        EXPECT_EQ(analytics.count("AdImpression_GameOver_drobix"), 1);
        EXPECT_EQ(analytics.count("AdClick_GameOver_drobix"), click ? 1 : 0);
        // The ad stays up as long as it likes; the banner waits with it.
        host.advance(5.f);
        EXPECT_FALSE(panelShown());
        EXPECT_TRUE(bannerShown());
        network.closeShown();
        host.step(3);
        EXPECT_TRUE(panelShown());
        EXPECT_FALSE(bannerShown());
        EXPECT_TRUE(bottomShown());
        EXPECT_EQ(analytics.count("AdImpression_GameOver_drobix"), 1);
        now += 200;
    }
}

TEST_F(EndGameAd, AnInterstitialClosedDuringPlayBringsNoEndPanelAndALeftScreenLogsNothing) {
    loadInterstitial(true);
    start();
    // Some other interstitial closing while the game runs is not a game over.
    ASSERT_TRUE(AdPolicy::TryShowInterstitialAd());
    host.step(2);
    network.closeShown();
    host.step(3);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_FALSE(panelShown());
    // The game's handlers go with its screen.
    analytics.clear();
    host.loadScene(0);
    host.step();
    now += 200;
    host.step(3);
    ASSERT_TRUE(AdPolicy::TryShowInterstitialAd());
    host.step(2);
    network.closeShown();
    host.step(3);
    EXPECT_EQ(analytics.count("AdImpression_GameOver_drobix"), 0);
    EXPECT_EQ(analytics.count("AdClick_GameOver_drobix"), 0);
}

}  // namespace
}  // namespace bricks_test
