/*
 * Drives the ad helper through a scripted test network: a test sets the network's behaviour, asks
 * the helper to load or show, then steps the host through the frames that deliver the callbacks.
 * After start() an interstitial and a rewarded ad are ready, while start(false) leaves none, so a
 * load outcome can be queued first. Results are read from the network's counters, the host's log
 * and the order of the helper's events. The last group attaches an overlay to the same network, so
 * that a full-screen ad stays up until a tap closes it.
 */
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/ad_overlay.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"
#include "services/banner_size.h"
#include "services_fixture.h"

namespace {

using sdk::AdFormat;
using services_test::ServicesTest;
using V = std::vector<std::string>;

// Writes the helper's seven events into one list, in the order subscribers see them.
struct EventLog {
    V events;
    // The handlers capture this, so a log must stay at one address and live as long as the helper
    // may still raise events during the test.
    explicit EventLog(Tavik::AdHelper& ads) {
        ads.OnInterstitialAdClosed.add([this] { events.push_back("InterstitialClosed"); });
        ads.OnInterstitialAdFailedToLoad.add([this] { events.push_back("InterstitialFailedToLoad"); });
        ads.OnOnInterstitialAdClicked.add([this] { events.push_back("InterstitialClicked"); });
        ads.OnOnInterstitialAdImpression.add([this] { events.push_back("InterstitialImpression"); });
        ads.OnRewardAdUserEarned.add([this] { events.push_back("RewardEarned"); });
        ads.OnRewardAdClosed.add([this] { events.push_back("RewardClosed"); });
        ads.OnRewardAdFailedToLoad.add([this] { events.push_back("RewardFailedToLoad"); });
    }
};

TEST_F(ServicesTest, StartsTheSdkOnceAndALaterCopyRemovesItself) {
    Tavik::AdHelper& ads = start();
    host.step();
    EXPECT_EQ(network.initializeCalls(), 1);
    EXPECT_EQ(network.testDeviceIds().size(), 18u);
    EXPECT_TRUE(host.logs().contains("AdHelper OnInitializationComplete: "));
    int closed = 0;
    ads.OnInterstitialAdClosed.add([&] { ++closed; });

    // The loaded scene brings a second helper, which has to give way: the instance, the object
    // count and the number of SDK starts must all be the same afterwards.
    host.loadScene(1);
    host.step(2);
    EXPECT_EQ(Tavik::AdHelper::instance.get(), &ads);
    EXPECT_EQ(host.world().findObjectsOfType<Tavik::AdHelper>().size(), 1u);
    EXPECT_EQ(network.initializeCalls(), 1);
    EXPECT_TRUE(ads.IsInterstitialAdReady());  // the kept helper keeps its ads and subscribers
    ads.ShowInterstitialAd();
    host.step(3);
    EXPECT_EQ(closed, 1);
}

TEST_F(ServicesTest, ConfigurationComesFromSettingsWithDefaults) {
    host.settings().setString("config.ads.interstitialUnitId", "unit/custom");
    // The list is split at commas: the empty entry between the two commas is dropped, but the
    // space before b is kept, which gives "a", " b" and "c".
    host.settings().setString("config.ads.testDeviceIds", "a, b,,c");
    // An empty value is not the same as a missing one: both end in the default, but the empty one
    // is also logged.
    host.settings().setString("config.ads.bannerUnitId", "");
    Tavik::AdHelper& ads = start();
    EXPECT_EQ(ads.interstitialAd->unitId(), "unit/custom");
    EXPECT_EQ(ads.rewardedAd->unitId(), Tavik::AdConfig::Defaults().rewardedUnitId);
    EXPECT_EQ(ads.config().bannerUnitId, Tavik::AdConfig::Defaults().bannerUnitId);
    EXPECT_TRUE(host.logs().contains("'config.ads.bannerUnitId' is empty"));
    EXPECT_EQ(network.testDeviceIds(), (V{"a", " b", "c"}));
}

// The size follows from the diagonal in pixels divided by the dpi, and 7 inches already counts as
// full width. For 840 x 1120 the diagonal is 1400 pixels: at 200 dpi that is exactly 7.0, at 201
// about 6.97, so one dpi more flips the choice.
TEST(BannerSize, ByScreenDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        sdk::AdSize size;
    } cases[] = {
        {1080, 1920, 420, sdk::AdSize::Standard},        // about 5.2 inches
        {1600, 2560, 320, sdk::AdSize::SmartFullWidth},  // about 9.4 inches
        {840, 1120, 200, sdk::AdSize::SmartFullWidth},   // exactly 7.0
        {840, 1120, 201, sdk::AdSize::Standard},
        {450, 800, 0, sdk::AdSize::SmartFullWidth},      // unknown dpi: infinite
    };
    for (auto& c : cases)
        EXPECT_EQ(Tavik::ChooseBannerSize(c.w, c.h, c.dpi), c.size) << c.w << "x" << c.h << "@" << c.dpi;
    EXPECT_FLOAT_EQ(Tavik::ScreenDiagonalInches(840, 1120, 200), 7.0f);
}

TEST_F(ServicesTest, ASecondBannerReplacesTheFirst) {
    Tavik::AdHelper& ads = start(false);
    ads.LoadAndShowBannerAd();
    // This reference keeps the first view alive after the helper lets go of it, so its destroyed
    // flag and its handler list can still be read below.
    std::shared_ptr<sdk::BannerView> first = ads.bannerView;
    ads.LoadAndShowBannerAd();
    host.step();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(first->onBannerAdLoadFailed.empty());  // unhooked before it went
    EXPECT_EQ(network.banners().size(), 1u);
    EXPECT_EQ(network.banners()[0], ads.bannerView);
    EXPECT_TRUE(ads.bannerView->isLoaded());
    EXPECT_EQ(network.lastBannerSize(), sdk::AdSize::Standard);  // 1080 x 1920 at 420 dpi
    // The screen line is logged by each of the two calls, so the size is worked out anew for every
    // banner.
    EXPECT_EQ(host.logs().count("AdHelper screen: 1080, 1920, 1080, 1920, 420"), 2);
}

TEST_F(ServicesTest, BannerLoadFailureIsOnlyLogged) {
    Tavik::AdHelper& ads = start(false);
    // A queued outcome is used up by the next load of its format, so it has to be in place before
    // the banner is asked for.
    network.queueLoadOutcome(AdFormat::Banner, sdk::LoadOutcome::failure("no banner today"));
    ads.LoadAndShowBannerAd();
    // Several frames rather than one, so that a retry after the failure would show up in the load
    // count.
    host.step(5);
    EXPECT_TRUE(host.logs().contains("AdHelper BannerView_OnAdFailedToLoad: no banner today"));
    EXPECT_EQ(network.counts(AdFormat::Banner).loads, 1);
}

TEST_F(ServicesTest, InterstitialFlowAndReloadAfterClose) {
    network.showScript.click = true;
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    // Held so that the old ad can be examined after the helper has replaced it; without this
    // reference it could already be freed.
    std::shared_ptr<sdk::InterstitialAd> shown = ads.interstitialAd;
    int loadsWhenClosedRan = -1;
    // Reads the load count from inside the closed event. It is 1, from start(), if the reload
    // waits for the subscribers, and would be 2 if the new load were asked for first.
    ads.OnInterstitialAdClosed.add([&] { loadsWhenClosedRan = network.counts(AdFormat::Interstitial).loads; });

    ads.ShowInterstitialAd();
    EXPECT_TRUE(log.events.empty());  // nothing inside the call
    host.step(3);
    EXPECT_EQ(log.events, (V{"InterstitialImpression", "InterstitialClicked", "InterstitialClosed"}));
    // Every subscriber ran before the next load was asked for; then exactly one new ad loads.
    EXPECT_EQ(loadsWhenClosedRan, 1);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loads, 2);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).created, 2);
    EXPECT_TRUE(shown->isDestroyed());
    EXPECT_NE(ads.interstitialAd, shown);
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(ServicesTest, ClosedHandlerDoesNotFreeTheAdCallingIt) {
    Tavik::AdHelper& ads = start();
    // A weak pointer, because a shared one would itself keep the ad alive and the test could then
    // prove nothing about its lifetime.
    std::weak_ptr<sdk::InterstitialAd> old = ads.interstitialAd;
    bool aliveInsideItsCallback = false;
    ads.OnInterstitialAdClosed.add([&] { aliveInsideItsCallback = !old.expired(); });
    // A later subscriber of the same raise runs after the reload has dropped the helper's reference.
    old.lock()->onAdClosed.add([&] { EXPECT_FALSE(old.expired()); });
    ads.ShowInterstitialAd();
    host.step(3);
    EXPECT_TRUE(aliveInsideItsCallback);
    EXPECT_TRUE(old.expired());  // and it is freed once its callback is over
}

TEST_F(ServicesTest, AReplacedAdDeliversNothingQueued) {
    // With a click scripted, the first ad has an impression, a click and a close to deliver, so an
    // empty log shows that all of them were dropped with it.
    network.showScript.click = true;
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowInterstitialAd();
    ads.LoadInterstitial();  // replaces it before its impression is delivered
    host.step(5);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(ServicesTest, InterstitialThatFailsToPresentCountsAsClosed) {
    network.showScript.failToPresent = true;
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowInterstitialAd();
    host.step(5);
    EXPECT_EQ(log.events, V{"InterstitialClosed"});
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loads, 2);  // reloaded as after a close
    EXPECT_TRUE(host.logs().contains("AdHelper Interstitial_OnAdFailedToShow"));
}

TEST_F(ServicesTest, RewardedThatFailsToPresentCountsAsClosed) {
    network.showScript.failToPresent = true;
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowRewardedAd();
    host.step(5);
    // No RewardEarned here: an ad that could not be presented pays nothing, yet the caller still
    // gets the closed event it waits for.
    EXPECT_EQ(log.events, V{"RewardClosed"});
    EXPECT_EQ(network.counts(AdFormat::Rewarded).loads, 2);
}

TEST_F(ServicesTest, RewardedEarnsBeforeClosedThenReloads) {
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowRewardedAd();
    host.step(3);
    EXPECT_EQ(log.events, (V{"RewardEarned", "RewardClosed"}));
    EXPECT_EQ(network.counts(AdFormat::Rewarded).loads, 2);
    EXPECT_TRUE(ads.IsRewardedAdReady());

    // The second showing uses the ad reloaded after the first. Without a reward the close must
    // still arrive, alone, so a caller can't take RewardClosed as proof of payment.
    network.showScript.reward = false;
    log.events.clear();
    ads.ShowRewardedAd();
    host.step(3);
    EXPECT_EQ(log.events, V{"RewardClosed"});
}

TEST_F(ServicesTest, LoadFailureIsReportedOnceAndNeverRetried) {
    network.queueLoadOutcome(AdFormat::Interstitial, sdk::LoadOutcome::failure("No fill"));
    network.queueLoadOutcome(AdFormat::Rewarded, sdk::LoadOutcome::failure("No fill"));
    Tavik::AdHelper& ads = start(false);
    EventLog log(ads);
    ads.LoadInterstitial();
    ads.LoadRewardedAd();
    // Long enough for a delayed retry to reach the network; the counts below must stay at one
    // load.
    host.step(120);
    EXPECT_EQ(log.events, (V{"InterstitialFailedToLoad", "RewardFailedToLoad"}));
    EXPECT_EQ(network.counts(AdFormat::Interstitial).loads, 1);
    EXPECT_FALSE(ads.IsInterstitialAdReady());
    EXPECT_FALSE(ads.IsRewardedAdReady());
    ads.ShowInterstitialAd();
    ads.ShowRewardedAd();
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
    EXPECT_TRUE(host.logs().contains("AdHelper ShowInterstitialAd loaded: false"));
    EXPECT_TRUE(host.logs().contains("AdHelper Interstitial_OnAdFailedToLoad: No fill"));

    ads.LoadInterstitial();  // the next explicit load replaces the dead ad
    host.step();
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(ServicesTest, ShowWithNothingLoadedDoesNothing) {
    Tavik::AdHelper& ads = start(false);
    ads.ShowInterstitialAd();  // no ad object at all
    ads.ShowRewardedAd();
    // In manual mode the load does not finish by itself during these frames, which holds the ad in
    // the state between requested and ready.
    network.loadLatencyFrames = sdk::AdNetwork::kManual;
    ads.LoadInterstitial();
    ads.ShowInterstitialAd();  // still loading
    host.step(3);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
    EXPECT_FALSE(ads.IsInterstitialAdReady());
}

TEST_F(ServicesTest, LastAdStampIsAThirtyTwoBitFloatOfLocalEpochSeconds) {
    start(false);
    EXPECT_DOUBLE_EQ(Tavik::AdHelper::getShowAdElapse(), now);  // absent reads 0
    EXPECT_FALSE(host.settings().hasKey("lastad"));

    // Near 1.7 billion a 32-bit float can hold only multiples of 128. 1700000000 is one of them
    // and 1700000050 is less than 64 above it, so the stamp rounds down and the elapsed time reads
    // 50 at once instead of 0.
    now = 1700000050.0;
    Tavik::AdHelper::setLastAdTimeNow();
    EXPECT_EQ(host.settings().getFloat("lastad"), 1700000000.f);
    EXPECT_DOUBLE_EQ(Tavik::AdHelper::getLastAdTime(), 1700000000.0);
    EXPECT_DOUBLE_EQ(Tavik::AdHelper::getShowAdElapse(), 50.0);

    now = 1700000100.0;  // rounds up to the next multiple of 128
    Tavik::AdHelper::setLastAdTimeNow();
    // The stamp became 1700000128, which lies 28 seconds ahead of the clock, so callers must cope
    // with a negative elapsed time.
    EXPECT_DOUBLE_EQ(Tavik::AdHelper::getShowAdElapse(), -28.0);

    host.reopenSettings();  // survives a restart as the same float
    EXPECT_DOUBLE_EQ(Tavik::AdHelper::getLastAdTime(), 1700000128.0);
}

}  // namespace

namespace {

// The same flows with the interactive views: the player closes the ads.
class InteractiveAdsTest : public services_test::ServicesTest {
protected:
    // Attached before a test body can show an ad, and detached in the destructor while the
    // fixture's world still exists, since base members outlive this class. EXPECT is used because
    // the ASSERT macros can't return from a constructor.
    InteractiveAdsTest() { EXPECT_TRUE(overlay.attach(host.world())); }
    ~InteractiveAdsTest() override { overlay.detach(); }

    // Sends press and release straight to the input sink within one frame; the caller has to step
    // the host before looking for the result.
    void tap(engine::Vector2 p) {
        auto* sink = host.world().service<engine::InputSink>();
        sink->onPlatformEvent(engine::PlatformEvent::pointer(engine::PlatformEvent::Type::PointerDown, p, true));
        sink->onPlatformEvent(engine::PlatformEvent::pointer(engine::PlatformEvent::Type::PointerUp, p, false));
    }
    // Takes the centre of the button from the overlay's own layout for the current screen, so the
    // tap still lands if the layout or the screen size changes.
    engine::Vector2 closeButton() {
        auto r = sdk::AdOverlay::layout(render.context().screen).closeButton;
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    sdk::AdOverlay overlay{network};
};

TEST_F(InteractiveAdsTest, AnInterstitialWaitsForThePlayerThenReloads) {
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowInterstitialAd();
    host.step(120);
    EXPECT_EQ(log.events, V{"InterstitialImpression"});  // the caller waits as long as the ad is up
    tap(closeButton());
    // One frame delivers the close and the next completes the reload, which is why readiness is
    // checked only after a second step.
    host.step();
    EXPECT_EQ(log.events, (V{"InterstitialImpression", "InterstitialClosed"}));
    host.step();
    EXPECT_TRUE(ads.IsInterstitialAdReady());
}

TEST_F(InteractiveAdsTest, ARewardedAdPaysAfterItsCountdown) {
    overlay.rewardedSeconds = 3;
    Tavik::AdHelper& ads = start();
    EventLog log(ads);
    ads.ShowRewardedAd();
    // Half a second past the three-second countdown, so the reward has been earned before the
    // close button is tapped.
    host.advance(3.5f);
    tap(closeButton());
    host.step(2);
    EXPECT_EQ(log.events, (V{"RewardEarned", "RewardClosed"}));
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

TEST_F(InteractiveAdsTest, TheBannerStaysUpAcrossScenes) {
    Tavik::AdHelper& ads = start(false);
    ads.LoadAndShowBannerAd();
    host.step(2);
    host.loadScene(1);
    host.step(2);
    bool drawn = false;
    // Looks at what the last frame drew instead of asking the helper, so a banner that still
    // exists but is no longer drawn after the scene change fails.
    for (const auto& t : render.lastFrame().texts()) drawn = drawn || t.text == "Quartet test banner";
    EXPECT_TRUE(drawn);
}

}  // namespace
