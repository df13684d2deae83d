/*
 * Checks the rules that sit on top of the ad helper: when an interstitial is due, what a try to
 * show one returns and stores, and how a rating request reaches the platform. The due question
 * looks at the stored time of the last ad and at whether one is loaded, while showing depends on
 * the loaded ad and writes the stamp itself. The tests move the fixture's clock by hand and read
 * the network's show counts, the settings and the recorded bridge calls.
 */
#include <string>
#include <vector>

#include "services/ad_policy.h"
#include "services_fixture.h"

namespace {

using sdk::AdFormat;
using services_test::ServicesTest;

TEST_F(ServicesTest, InterstitialIsDueOnlyLongAfterTheLastOneAndWhenLoaded) {
    struct Case {
        const char* what;
        double secondsSinceStamp;  // < 0: no stamp stored
        bool loaded;
        bool due;
    } cases[] = {
        {"100 s after an ad", 100, true, false},
        {"300 s after an ad", 300, true, true},
        {"long ago but nothing loaded", 1e9, false, false},
        {"never an ad, one loaded", -1, true, true},
        {"never an ad, none loaded", -1, false, false},
    };
    Tavik::AdHelper& ads = start(false);
    for (const Case& c : cases) {
        // Each case starts without a stamp and with a load of its own, which replaces the ad left
        // by the case before. With no stamp the last time reads as 0, so the elapsed time is the
        // whole clock value and only loading decides.
        host.settings().deleteKey("lastad");
        network.queueLoadOutcome(AdFormat::Interstitial,
                                 c.loaded ? sdk::LoadOutcome::success() : sdk::LoadOutcome::failure("No fill"));
        ads.LoadInterstitial();
        host.step();
        if (c.secondsSinceStamp >= 0) {
            // A value that a 32-bit float holds exactly, so the stored stamp is not rounded and
            // the elapsed time is exactly the case's number of seconds.
            now = 1700000000.0;
            Tavik::AdHelper::setLastAdTimeNow();
            now += c.secondsSinceStamp;
        }
        EXPECT_EQ(AdPolicy::IsInterstitialAdDue(), c.due) << c.what;
    }
}

TEST_F(ServicesTest, TryShowWithoutAnAdChangesNothing) {
    start(false);
    EXPECT_FALSE(AdPolicy::TryShowInterstitialAd());
    EXPECT_FALSE(host.settings().hasKey("lastad"));
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 0);
}

TEST_F(ServicesTest, TryShowStampsAtShowingEvenWhenPresentingFails) {
    network.showScript.failToPresent = true;
    start();
    now = 1700000000.0 + 5;
    EXPECT_TRUE(AdPolicy::TryShowInterstitialAd());
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 1);
    // Read before any frame has run, so the stamp is written inside the call and not on a later
    // callback. 1700000005 is stored as 1700000000, the nearest float.
    EXPECT_EQ(host.settings().getFloat("lastad"), 1700000000.f);
    host.step(3);
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 1);
}

TEST_F(ServicesTest, GameOversThirtySecondsApartEachShowAnAd) {
    start();
    EXPECT_TRUE(AdPolicy::TryShowInterstitialAd());
    host.step(3);  // closed, and the next one loaded
    now += 30;
    EXPECT_FALSE(AdPolicy::IsInterstitialAdDue());  // the pacing rule would refuse...
    EXPECT_TRUE(AdPolicy::TryShowInterstitialAd());  // ...but a game over does not ask it
    EXPECT_EQ(network.counts(AdFormat::Interstitial).shows, 2);
}

TEST_F(ServicesTest, WithoutAnAdHelperNothingIsShownOrDue) {
    EXPECT_FALSE(AdPolicy::TryShowInterstitialAd());
    EXPECT_FALSE(AdPolicy::IsInterstitialAdDue());
}

TEST_F(ServicesTest, RatingRequestGoesThroughTheBridgeInOrder) {
    start(false);
    AdPolicy::RequestRating();
    const auto& calls = sdk::NativeBridge::calls();
    // ASSERT rather than EXPECT, since the lines below index the four entries and must not run on
    // a shorter list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], std::string("findClass(") + sdk::NativeBridge::kPlayerClass + ") -> class " +
                            sdk::NativeBridge::kPlayerClass);
    EXPECT_TRUE(calls[1].find(", currentActivity) -> ") != std::string::npos);
    EXPECT_EQ(calls[2], "findClass(com.tavik.Rate) -> class com.tavik.Rate");
    EXPECT_TRUE(calls[3].starts_with("callStatic(class com.tavik.Rate, startRate, "));
    EXPECT_EQ(sdk::NativeBridge::rateRequests(), 1);
    const std::string activity = sdk::NativeBridge::lastRateActivity();
    EXPECT_TRUE(host.logs().contains("StartRateInAppMultiple"));
    EXPECT_TRUE(host.logs().contains("StartRateInGooglePlay currentActivity: " + activity));
    EXPECT_TRUE(host.logs().contains("StartRateInGooglePlay rateClase: class com.tavik.Rate"));
    EXPECT_FALSE(host.settings().dirty());  // nothing stored
}

TEST_F(ServicesTest, RatingWithoutThePlatformClassLogsAndReturns) {
    // The player class is looked up first, so it stays registered for the first request; otherwise
    // that one would stop before it ever reached the rating class.
    sdk::NativeBridge::unregisterClass("com.tavik.Rate");
    AdPolicy::RequestRating();
    EXPECT_EQ(sdk::NativeBridge::rateRequests(), 0);
    EXPECT_TRUE(host.logs().contains("com.tavik.Rate is not available"));
    sdk::NativeBridge::unregisterClass(sdk::NativeBridge::kPlayerClass);
    AdPolicy::RequestRating();
    EXPECT_TRUE(host.logs().contains("the player class is not available"));
}

}  // namespace
