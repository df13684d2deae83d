#pragma once
// An interstitial or rewarded ad of the stand-in SDK. Create with InterstitialAd::create or
// RewardedAd::create; hold the shared pointer while you use it.
//
// Contract (the games' flows rest on it):
// - every callback arrives through the main-thread queue, never inside loadAd, show or destroy;
// - isLoaded turns true only in a frame after loadAd, with onAdLoaded;
// - after destroy no callback of this ad arrives, queued ones included; the object itself stays
//   valid while anyone holds it, so a handler may destroy the ad that is calling it;
// - after show of a loaded ad: onAdImpression once, clicks, (rewarded) the reward, then exactly one
//   onAdClosed or onAdFailedToShow; isLoaded is false from show on.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "sdk/ads/ad_types.h"

namespace sdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }

    // Ignored (logged) after destroy, while a load runs, or when an ad is already loaded.
    void loadAd(const AdRequest& request = {});
    bool isLoaded() const { return loaded_ && !destroyed_; }
    bool isLoading() const { return loading_ && !destroyed_; }
    // Shows a loaded ad; does nothing when none is loaded or after destroy.
    void show();
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    // Between show and the closed or failed-to-show report.
    bool isShowing() const { return state_ == ShowState::Presenting || state_ == ShowState::Impressed; }

    engine::Event<> onAdLoaded;
    engine::Event<std::string> onAdFailedToLoad;
    engine::Event<> onAdImpression;
    engine::Event<> onAdClicked;
    engine::Event<> onAdClosed;
    engine::Event<std::string> onAdFailedToShow;

    // ---- The presenting side (scripted network or overlay views) ----
    // Each queues its callback for the next frame. Calls that would break the contract are ignored:
    // an impression once per show, clicks and the reward only after it, closed or failed once, failed
    // only before the impression.
    void reportImpression();
    void reportClick();
    void reportClosed();
    void reportFailedToShow(std::string message);

protected:
    struct Token {
        explicit Token() = default;
    };
    FullScreenAd(AdFormat format, std::string unitId);
    // Queues fn for the main thread; dropped if the ad is destroyed by then.
    void post(std::function<void()> fn);
    bool impressed() const { return state_ == ShowState::Impressed; }
    // Grows with every show, so per-show flags can tell shows apart.
    int showSerial() const { return showSerial_; }

private:
    enum class ShowState { Idle, Presenting, Impressed, Ended };

    AdFormat format_;
    std::string unitId_;
    ShowState state_ = ShowState::Idle;
    int showSerial_ = 0;
    bool loaded_ = false, loading_ = false, destroyed_ = false;
};

class InterstitialAd final : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string unitId);
    InterstitialAd(Token, std::string unitId) : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}
};

class RewardedAd final : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> create(std::string unitId);
    RewardedAd(Token, std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}

    // Before onAdClosed when the viewer earned it.
    engine::Event<Reward> onUserEarnedReward;

    // Once per show, after the impression and before closed.
    void reportReward(Reward reward = {});
    // The reward of the current (or last) show was reported.
    bool rewardReported() const { return rewardedShow_ == showSerial(); }

private:
    int rewardedShow_ = 0;
};

}  // namespace sdk
