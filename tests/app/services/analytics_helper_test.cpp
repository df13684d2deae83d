/*
 * Runs the analytics helper inside the services scene and reads back what it sent from the
 * fixture's event recorder. Tests that compare whole event lists first call start(false), which
 * loads the scene without the ad preloads, then clear the recorder so that events from start-up
 * don't count. The two start-up tests instead look at the collection switch, the dependency check
 * and the host's log. The last one joins the ad helper's callbacks to LogEvent and shows a
 * scripted ad to see both events arrive in order.
 */
#include <string>
#include <vector>

#include "services/ad_policy.h"
#include "services_fixture.h"

namespace {

using services_test::ServicesTest;
using V = std::vector<std::string>;

TEST_F(ServicesTest, ScreenViewsCarryTheNameAsClassAndName) {
    start(false);
    analytics.clear();
    for (const char* screen : {"MainScreen", "GamePlayTutorial", "GamePlayClassic", "GamePlayPlus", "GamePlayHivo",
                               "GamePlayDrobix", "GamePlayLevelHivo", "GamePlayLevelHivoSelect",
                               "GamePlayLevelRilvo", "GamePlayLevelRilvoSelect"}) {
        Tavik::AnalyticsHelper::instance->SetCurrentScreen(screen);
        // back() on an empty vector is undefined, so this has to be an ASSERT, which leaves the
        // test before the next line runs.
        ASSERT_FALSE(analytics.events().empty());
        const sdk::AnalyticsEvent& e = analytics.events().back();
        EXPECT_EQ(e.name, "screen_view");
        EXPECT_EQ(e.parameters, (std::vector<sdk::AnalyticsParameter>{{"screen_class", screen},
                                                                      {"screen_name", screen}}));
    }
    // Ten screens are set in the loop, so a total of 10 shows that each call sends exactly one
    // event and none is sent twice.
    EXPECT_EQ(analytics.events().size(), 10u);
}

TEST_F(ServicesTest, ContentSelectionHasItsOneParameter) {
    start(false);
    analytics.clear();
    for (const char* mode : {"classic", "plus", "hivo", "drobix", "levelRilvo", "levelHivo"}) {
        Tavik::AnalyticsHelper::instance->SelectContent("mode", mode);
        const sdk::AnalyticsEvent& e = analytics.events().back();
        EXPECT_EQ(e.name, "select_content");
        EXPECT_EQ(e.parameters, (std::vector<sdk::AnalyticsParameter>{{"mode", mode}}));
    }
}

TEST_F(ServicesTest, PlainEventsHaveNoParametersAndADebugLine) {
    start(false);
    analytics.clear();
    Tavik::AnalyticsHelper::instance->LogEvent("AdImpression_GameOver_plus");
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events()[0].name, "AdImpression_GameOver_plus");
    EXPECT_TRUE(analytics.events()[0].parameters.empty());
    EXPECT_TRUE(host.logs().contains("LogEvent: AdImpression_GameOver_plus"));
}

TEST_F(ServicesTest, InitSwitchesCollectionOnAndChecksOnlyOnce) {
    // Collection is forced off first, so finding it on after start can only be the work of the
    // helper's start-up.
    sdk::Analytics::setCollectionEnabled(false);
    start(false);
    EXPECT_TRUE(sdk::Analytics::collectionEnabled());  // without waiting for the check
    host.step();
    EXPECT_TRUE(host.logs().contains("AnalyticsHelper: analytics is available"));
    host.loadScene(1);  // its copy of the helper removes itself and starts nothing
    host.step(2);
    EXPECT_EQ(sdk::Analytics::dependencyChecks(), 1);
    EXPECT_EQ(host.world().findObjectsOfType<Tavik::AnalyticsHelper>().size(), 1u);
}

TEST_F(ServicesTest, AFailedDependencyCheckIsOnlyLogged) {
    sdk::Analytics::setDependencyCheckResult(sdk::DependencyStatus::UnavailableMissing);
    start(false);
    host.step();
    EXPECT_TRUE(host.logs().contains("could not resolve all analytics dependencies: UnavailableMissing"));
    // Events still reach the recorder after a failed check: the failure costs a log line and
    // doesn't switch logging off.
    Tavik::AnalyticsHelper::instance->LogEvent("share");
    EXPECT_EQ(analytics.count("share"), 1);
}

// The way a game-over screen wires the ad helper to analytics.
TEST_F(ServicesTest, ImpressionAndClickOfAShownInterstitialReachAnalytics) {
    network.showScript.click = true;
    // start() without an argument preloads the interstitial, which has to be there before
    // TryShowInterstitialAd can succeed.
    Tavik::AdHelper& ads = start();
    const std::string mode = "plus";
    ads.OnOnInterstitialAdImpression.add(
        [&] { Tavik::AnalyticsHelper::instance->LogEvent("AdImpression_GameOver_" + mode); });
    // Both handlers hold mode by reference, so it must stay alive through the steps that show the
    // ad.
    ads.OnOnInterstitialAdClicked.add([&] { Tavik::AnalyticsHelper::instance->LogEvent("AdClick_GameOver_" + mode); });
    analytics.clear();
    EXPECT_TRUE(AdPolicy::TryShowInterstitialAd());
    host.step(3);
    EXPECT_EQ(analytics.names(), (V{"AdImpression_GameOver_plus", "AdClick_GameOver_plus"}));
}

}  // namespace
