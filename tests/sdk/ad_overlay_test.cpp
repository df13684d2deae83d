/*
 * Drives the ad overlay in a headless host and checks what it draws, which input it keeps from the
 * game and which ad callbacks follow. Events enter through the world's InputSink service, where
 * the overlay sits in front of a recording sink, so an event found in the recording is one the
 * overlay let through. Ad callbacks are gathered in a trace in the order they arrive. Drawing and
 * callbacks happen in frames, so the tests step the host between an action and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "sdk/ads/ad_network.h"
#include "sdk/ads/ad_overlay.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"

namespace {

using engine::PlatformEvent;
using T = engine::PlatformEvent::Type;
using V = std::vector<std::string>;

// What the world's input would have received.
struct RecordingSink : engine::InputSink {
    std::vector<PlatformEvent> events;
    void onPlatformEvent(const PlatformEvent& e) override { events.push_back(e); }
};

class AdOverlayTest : public ::testing::Test {
protected:
    // The recording sink is registered before attach so that the overlay has a game sink to stand
    // in front of and pass events on to.
    AdOverlayTest() {
        host.world().setService<engine::InputSink>(&input);
        EXPECT_TRUE(overlay.attach(host.world()));
    }

    // Looked up on each call, because the service changes hands when the overlay attaches,
    // detaches or moves back in front.
    engine::InputSink& sink() { return *host.world().service<engine::InputSink>(); }
    void tap(engine::Vector2 p) {
        sink().onPlatformEvent(PlatformEvent::pointer(T::PointerDown, p, true));
        sink().onPlatformEvent(PlatformEvent::pointer(T::PointerUp, p, false));
    }
    void key(engine::Key k) {
        sink().onPlatformEvent(PlatformEvent::keyEvent(T::KeyDown, k));
        sink().onPlatformEvent(PlatformEvent::keyEvent(T::KeyUp, k));
    }
    // Matches part of a text in the last frame drawn, so a change shows here only after another
    // step.
    bool drawn(std::string_view text) const {
        for (const auto& t : render.lastFrame().texts())
            if (t.text.find(text) != std::string::npos) return true;
        return false;
    }
    static engine::Vector2 centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    sdk::AdOverlay::Layout layout() { return sdk::AdOverlay::layout(render.context().screen); }

    // Loads an ad, shows it and returns once its impression has arrived. The trace is not cleared,
    // so a second ad adds to the events of the first.
    template <class Ad>
    std::shared_ptr<Ad> shown() {
        auto ad = Ad::create("unit");
        ad->onAdImpression.add([this] { trace.push_back("impression"); });
        ad->onAdClicked.add([this] { trace.push_back("click"); });
        ad->onAdClosed.add([this] { trace.push_back("closed"); });
        // Interstitials have no reward event, so this must be decided at compile time for the
        // template to build with both ad types.
        if constexpr (std::is_same_v<Ad, sdk::RewardedAd>)
            ad->onUserEarnedReward.add([this](const sdk::Reward&) { trace.push_back("earned"); });
        ad->loadAd();
        host.step();
        ad->show();
        host.step(2);  // drawn, then its impression delivered
        return ad;
    }

    // The order matters: render and overlay are built on the members above them, and destruction
    // runs in reverse, so the overlay goes before the network and the sink.
    engine::TestHost host;
    engine::NullRenderBinding render{host.world()};
    RecordingSink input;
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AdOverlay overlay{network};
    V trace;
};

TEST_F(AdOverlayTest, InterstitialIsLabelledTakesInputAndClosesByButtonOrBack) {
    auto ad = shown<sdk::InterstitialAd>();
    EXPECT_EQ(trace, V{"impression"});
    EXPECT_TRUE(drawn("TEST AD"));
    EXPECT_TRUE(drawn("Interstitial"));
    EXPECT_EQ(overlay.current(), ad.get());

    // Both halves of this tap are kept from the game, which is why the resize below is the only
    // event recorded.
    tap(centre(layout().card));
    sink().onPlatformEvent(PlatformEvent::simple(T::Resized));  // not input: passes on
    host.step();
    EXPECT_EQ(trace, (V{"impression", "click"}));
    ASSERT_EQ(input.events.size(), 1u);
    EXPECT_EQ(input.events[0].type, T::Resized);

    tap(centre(layout().closeButton));
    host.step();
    EXPECT_EQ(trace, (V{"impression", "click", "closed"}));
    EXPECT_EQ(overlay.current(), nullptr);
    EXPECT_FALSE(drawn("TEST AD"));

    auto second = shown<sdk::InterstitialAd>();
    key(engine::Key::Back);
    host.step();
    EXPECT_EQ(trace.back(), "closed");
    // The key press went to the ad; its release still reaches the game, so no key stays held there.
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[1].type, T::KeyUp);
}

TEST_F(AdOverlayTest, APressFromTheCloseButtonThatEndsElsewhereIsAClick) {
    // The returned pointer is dropped at once, yet the click still arrives: a running show does
    // not need the caller to hold its ad.
    shown<sdk::InterstitialAd>();
    sink().onPlatformEvent(PlatformEvent::pointer(T::PointerDown, centre(layout().closeButton), true));
    sink().onPlatformEvent(PlatformEvent::pointer(T::PointerMove, centre(layout().card), true));
    // Closing takes a release on the button as well. A press that slides off it onto the card
    // counts as a click.
    sink().onPlatformEvent(PlatformEvent::pointer(T::PointerUp, centre(layout().card), false));
    host.step();
    EXPECT_EQ(trace, (V{"impression", "click"}));
    EXPECT_TRUE(input.events.empty());
}

TEST_F(AdOverlayTest, RewardedCountsDownInRealTimeAndPaysAtTheEnd) {
    overlay.rewardedSeconds = 2;
    host.world().time().timeScale = 0;  // a paused game does not stop the countdown
    auto ad = shown<sdk::RewardedAd>();
    EXPECT_TRUE(drawn("Rewarded video"));
    EXPECT_TRUE(drawn("2"));
    // About 0.8 of the 2 seconds are left, and the text rounds up to 1.
    host.advance(1.2f);
    EXPECT_TRUE(drawn("1"));
    EXPECT_TRUE(drawn("Closing now gives no reward"));
    EXPECT_EQ(trace, V{"impression"});
    // 1.2 + 1.0 passes the 2 seconds. The reward is paid at that moment, not on closing, and the
    // ad stays up until Back.
    host.advance(1.0f);
    EXPECT_EQ(trace, (V{"impression", "earned"}));
    EXPECT_TRUE(drawn("Reward earned!"));
    EXPECT_FLOAT_EQ(overlay.rewardedRemaining(), 0);
    key(engine::Key::Back);
    host.step();
    EXPECT_EQ(trace, (V{"impression", "earned", "closed"}));
}

TEST_F(AdOverlayTest, RewardedClosedEarlyPaysNothing) {
    overlay.rewardedSeconds = 5;
    shown<sdk::RewardedAd>();
    host.advance(2);
    tap(centre(layout().closeButton));
    // This runs past the full 5 seconds, so a countdown that outlived the closed ad would show up
    // as a late reward.
    host.advance(5);
    EXPECT_EQ(trace, (V{"impression", "closed"}));
}

TEST_F(AdOverlayTest, BannerShowsOnceLoadedAndSwallowsOnlyItsOwnTaps) {
    auto banner = sdk::BannerView::create("b", sdk::AdSize::SmartFullWidth, sdk::AdPosition::Bottom);
    host.step();
    EXPECT_FALSE(drawn("test banner"));
    banner->loadAd();
    host.step(2);
    EXPECT_TRUE(drawn("Quartet test banner"));
    EXPECT_TRUE(drawn("TEST AD"));

    const engine::Rect r = banner->frameOn(render.context().screen);
    tap(centre(r));
    EXPECT_TRUE(input.events.empty());
    tap({10, 10});
    // One tap is two events, the press and the release, and both reach the game outside the
    // banner's frame.
    EXPECT_EQ(input.events.size(), 2u);

    banner->destroy();
    host.step();
    EXPECT_FALSE(drawn("test banner"));
}

TEST_F(AdOverlayTest, APressBegunBeforeTheAdFinishesInTheGame) {
    auto ad = sdk::InterstitialAd::create("unit");
    ad->loadAd();
    host.step();
    sink().onPlatformEvent(PlatformEvent::pointer(T::PointerDown, {100, 100}, true));
    ad->show();
    host.step(2);
    // The game saw the press, so it must get the release too, or it would keep the pointer held
    // down under the ad.
    sink().onPlatformEvent(PlatformEvent::pointer(T::PointerUp, {100, 100}, false));
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[1].type, T::PointerUp);
    EXPECT_TRUE(ad->isShowing());
}

TEST_F(AdOverlayTest, StaysInFrontOfALaterSinkAndStepsAsideOnDetach) {
    RecordingSink later;
    host.world().setService<engine::InputSink>(&later);
    // Registering a sink replaces the overlay in the service. The next frame puts the overlay back
    // in front, now passing events to the new sink.
    host.step();
    EXPECT_EQ(host.world().service<engine::InputSink>(), &overlay);
    tap({5, 5});
    EXPECT_EQ(later.events.size(), 2u);
    overlay.detach();
    // Detaching hands the service to the sink it was covering last, not to the one found at
    // attach.
    EXPECT_EQ(host.world().service<engine::InputSink>(), &later);
    EXPECT_EQ(network.presenter, nullptr);
}

TEST_F(AdOverlayTest, ADestroyedAdLeavesTheScreenWithoutCallbacks) {
    auto ad = shown<sdk::InterstitialAd>();
    ad->destroy();
    host.step();
    EXPECT_EQ(overlay.current(), nullptr);
    EXPECT_FALSE(drawn("TEST AD"));
    EXPECT_EQ(trace, V{"impression"});
}

TEST(AdOverlayAttach, WithoutARenderContextShowsStayScripted) {
    // This host has no render binding, so attach must refuse and leave the presenter unset.
    engine::TestHost host;
    sdk::AdNetwork network;
    sdk::AdNetwork::Scope scope{network};
    sdk::AdOverlay overlay{network};
    EXPECT_FALSE(overlay.attach(host.world()));
    EXPECT_EQ(network.presenter, nullptr);
    EXPECT_TRUE(host.logs().contains("cannot be drawn"));
}

}  // namespace
