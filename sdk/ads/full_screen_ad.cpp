/*
 * Drives interstitial and rewarded ads through load, show and close, and turns the presenter's
 * reports into queued app callbacks. A show moves state_ from Presenting to Impressed to Ended,
 * and each report checks that state first, so repeated or out-of-order reports are ignored. State
 * changes at once while the event waits in the main-thread queue, so isShowing can already be
 * false before onAdClosed is raised.
 */
#include "sdk/ads/full_screen_ad.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/ads/ad_network.h"

namespace sdk {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId) : format_(format), unitId_(std::move(unitId)) {}

void FullScreenAd::post(std::function<void()> fn) {
    // Holding the ad keeps it alive for the callback even if the app drops it meanwhile.
    engine::postToMainThread([self = shared_from_this(), fn = std::move(fn)] {
        // Tested when the queue runs, not when fn is queued, so destroy also silences callbacks
        // already waiting.
        if (!self->destroyed_) fn();
    });
}

void FullScreenAd::loadAd(const AdRequest&) {
    if (destroyed_) {
        engine::logWarning(std::string("ads: load of a destroyed ") + formatName(format_) + " ignored");
        return;
    }
    if (loading_ || loaded_) {
        engine::logWarning(std::string("ads: ") + formatName(format_) + " is already " +
                           (loading_ ? "loading" : "loaded"));
        return;
    }
    loading_ = true;
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    AdNetwork::current().requestLoad(format_, [weak](const LoadOutcome& outcome) {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        // Cleared before either event is raised, so a failure handler can call loadAd again
        // straight away.
        self->loading_ = false;
        if (outcome.ok) {
            self->loaded_ = true;
            self->onAdLoaded.raise();
        } else {
            self->onAdFailedToLoad.raise(outcome.error);
        }
    });
}

void FullScreenAd::show() {
    if (!isLoaded()) return;
    // The ad is used up and Presenting is set before the network is called, so a report made from
    // inside that call is accepted. A further show needs a new load.
    loaded_ = false;
    state_ = ShowState::Presenting;
    ++showSerial_;
    AdNetwork::current().show(shared_from_this());
}

void FullScreenAd::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = loading_ = false;
    if (isShowing()) state_ = ShowState::Ended;
    AdNetwork::current().noteDestroyed(format_);
}

void FullScreenAd::reportImpression() {
    if (destroyed_ || state_ != ShowState::Presenting) return;
    state_ = ShowState::Impressed;
    // Capturing the bare this is sound because post keeps a shared pointer to the ad beside fn.
    post([this] { onAdImpression.raise(); });
}

void FullScreenAd::reportClick() {
    if (destroyed_ || state_ != ShowState::Impressed) return;
    post([this] { onAdClicked.raise(); });
}

void FullScreenAd::reportClosed() {
    if (destroyed_ || !isShowing()) return;
    state_ = ShowState::Ended;
    post([this] { onAdClosed.raise(); });
}

void FullScreenAd::reportFailedToShow(std::string message) {
    if (destroyed_ || state_ != ShowState::Presenting) return;
    state_ = ShowState::Ended;
    post([this, message = std::move(message)] { onAdFailedToShow.raise(message); });
}

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string unitId) {
    auto ad = std::make_shared<InterstitialAd>(Token{}, std::move(unitId));
    AdNetwork::current().noteCreated(AdFormat::Interstitial);
    return ad;
}

std::shared_ptr<RewardedAd> RewardedAd::create(std::string unitId) {
    auto ad = std::make_shared<RewardedAd>(Token{}, std::move(unitId));
    AdNetwork::current().noteCreated(AdFormat::Rewarded);
    return ad;
}

void RewardedAd::reportReward(Reward reward) {
    // The first show has serial 1 while rewardedShow_ is 0, so the reward passes and stores 1; a
    // second report then matches and is dropped. The next show has serial 2, which allows a reward
    // again.
    if (isDestroyed() || !impressed() || rewardReported()) return;
    rewardedShow_ = showSerial();
    post([this, reward = std::move(reward)] { onUserEarnedReward.raise(reward); });
}

}  // namespace sdk
