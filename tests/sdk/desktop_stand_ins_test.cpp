#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/desktop_stand_ins.h"
#include "sdk/links/reachability.h"

namespace {

// Feeds parseArgument the way the program's argument loop does.
sdk::StandInOptions parse(std::deque<std::string> args) {
    sdk::StandInOptions o;
    while (!args.empty()) {
        std::string a = args.front();
        args.pop_front();
        // Takes the value off the same queue, so the loop never mistakes it for a switch: "-3"
        // after "--ads-latency" is consumed as its value. A switch at the very end gets an empty
        // string.
        auto next = [&]() -> std::string {
            if (args.empty()) return {};
            std::string v = args.front();
            args.pop_front();
            return v;
        };
        // The result tells whether the switch is known, not whether its value was accepted, so it
        // is true for the refused values below as well.
        EXPECT_TRUE(o.parseArgument(a, next)) << a;
    }
    return o;
}

TEST(StandInOptions, ParsesTheAdsSwitchesAndRefusesBadValues) {
    engine::LogCapture logs;
    auto o = parse({"--ads", "failing", "--ads-latency", "12", "--ads-rewarded", "7.5", "--ads-preview", "rewarded"});
    EXPECT_EQ(o.adsMode, sdk::AdsMode::Failing);
    EXPECT_EQ(o.latencyFrames, 12);
    EXPECT_EQ(o.rewardedSeconds, 7.5f);
    EXPECT_EQ(o.preview, "rewarded");

    // Each refused value leaves its field unset and logs one line naming its switch, which makes
    // the four counted below.
    auto bad = parse({"--ads", "sometimes", "--ads-latency", "-3", "--ads-rewarded", "nan", "--ads-preview", "popup"});
    EXPECT_FALSE(bad.adsMode);
    EXPECT_FALSE(bad.latencyFrames);
    EXPECT_FALSE(bad.rewardedSeconds);
    EXPECT_TRUE(bad.preview.empty());
    EXPECT_EQ(logs.count("--ads"), 4);

    sdk::StandInOptions other;
    EXPECT_FALSE(other.parseArgument("--scene", [] { return std::string("1"); }));

    // This switch acts on the global reachability override, not on a field of the options, so the
    // returned object is ignored and the override has to be cleared afterwards.
    parse({"--network", "none"});
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::NotReachable);
    sdk::Reachability::setOverride(std::nullopt);
}

TEST(DesktopStandIns, SettingsConfigureTheAdsAndTheCommandLineWins) {
    engine::TestHost host;
    engine::NullRenderBinding render{host.world()};
    host.settings().setString("sdk.ads.mode", "off");
    host.settings().setInt("sdk.ads.latencyFrames", 4);
    host.settings().setFloat("sdk.ads.rewardedSeconds", 9.f);
    {
        sdk::DesktopStandIns standIns;
        standIns.attachWindow(host.world());
        EXPECT_EQ(standIns.network().mode, sdk::AdsMode::Off);
        EXPECT_EQ(standIns.network().loadLatencyFrames, 4);
        EXPECT_EQ(standIns.overlay().rewardedSeconds, 9.f);
        EXPECT_EQ(&sdk::AdNetwork::current(), &standIns.network());
        EXPECT_EQ(standIns.network().presenter, &standIns.overlay());
    }
    sdk::StandInOptions options;
    options.adsMode = sdk::AdsMode::On;
    // Zero is a real choice here: it must beat the stored 4, so what counts is whether the option
    // is set, not whether it is non-zero.
    options.latencyFrames = 0;
    sdk::DesktopStandIns standIns(options);
    standIns.attachWindow(host.world());
    EXPECT_EQ(standIns.network().mode, sdk::AdsMode::On);
    EXPECT_EQ(standIns.network().loadLatencyFrames, 0);
    EXPECT_EQ(host.settings().getString("sdk.ads.mode"), "off");  // the command line is not stored
}

TEST(DesktopStandIns, HeadlessShowsCloseByThemselves) {
    engine::TestHost host;
    sdk::DesktopStandIns standIns;
    standIns.attachHeadless(host.world());
    auto ad = sdk::InterstitialAd::create("u");
    int closed = 0;
    ad->onAdClosed.add([&] { ++closed; });
    ad->loadAd();
    host.step();
    ad->show();
    // Nothing closes the ad by hand; letting the host run on is enough. A count of exactly 1 also
    // rules out a second close event.
    host.advance(2);
    EXPECT_EQ(closed, 1);
}

TEST(DesktopStandIns, AnalyticsGoToTheDataFolder) {
    engine::TestHost host;
    {
        sdk::DesktopStandIns standIns;
        standIns.attachHeadless(host.world());
        sdk::Analytics::logEvent("share");
    }
    EXPECT_TRUE(std::filesystem::exists(host.dataDir() / sdk::DesktopStandIns::kAnalyticsFile));
}

}  // namespace
