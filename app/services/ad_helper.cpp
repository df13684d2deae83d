/*
 * Owns the app's banner, interstitial and rewarded ad and turns the SDK's callbacks into the
 * helper's own events. One instance survives scene changes; Awake reads the configuration that the
 * start-up and load methods use, so it must run before them. Loading drops the previous ad of that
 * kind, creates a new one, subscribes and then requests it. When a full-screen ad closes or cannot
 * be shown, the closed event is raised and the next ad is loaded. A stored time stamp tells how
 * long ago an ad was last recorded.
 */
#include "services/ad_helper.h"

#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/platform.h"
#include "engine/render/render_context.h"
#include "engine/storage/prefs.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/ads/mobile_ads.h"
#include "services/banner_size.h"
#include "shell/app_utils.h"

namespace Tavik {
namespace {

struct ScreenReading {
    int resolutionWidth = 0, resolutionHeight = 0;  // the screen's current resolution
    int windowWidth = 0, windowHeight = 0;          // the window the app draws into
    float dpi = 0;                                  // 0 when unknown
};

// Takes the window from the render context and the screen from the platform. If one of them is
// missing or has no width, the other stands in for it, so with just a 720 x 1280 window both sizes
// read 720 x 1280.
ScreenReading readScreen(engine::World& world) {
    ScreenReading r;
    engine::ScreenMetrics window, screen;
    bool haveWindow = false, haveScreen = false;
    if (auto* ctx = world.service<engine::RenderContext>(); ctx && ctx->screen.width > 0) {
        window = ctx->screen;
        haveWindow = true;
    }
    if (auto* platform = world.service<engine::Platform>()) {
        screen = platform->screen();
        haveScreen = screen.width > 0;
    }
    // Both flags were set before either copy, so the second line cannot mistake a borrowed value
    // for a real reading.
    if (!haveWindow) window = screen;
    if (!haveScreen) screen = window;
    r.resolutionWidth = int(screen.width);
    r.resolutionHeight = int(screen.height);
    r.windowWidth = int(window.width);
    r.windowHeight = int(window.height);
    r.dpi = window.dpi;
    return r;
}

}  // namespace

// Makes these methods callable by name. The strings are separate from the C++ names, so renaming a
// method does not change the name that callers use.
void AdHelper::Methods(engine::MethodTable<AdHelper>& m) {
    m.add("InitAdSDK", &AdHelper::InitAdSDK);
    m.add("LoadAndShowBannerAd", &AdHelper::LoadAndShowBannerAd);
    m.add("LoadInterstitial", &AdHelper::LoadInterstitial);
    m.add("ShowInterstitialAd", &AdHelper::ShowInterstitialAd);
    m.add("LoadRewardedAd", &AdHelper::LoadRewardedAd);
    m.add("ShowRewardedAd", &AdHelper::ShowRewardedAd);
}

// The first helper becomes the shared instance and is kept across scene loads. A later one
// destroys its whole game object and returns before it reads any configuration.
void AdHelper::Awake() {
    if (instance && instance.get() != this) {
        engine::destroy(gameObject());
        return;
    }
    instance = this;
    engine::dontDestroyOnLoad(gameObject());
    config_ = AdConfig::FromSettings();
}

void AdHelper::OnDestroy() {
    // A duplicate turned away in Awake leaves here, as it owns no ads.
    if (instance.get() != this) return;
    dropBanner();
    dropInterstitial();
    dropRewarded();
}

// ---- Start-up ----

void AdHelper::InitAdSDK() {
    engine::logInfo("AdHelper InitAdSDK");
    // The callback may arrive after this object is gone. It therefore holds a Ref, tested before
    // use, where a plain this would dangle. The ad subscriptions below do the same.
    engine::Ref<AdHelper> self(this);
    sdk::MobileAds::initialize([self](const sdk::InitializationStatus& status) {
        if (self) self->OnInitializationComplete(status);
    });
    // Sent straight after the initialize call, without waiting for its completion callback.
    sdk::RequestConfiguration configuration;
    configuration.testDeviceIds = config_.testDeviceIds;
    sdk::MobileAds::setRequestConfiguration(configuration);
}

void AdHelper::OnInitializationComplete(const sdk::InitializationStatus& status) {
    engine::logInfo("AdHelper OnInitializationComplete: " + status.description);
}

// ---- Banner ----

void AdHelper::dropBanner() {
    if (!bannerView) return;
    // The handler is removed before the view is destroyed, so tearing a banner down cannot report
    // a failure to this helper. The token belongs to this view and is replaced with the next one.
    bannerView->onBannerAdLoadFailed.remove(bannerFailed_);
    bannerView->destroy();
    bannerView.reset();
}

void AdHelper::LoadAndShowBannerAd() {
    engine::logInfo("AdHelper LoadAndShowBannerAd");
    dropBanner();
    const ScreenReading s = readScreen(world());
    std::ostringstream line;
    line << "AdHelper screen: " << s.resolutionWidth << ", " << s.resolutionHeight << ", " << s.windowWidth << ", "
         << s.windowHeight << ", " << s.dpi;
    engine::logInfo(line.str());
    // The size is chosen from the window the app draws into; the screen's resolution goes only
    // into the log line above.
    const sdk::AdSize size = ChooseBannerSize(s.windowWidth, s.windowHeight, s.dpi);
    bannerView = sdk::BannerView::create(config_.bannerUnitId, size, sdk::AdPosition::Bottom);
    engine::Ref<AdHelper> self(this);
    // Subscribed before loadAd, so that a failure reported during that call is heard as well.
    bannerFailed_ = bannerView->onBannerAdLoadFailed.add([self](const std::string& message) {
        if (self) self->BannerView_OnAdFailedToLoad(message);
    });
    bannerView->loadAd(sdk::AdRequest{});
}

// Only logs. The failed view stays in bannerView until the next load or the helper's destruction,
// and ShownBannerTop gives no value as long as it is not loaded.
void AdHelper::BannerView_OnAdFailedToLoad(const std::string& message) {
    engine::logWarning("AdHelper BannerView_OnAdFailedToLoad: " + message);
}

// ---- Interstitial ----

void AdHelper::dropInterstitial() {
    if (!interstitialAd) return;
    // The slots must match those filled in LoadInterstitial: 0 closed, 1 failed to load, 2
    // clicked, 3 impression, 4 failed to show. A new subscription needs its slot in both places.
    interstitialAd->onAdClosed.remove(interstitialHooks_[0]);
    interstitialAd->onAdFailedToLoad.remove(interstitialHooks_[1]);
    interstitialAd->onAdClicked.remove(interstitialHooks_[2]);
    interstitialAd->onAdImpression.remove(interstitialHooks_[3]);
    interstitialAd->onAdFailedToShow.remove(interstitialHooks_[4]);
    interstitialAd->destroy();
    // Only our reference goes: when this runs inside the ad's own callback, the SDK still holds it.
    interstitialAd.reset();
}

void AdHelper::LoadInterstitial() {
    engine::logInfo("AdHelper LoadInterstitial");
    // Also discards an ad that is loaded but not yet shown, so calling this twice in a row starts
    // over.
    dropInterstitial();
    interstitialAd = sdk::InterstitialAd::create(config_.interstitialUnitId);
    engine::Ref<AdHelper> self(this);
    interstitialHooks_[0] = interstitialAd->onAdClosed.add([self] {
        if (self) self->Interstitial_OnAdClosed();
    });
    interstitialHooks_[1] = interstitialAd->onAdFailedToLoad.add([self](const std::string& m) {
        if (self) self->Interstitial_OnAdFailedToLoad(m);
    });
    interstitialHooks_[2] = interstitialAd->onAdClicked.add([self] {
        if (self) self->Interstitial_OnAdDidRecordClick();
    });
    interstitialHooks_[3] = interstitialAd->onAdImpression.add([self] {
        if (self) self->Interstitial_OnAdDidRecordImpression();
    });
    interstitialHooks_[4] = interstitialAd->onAdFailedToShow.add([self](const std::string& m) {
        if (self) self->Interstitial_OnAdFailedToShow(m);
    });
    // Comes last, once all five handlers are in place.
    interstitialAd->loadAd(sdk::AdRequest{});
}

bool AdHelper::IsInterstitialAdReady() const { return interstitialAd && interstitialAd->isLoaded(); }

// Does nothing when no ad is ready: it neither waits nor starts a load, and no event is raised. A
// caller that waits for the closed event should check IsInterstitialAdReady first.
void AdHelper::ShowInterstitialAd() {
    if (!interstitialAd) return;
    const bool loaded = interstitialAd->isLoaded();
    engine::logInfo(std::string("AdHelper ShowInterstitialAd loaded: ") + (loaded ? "true" : "false"));
    if (loaded) interstitialAd->show();
}

void AdHelper::Interstitial_OnAdClosed() {
    engine::logInfo("AdHelper Interstitial_OnAdClosed");
    // Raised before the reload, so subscribers run while the closed ad is still the current one.
    OnInterstitialAdClosed.raise();
    // The helper may have gone with a subscriber's scene change; then there is nothing to reload for.
    if (instance.get() == this && !isDestroyed()) LoadInterstitial();
}

// There is no retry here. Another ad is requested only when LoadInterstitial is called again.
void AdHelper::Interstitial_OnAdFailedToLoad(const std::string& message) {
    engine::logWarning("AdHelper Interstitial_OnAdFailedToLoad: " + message);
    OnInterstitialAdFailedToLoad.raise();
}

void AdHelper::Interstitial_OnAdDidRecordClick() {
    engine::logInfo("AdHelper Interstitial_OnAdDidRecordClick");
    OnOnInterstitialAdClicked.raise();
}

void AdHelper::Interstitial_OnAdDidRecordImpression() {
    engine::logInfo("AdHelper Interstitial_OnAdDidRecordImpression");
    OnOnInterstitialAdImpression.raise();
}

void AdHelper::Interstitial_OnAdFailedToShow(const std::string& message) {
    engine::logWarning("AdHelper Interstitial_OnAdFailedToShow: " + message);
    // Treated as a close, so code waiting for the ad to end carries on and a fresh ad is
    // requested.
    Interstitial_OnAdClosed();
}

// ---- Rewarded ----

void AdHelper::dropRewarded() {
    if (!rewardedAd) return;
    // The slots follow LoadRewardedAd: 0 closed, 1 failed to load, 2 reward earned, 3 failed to
    // show.
    rewardedAd->onAdClosed.remove(rewardedHooks_[0]);
    rewardedAd->onAdFailedToLoad.remove(rewardedHooks_[1]);
    rewardedAd->onUserEarnedReward.remove(rewardedHooks_[2]);
    rewardedAd->onAdFailedToShow.remove(rewardedHooks_[3]);
    rewardedAd->destroy();
    rewardedAd.reset();
}

// Follows the same order as LoadInterstitial: drop, create, subscribe, load.
void AdHelper::LoadRewardedAd() {
    engine::logInfo("AdHelper LoadRewardedAd");
    dropRewarded();
    rewardedAd = sdk::RewardedAd::create(config_.rewardedUnitId);
    engine::Ref<AdHelper> self(this);
    rewardedHooks_[0] = rewardedAd->onAdClosed.add([self] {
        if (self) self->RewardedAd_OnAdClosed();
    });
    rewardedHooks_[1] = rewardedAd->onAdFailedToLoad.add([self](const std::string& m) {
        if (self) self->RewardedAd_OnAdFailedToLoad(m);
    });
    rewardedHooks_[2] = rewardedAd->onUserEarnedReward.add([self](const sdk::Reward& r) {
        if (self) self->RewardedAd_OnUserEarnedReward(r);
    });
    rewardedHooks_[3] = rewardedAd->onAdFailedToShow.add([self](const std::string& m) {
        if (self) self->RewardedAd_OnAdFailedToShow(m);
    });
    rewardedAd->loadAd(sdk::AdRequest{});
}

// The y of the banner's top edge for the given screen metrics, or nullopt while no banner is
// loaded, so a caller can tell "no banner" from a banner at 0.
std::optional<float> AdHelper::ShownBannerTop(const engine::ScreenMetrics& screen) const {
    if (!bannerView || !bannerView->isLoaded()) return std::nullopt;
    return bannerView->frameOn(screen).y;
}

bool AdHelper::IsRewardedAdReady() const { return rewardedAd && rewardedAd->isLoaded(); }

// As with the interstitial, an ad that is not loaded is skipped without an event.
void AdHelper::ShowRewardedAd() {
    if (!rewardedAd) return;
    const bool loaded = rewardedAd->isLoaded();
    engine::logInfo(std::string("AdHelper ShowRewardedAd loaded: ") + (loaded ? "true" : "false"));
    if (loaded) rewardedAd->show();
}

// Closing says nothing about the reward: this event is raised whether or not the user earned one.
// Rewards must be granted on OnRewardAdUserEarned.
void AdHelper::RewardedAd_OnAdClosed() {
    engine::logInfo("AdHelper RewardedAd_OnAdClosed");
    OnRewardAdClosed.raise();
    // A subscriber may have destroyed the helper during the event, so this is checked before a new
    // ad is loaded.
    if (instance.get() == this && !isDestroyed()) LoadRewardedAd();
}

void AdHelper::RewardedAd_OnAdFailedToLoad(const std::string& message) {
    engine::logWarning("AdHelper RewardedAd_OnAdFailedToLoad: " + message);
    OnRewardAdFailedToLoad.raise();
}

// The SDK's reward details are ignored; subscribers learn only that a reward was earned.
void AdHelper::RewardedAd_OnUserEarnedReward(const sdk::Reward&) {
    engine::logInfo("AdHelper RewardedAd_OnUserEarnedReward");
    OnRewardAdUserEarned.raise();
}

void AdHelper::RewardedAd_OnAdFailedToShow(const std::string& message) {
    engine::logWarning("AdHelper RewardedAd_OnAdFailedToShow: " + message);
    // Subscribers get the closed event without an earned one, so a waiting screen is released and
    // no reward is given.
    RewardedAd_OnAdClosed();
}

// ---- Time stamp ----

double AdHelper::getCurrentTime() { return AppUtils::GetEpochSeconds(); }

// Reads 0 when nothing is stored. The elapsed time is then the whole current time, so an ad never
// recorded counts as shown very long ago.
double AdHelper::getLastAdTime() { return double(engine::Prefs::GetFloat(kLastAdKey, 0.f)); }

void AdHelper::setLastAdTimeNow() { engine::Prefs::SetFloat(kLastAdKey, float(getCurrentTime())); }

double AdHelper::getShowAdElapse() { return getCurrentTime() - getLastAdTime(); }

}  // namespace Tavik
