/*
 * Decides how ad loads end, plays shown ads and counts both. A load fixes its outcome when
 * requested, then waits for a number of queue drains or in the manual list before its result is
 * counted and its callback runs. A shown ad goes to the presenter if one is set, else the script
 * drives it through its report functions. Banners and shown ads are tracked by weak pointers, so
 * the network does not keep them alive.
 */
#include "sdk/ads/ad_network.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"

namespace sdk {
namespace {

AdNetwork* installedNetwork = nullptr;

// Runs fn after `frames` further drains of the main-thread queue (0: at the next drain).
void afterFrames(int frames, std::function<void()> fn) {
    // Each hop posts the next one from inside a drain: with frames = 2 the task is posted three
    // times and fn runs on the third drain. This relies on the queue leaving newly posted work for
    // the following drain.
    if (frames <= 0) {
        engine::postToMainThread(std::move(fn));
        return;
    }
    engine::postToMainThread([frames, fn = std::move(fn)]() mutable { afterFrames(frames - 1, std::move(fn)); });
}

}  // namespace

const char* formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

bool parseAdsMode(std::string_view text, AdsMode& out) {
    // Matching is exact and case-sensitive; on failure out keeps its old value, so a caller can
    // preset a default.
    if (text == "on") out = AdsMode::On;
    else if (text == "off") out = AdsMode::Off;
    else if (text == "failing") out = AdsMode::Failing;
    else return false;
    return true;
}

const char* adsModeName(AdsMode mode) {
    switch (mode) {
        case AdsMode::On: return "on";
        case AdsMode::Off: return "off";
        case AdsMode::Failing: return "failing";
    }
    return "?";
}

AdNetwork::~AdNetwork() {
    // Clearing the pointer makes current() return to the fallback instead of a dead network.
    if (installedNetwork == this) installedNetwork = nullptr;
}

AdNetwork* AdNetwork::installed() { return installedNetwork; }

AdNetwork& AdNetwork::current() {
    static AdNetwork fallback;
    return installedNetwork ? *installedNetwork : fallback;
}

void AdNetwork::install(AdNetwork* network) { installedNetwork = network; }

void AdNetwork::queueLoadOutcome(AdFormat format, LoadOutcome outcome) {
    outcomes_[int(format)].push_back(std::move(outcome));
}

LoadOutcome AdNetwork::nextOutcome(AdFormat format) {
    auto& q = outcomes_[int(format)];
    // A queued outcome wins over the mode and serves one load: with one failure queued and mode
    // On, the first load fails and the second succeeds.
    if (!q.empty()) {
        LoadOutcome o = std::move(q.front());
        q.pop_front();
        return o;
    }
    switch (mode) {
        case AdsMode::On: return LoadOutcome::success();
        case AdsMode::Off: return LoadOutcome::failure("No fill: ads are switched off");
        case AdsMode::Failing: return LoadOutcome::failure("Network error: the test ad server is unreachable");
    }
    return LoadOutcome::success();
}

void AdNetwork::requestLoad(AdFormat format, std::function<void(const LoadOutcome&)> finish) {
    ++counts_[int(format)].loads;
    // The outcome is taken now, so changing the mode or queue later does not affect a load already
    // under way.
    LoadOutcome outcome = nextOutcome(format);
    // The network is usually long-lived, but a test's may go before the queue drains: count through
    // whatever is current when the result lands.
    auto deliver = [format, outcome = std::move(outcome), finish = std::move(finish)] {
        AdNetwork::current().noteLoadResult(format, outcome.ok);
        finish(outcome);
    };
    // This test must come first, because afterFrames() would treat -1 like 0 and deliver at the
    // next drain.
    if (loadLatencyFrames == kManual) {
        manualLoads_.push_back({format, [deliver](const LoadOutcome&) { deliver(); }});
        return;
    }
    afterFrames(loadLatencyFrames, std::move(deliver));
}

void AdNetwork::noteLoadResult(AdFormat format, bool ok) {
    if (ok)
        ++counts_[int(format)].loadsCompleted;
    else
        ++counts_[int(format)].loadsFailed;
}

void AdNetwork::completeLoads() {
    // Taking the list first brings pendingLoads() to zero at once. The empty outcome passed below
    // is ignored, since the stored wrapper already holds the real one.
    auto waiting = std::move(manualLoads_);
    manualLoads_.clear();
    for (auto& w : waiting) engine::postToMainThread([finish = std::move(w.finish)] { finish({}); });
}

void AdNetwork::noteBanner(const std::shared_ptr<BannerView>& banner, AdSize size) {
    // This counts the creation itself, so calling noteCreated() for the same banner would count it
    // twice.
    ++counts_[int(AdFormat::Banner)].created;
    lastBannerSize_ = size;
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
    banners_.push_back(banner);
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::banners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (auto& w : banners_)
        if (auto b = w.lock(); b && !b->isDestroyed()) out.push_back(std::move(b));
    return out;
}

std::vector<std::shared_ptr<FullScreenAd>> AdNetwork::showing() const {
    std::vector<std::shared_ptr<FullScreenAd>> out;
    for (auto& w : shown_)
        if (auto a = w.lock(); a && a->isShowing()) out.push_back(std::move(a));
    return out;
}

void AdNetwork::show(const std::shared_ptr<FullScreenAd>& ad) {
    ++counts_[int(ad->format())].shows;
    std::erase_if(shown_, [](const std::weak_ptr<FullScreenAd>& w) {
        auto a = w.lock();
        return !a || !a->isShowing();
    });
    // The ad is listed before it is presented, so showing() can already find it while the
    // presenter or script runs.
    shown_.push_back(ad);
    if (presenter)
        presenter->present(ad);
    else
        runScript(ad);
}

void AdNetwork::runScript(const std::shared_ptr<FullScreenAd>& ad) {
    const ShowScript s = showScript;
    if (s.failToPresent) {
        ad->reportFailedToShow("The ad could not be presented");
        return;
    }
    if (s.impression) ad->reportImpression();
    if (s.click) ad->reportClick();
    // The format test is what makes the downcast valid.
    if (s.reward && ad->format() == AdFormat::Rewarded) static_cast<RewardedAd&>(*ad).reportReward();
    if (s.closeAfterFrames < 0) return;  // closeShown() ends it
    // A weak pointer lets an ad released before its closing time simply vanish without a close
    // report.
    std::weak_ptr<FullScreenAd> weak = ad;
    auto close = [weak] {
        if (auto a = weak.lock()) a->reportClosed();
    };
    // A value of 0 closes inside this call, 1 at the next drain and 3 at the third, hence the
    // minus one.
    if (s.closeAfterFrames == 0)
        close();
    else
        afterFrames(s.closeAfterFrames - 1, close);
}

void AdNetwork::closeShown() {
    // showing() returns strong pointers in a separate vector, so the ads outlive their close
    // reports and the loop is unaffected by changes to the tracked list.
    for (auto& ad : showing()) ad->reportClosed();
}

}  // namespace sdk
