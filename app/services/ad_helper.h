#pragma once
// Tavik.AdHelper: the app's one contact with the ads SDK. It starts the SDK, shows the home banner,
// keeps one interstitial and one rewarded ad loaded, shows them on request, loads the next one when
// one closes, and passes the SDK's callbacks on as plain events. It also keeps the stamp of the last
// interstitial ("lastad"). One instance lives for the whole run; a later copy removes itself.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "sdk/ads/ad_types.h"
#include "services/ad_config.h"

namespace sdk {
class BannerView;
class InterstitialAd;
class RewardedAd;
struct InitializationStatus;
}  // namespace sdk
namespace engine {
struct ScreenMetrics;
}

namespace Tavik {

class AdHelper : public engine::Component {
public:
    static inline engine::Ref<AdHelper> instance;
    // Stored key of the last interstitial's time (32-bit float, epoch seconds by the local clock).
    static constexpr const char* kLastAdKey = "lastad";

    std::shared_ptr<sdk::BannerView> bannerView;
    std::shared_ptr<sdk::InterstitialAd> interstitialAd;
    std::shared_ptr<sdk::RewardedAd> rewardedAd;

    engine::Event<> OnInterstitialAdClosed;
    engine::Event<> OnInterstitialAdFailedToLoad;
    engine::Event<> OnOnInterstitialAdClicked;
    engine::Event<> OnOnInterstitialAdImpression;
    engine::Event<> OnRewardAdUserEarned;
    engine::Event<> OnRewardAdClosed;
    engine::Event<> OnRewardAdFailedToLoad;

    static void Methods(engine::MethodTable<AdHelper>& m);

    void Awake() override;
    void Start() override { InitAdSDK(); }
    void OnDestroy() override;

    void InitAdSDK();
    void OnInitializationComplete(const sdk::InitializationStatus& status);

    // Replaces any banner with a new one at the bottom, sized by the screen's diagonal, and loads it.
    void LoadAndShowBannerAd();
    // The window-pixel y of the shown banner's top edge on screen (none while no banner is loaded).
    std::optional<float> ShownBannerTop(const engine::ScreenMetrics& screen) const;
    void BannerView_OnAdFailedToLoad(const std::string& message);

    // Replaces the interstitial (its handlers unhooked first) and loads a new one.
    void LoadInterstitial();
    bool IsInterstitialAdReady() const;
    // Shows the interstitial only when it is loaded.
    void ShowInterstitialAd();
    void Interstitial_OnAdClosed();
    void Interstitial_OnAdFailedToLoad(const std::string& message);
    void Interstitial_OnAdDidRecordClick();
    void Interstitial_OnAdDidRecordImpression();
    // A shown interstitial that could not be presented counts as closed, so no caller waits forever.
    void Interstitial_OnAdFailedToShow(const std::string& message);

    void LoadRewardedAd();
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();
    void RewardedAd_OnAdClosed();
    void RewardedAd_OnAdFailedToLoad(const std::string& message);
    void RewardedAd_OnUserEarnedReward(const sdk::Reward& reward);
    // As for the interstitial: a failed presentation counts as closed.
    void RewardedAd_OnAdFailedToShow(const std::string& message);

    // Seconds since 1970 by the local clock (local date and time counted as UTC).
    static double getCurrentTime();
    // The stored "lastad" (0 when absent).
    static double getLastAdTime();
    // Stores getCurrentTime narrowed to a 32-bit float under "lastad" (so to a multiple of 128 s today).
    static void setLastAdTimeNow();
    static double getShowAdElapse();

    const AdConfig& config() const { return config_; }

private:
    void dropInterstitial();
    void dropRewarded();
    void dropBanner();

    AdConfig config_;
    engine::Connection bannerFailed_;
    engine::Connection interstitialHooks_[5];
    engine::Connection rewardedHooks_[4];
};

}  // namespace Tavik
