/*
 * Checks the simulated ad network: when loads and shows report back, in which order, and what is
 * dropped once an ad is destroyed. The tests set the network's latency, mode, queued outcomes and
 * show script, then step the host and compare the callbacks written to a trace. Requests only
 * start work, and the results arrive in later frames, so each check before a step proves that
 * nothing was reported inside the call. Banner frames and the parsing of mode names are tested
 * without a network.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "sdk/ads/ad_network.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/ads/mobile_ads.h"

namespace {

using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::LoadOutcome;

// Writes every callback of an ad into one log, so a test reads the order as the app would see it.
struct Trace {
    std::vector<std::string> events;

    void watch(sdk::FullScreenAd& ad) {
        ad.onAdLoaded.add([this] { events.push_back("loaded"); });
        ad.onAdFailedToLoad.add([this](const std::string& m) { events.push_back("failedToLoad:" + m); });
        ad.onAdImpression.add([this] { events.push_back("impression"); });
        ad.onAdClicked.add([this] { events.push_back("click"); });
        ad.onAdClosed.add([this] { events.push_back("closed"); });
        // The message is left out here, while failedToLoad keeps its own so that a test can see
        // which outcome was delivered.
        ad.onAdFailedToShow.add([this](const std::string&) { events.push_back("failedToShow"); });
    }
    void watch(sdk::RewardedAd& ad) {
        // The cast selects the overload for the base class; without it this method would call
        // itself without end.
        watch(static_cast<sdk::FullScreenAd&>(ad));
        ad.onUserEarnedReward.add([this](const sdk::Reward&) { events.push_back("earned"); });
    }
    using V = std::vector<std::string>;
};

class AdsTest : public ::testing::Test {
protected:
    engine::TestHost host;
    AdNetwork network;
    // Ads are created without naming a network, and the scope makes this one serve them. It must
    // come after network, so that it ends first.
    AdNetwork::Scope scope{network};
    Trace trace;

    // Clears the trace so that a test starts at the show. The handlers stay attached, so loading
    // the same ad again does write "loaded".
    template <class Ad>
    std::shared_ptr<Ad> loaded() {
        auto ad = Ad::create("unit");
        trace.watch(*ad);
        ad->loadAd();
        host.step();
        trace.events.clear();
        return ad;
    }
};

TEST_F(AdsTest, LoadCompletesInALaterFrameNeverInsideTheCall) {
    auto ad = sdk::InterstitialAd::create("unit");
    trace.watch(*ad);
    ad->loadAd();
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(trace.events.empty());
    host.step();
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(trace.events, Trace::V{"loaded"});
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loads, 1);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loadsCompleted, 1);
}

TEST_F(AdsTest, LoadLatencyInFramesAndManual) {
    network.loadLatencyFrames = 3;
    auto ad = sdk::InterstitialAd::create("unit");
    ad->loadAd();
    host.step(3);
    // A latency of 3 lets three frames pass, and the load lands in the fourth.
    EXPECT_FALSE(ad->isLoaded());
    host.step();
    EXPECT_TRUE(ad->isLoaded());

    network.loadLatencyFrames = AdNetwork::kManual;
    auto manual = sdk::RewardedAd::create("unit");
    manual->loadAd();
    // With kManual no number of frames completes the load. It stays pending until completeLoads is
    // called.
    host.step(20);
    EXPECT_FALSE(manual->isLoaded());
    EXPECT_EQ(network.pendingLoads(), 1);
    network.completeLoads();
    EXPECT_FALSE(manual->isLoaded());  // the outcome lands in the next frame, not inside the call
    host.step();
    EXPECT_TRUE(manual->isLoaded());
}

TEST_F(AdsTest, InterstitialShowOrder) {
    network.showScript.click = true;
    network.showScript.closeAfterFrames = 2;
    auto ad = loaded<sdk::InterstitialAd>();
    ad->show();
    // Showing uses up the loaded ad at once, before any callback, so another show needs another
    // load.
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(trace.events.empty());
    host.step();
    EXPECT_EQ(trace.events, (Trace::V{"impression", "click"}));
    // With closeAfterFrames at 2, the impression and click come in step 1, nothing in step 2 and
    // the close in step 3.
    host.step();
    EXPECT_EQ(trace.events, (Trace::V{"impression", "click"}));
    host.step();
    EXPECT_EQ(trace.events, (Trace::V{"impression", "click", "closed"}));
    host.step(10);
    // The extra frames prove that the close is reported once and the show does not start over.
    EXPECT_EQ(trace.events.size(), 3u);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 1);
}

TEST_F(AdsTest, RewardedEarnsBeforeClosedOrNotAtAll) {
    auto ad = loaded<sdk::RewardedAd>();
    ad->show();
    host.step(3);
    EXPECT_EQ(trace.events, (Trace::V{"impression", "earned", "closed"}));

    network.showScript.reward = false;
    trace.events.clear();
    // A shown ad can be loaded again. This load happens after the trace was cleared, hence the
    // "loaded" in front of the expected events.
    ad->loadAd();
    host.step();
    ad->show();
    host.step(3);
    EXPECT_EQ(trace.events, (Trace::V{"loaded", "impression", "closed"}));
}

TEST_F(AdsTest, FailureToPresentEndsTheShowWithOneReport) {
    network.showScript.failToPresent = true;
    auto ad = loaded<sdk::InterstitialAd>();
    ad->show();
    host.step(5);
    // A show that cannot be presented gives neither an impression nor a close, so an app that
    // waits only for the close would wait for ever.
    EXPECT_EQ(trace.events, Trace::V{"failedToShow"});
    EXPECT_FALSE(ad->isShowing());
}

TEST_F(AdsTest, ManualCloseWaitsForCloseShown) {
    network.showScript.closeAfterFrames = AdNetwork::kManual;
    auto ad = loaded<sdk::InterstitialAd>();
    ad->show();
    host.step(30);
    EXPECT_EQ(trace.events, Trace::V{"impression"});
    EXPECT_EQ(network.showing().size(), 1u);
    network.closeShown();
    network.closeShown();  // a second close of the same show is ignored
    host.step();
    EXPECT_EQ(trace.events, (Trace::V{"impression", "closed"}));
    EXPECT_TRUE(network.showing().empty());
}

TEST_F(AdsTest, LoadFailuresComeFromTheQueueThenFromTheMode) {
    // A queued outcome serves one load and comes before the mode, so this load fails although the
    // network is on.
    network.queueLoadOutcome(AdFormat::Interstitial, LoadOutcome::failure("No fill"));
    auto ad = sdk::InterstitialAd::create("unit");
    trace.watch(*ad);
    ad->loadAd();
    host.step(10);
    EXPECT_EQ(trace.events, Trace::V{"failedToLoad:No fill"});
    EXPECT_FALSE(ad->isLoaded());
    // The failed load left nothing to show, so this call is ignored and not counted.
    ad->show();
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loads, 1);  // no retry of its own

    network.mode = sdk::AdsMode::Failing;
    trace.events.clear();
    ad->loadAd();
    host.step();
    // An assertion, not an expectation, because the next line indexes the first event.
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_TRUE(trace.events[0].starts_with("failedToLoad:"));
    network.mode = sdk::AdsMode::On;
    // Failure is not final: the same ad loads once the mode allows it.
    ad->loadAd();
    host.step();
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsTest, DestroyDropsQueuedCallbacks) {
    auto ad = loaded<sdk::InterstitialAd>();
    ad->show();
    // The impression is due in the next frame, so destroying the ad now must drop it before
    // delivery.
    ad->destroy();
    host.step(5);
    EXPECT_TRUE(trace.events.empty());

    auto loading = sdk::RewardedAd::create("unit");
    trace.watch(*loading);
    loading->loadAd();
    loading->destroy();
    loading->loadAd();  // refused
    host.step(3);
    EXPECT_TRUE(trace.events.empty());
    // Counts are kept per format, so the interstitial destroyed above is not included.
    EXPECT_EQ(network.counts(AdFormat::Rewarded).destroys, 1);
}

TEST_F(AdsTest, AHandlerMayDestroyAndDropTheAdCallingIt) {
    std::shared_ptr<sdk::InterstitialAd> ad = loaded<sdk::InterstitialAd>();
    network.showScript.click = true;
    network.showScript.closeAfterFrames = 0;
    int afterDrop = 0;
    // The handler captures ad by reference so that it can replace the test's own pointer. The ad
    // must survive until its running callback returns. The trace's handler was added earlier and
    // runs first, so the impression is still logged.
    ad->onAdImpression.add([&] {
        ad->destroy();
        ad = sdk::InterstitialAd::create("next");  // the last owner lets go inside the callback
    });
    ad->onAdClicked.add([&] { ++afterDrop; });
    ad->show();
    host.step(3);
    EXPECT_EQ(afterDrop, 0);  // click and closed of the destroyed ad are dropped
    EXPECT_EQ(trace.events, Trace::V{"impression"});
}

TEST_F(AdsTest, ShowWithoutALoadedAdDoesNothing) {
    auto ad = sdk::InterstitialAd::create("unit");
    // Neither this call nor the one made while loading is remembered: when the load completes, the
    // ad stays loaded and unshown.
    ad->show();
    ad->loadAd();
    ad->show();  // still loading
    host.step(3);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
    EXPECT_TRUE(ad->isLoaded());
}

TEST_F(AdsTest, BannerLoadsAndStopsAfterDestroy) {
    auto banner = sdk::BannerView::create("banner", sdk::AdSize::SmartFullWidth, sdk::AdPosition::Bottom);
    int loadedCount = 0;
    std::string failure;
    banner->onBannerAdLoaded.add([&] { ++loadedCount; });
    banner->onBannerAdLoadFailed.add([&](const std::string& m) { failure = m; });
    banner->loadAd();
    EXPECT_EQ(loadedCount, 0);
    host.step();
    EXPECT_EQ(loadedCount, 1);
    // The network records the requested size, which shows that the banner passed it on with the
    // load.
    EXPECT_EQ(network.lastBannerSize(), sdk::AdSize::SmartFullWidth);
    EXPECT_EQ(network.banners().size(), 1u);

    network.queueLoadOutcome(AdFormat::Banner, LoadOutcome::failure("timeout"));
    banner->loadAd();
    host.step();
    EXPECT_EQ(failure, "timeout");

    // The load is still pending when the banner is destroyed, so its result is dropped and the
    // count stays at 1.
    banner->loadAd();
    banner->destroy();
    host.step();
    EXPECT_EQ(loadedCount, 1);
    EXPECT_TRUE(network.banners().empty());
    EXPECT_EQ(network.counts(AdFormat::Banner).destroys, 1);
}

TEST(BannerFrame, SizesFollowTheScreenInDp) {
    struct Case {
        sdk::AdSize size;
        engine::ScreenMetrics screen;
        engine::Rect frame;
    };
    // Scale is dpi / 160. In the first case 320 / 160 = 2, so the banner is 640 x 100 px, x is
    // (1080 - 640) / 2 = 220 and y is 1920 - 100 = 1820. In the fourth the scale is 1.5 and 800 px
    // are about 533 dp, so the height is 50 x 1.5 = 75. In the last y is 800 - 34 - 50 = 716.
    const Case cases[] = {
        // 320 x 50 dp at 2 px per dp, centred, on the bottom edge
        {sdk::AdSize::Standard, {1080, 1920, 320, {}}, {220, 1820, 640, 100}},
        // unknown dpi counts as 160
        {sdk::AdSize::Standard, {450, 800, 0, {}}, {65, 750, 320, 50}},
        // smart: full width; 90 dp on a screen 960 dp high
        {sdk::AdSize::SmartFullWidth, {1080, 1920, 320, {}}, {0, 1740, 1080, 180}},
        // smart: 50 dp below 720 dp of height
        {sdk::AdSize::SmartFullWidth, {450, 800, 240, {}}, {0, 725, 450, 75}},
        // the bottom inset lifts it
        {sdk::AdSize::Standard, {450, 800, 160, {0, 0, 0, 34}}, {65, 716, 320, 50}},
    };
    for (const Case& c : cases) {
        // The banner is never loaded: its frame follows from size, position and screen alone.
        auto b = sdk::BannerView::create("u", c.size, sdk::AdPosition::Bottom);
        engine::Rect r = b->frameOn(c.screen);
        EXPECT_FLOAT_EQ(r.x, c.frame.x);
        EXPECT_FLOAT_EQ(r.y, c.frame.y);
        EXPECT_FLOAT_EQ(r.width, c.frame.width);
        EXPECT_FLOAT_EQ(r.height, c.frame.height);
    }
}

TEST_F(AdsTest, InitializeReportsLaterAndTheConfigurationIsKept) {
    std::string status;
    sdk::MobileAds::initialize([&](const sdk::InitializationStatus& s) { status = s.description; });
    // Like a load, initialization reports in a later frame, so an app cannot count on the status
    // when the call returns.
    EXPECT_TRUE(status.empty());
    host.step();
    EXPECT_FALSE(status.empty());
    EXPECT_EQ(network.initializeCalls(), 1);
    sdk::MobileAds::setRequestConfiguration({{"a", "b"}});
    EXPECT_EQ(network.testDeviceIds(), (std::vector<std::string>{"a", "b"}));
}

TEST(AdsMode, ParsesItsThreeNames) {
    sdk::AdsMode m{};
    EXPECT_TRUE(sdk::parseAdsMode("failing", m));
    EXPECT_EQ(m, sdk::AdsMode::Failing);
    EXPECT_TRUE(sdk::parseAdsMode("off", m));
    EXPECT_EQ(m, sdk::AdsMode::Off);
    // An unknown name is refused and leaves the output as it was, so m still holds Off from the
    // call before.
    EXPECT_FALSE(sdk::parseAdsMode("maybe", m));
    EXPECT_EQ(m, sdk::AdsMode::Off);
}

}  // namespace
