#pragma once
// The ad network the stand-in SDK talks to: it decides how loads end and how a shown ad behaves.
//
// Scripted (tests): queue load outcomes per format, choose the load latency (frames or manual) and the
// show script, and read the counts of every call. Interactive (play): a presenter (the overlay views)
// takes over shown full-screen ads, and the mode setting makes every load succeed, fail or find no ad.
//
// One network is current at a time; a default one serves when none is installed. Callbacks of ad
// objects always go through the main-thread queue, never inside the call that caused them.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/ad_types.h"

namespace sdk {

class BannerView;
class FullScreenAd;

enum class AdsMode { On, Off, Failing };

// "on", "off", "failing"; false for anything else.
bool parseAdsMode(std::string_view text, AdsMode& out);
const char* adsModeName(AdsMode mode);

struct LoadOutcome {
    bool ok = true;
    std::string error;
    static LoadOutcome success() { return {}; }
    static LoadOutcome failure(std::string message) { return {false, std::move(message)}; }
};

// How a shown full-screen ad behaves in scripted mode.
struct ShowScript {
    bool impression = true;
    bool click = false;
    bool reward = true;          // rewarded ads only
    bool failToPresent = false;  // the ad is accepted, then reports that it could not be presented
    int closeAfterFrames = 1;    // frames after the impression; < 0: waits for closeShown()
};

// Takes over shown full-screen ads (the interactive views). It reports back through the ad's
// report* functions.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(const std::shared_ptr<FullScreenAd>& ad) = 0;
};

struct AdCounts {
    int created = 0, loads = 0, loadsCompleted = 0, loadsFailed = 0, shows = 0, destroys = 0;
};

class AdNetwork {
public:
    static constexpr int kManual = -1;

    AdNetwork() = default;
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The installed network, else a default one (mode On, next-frame loads, scripted shows).
    static AdNetwork& current();
    // Installs (or, with null, uninstalls) the network ad objects use from now on. Not owned.
    static void install(AdNetwork* network);

    // Installs this network while alive (tests).
    class Scope {
    public:
        explicit Scope(AdNetwork& n) : previous_(installed()) { install(&n); }
        ~Scope() { install(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AdNetwork* previous_;
    };

    // ---- Configuration ----
    AdsMode mode = AdsMode::On;
    // Frames between load() and its outcome: 0 the next frame, N later; kManual waits for completeLoads().
    int loadLatencyFrames = 0;
    ShowScript showScript;
    // Null: shows follow showScript.
    AdPresenter* presenter = nullptr;

    // Outcomes used, in order, by the next loads of that format; when empty the mode decides.
    void queueLoadOutcome(AdFormat format, LoadOutcome outcome);
    // Finishes every load waiting in manual latency; their callbacks arrive at the next frame.
    void completeLoads();
    int pendingLoads() const { return int(manualLoads_.size()); }
    // Closes every full-screen ad shown and not yet closed (manual close); callbacks next frame.
    void closeShown();

    // ---- Inspection ----
    const AdCounts& counts(AdFormat format) const { return counts_[int(format)]; }
    int initializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }
    // Size of the last banner created (Standard before any).
    AdSize lastBannerSize() const { return lastBannerSize_; }
    // Live banners (created and not destroyed), oldest first.
    std::vector<std::shared_ptr<BannerView>> banners() const;
    // Full-screen ads shown and not yet closed, oldest first.
    std::vector<std::shared_ptr<FullScreenAd>> showing() const;

    // ---- Called by the SDK objects ----
    void noteInitialize() { ++initializeCalls_; }
    void noteRequestConfiguration(const std::vector<std::string>& ids) { testDeviceIds_ = ids; }
    void noteCreated(AdFormat format) { ++counts_[int(format)].created; }
    void noteDestroyed(AdFormat format) { ++counts_[int(format)].destroys; }
    void noteBanner(const std::shared_ptr<BannerView>& banner, AdSize size);
    // Starts a load; finish(outcome) runs on the main thread when the latency has passed.
    void requestLoad(AdFormat format, std::function<void(const LoadOutcome&)> finish);
    // A loaded full-screen ad was shown: hands it to the presenter or runs the script.
    void show(const std::shared_ptr<FullScreenAd>& ad);
    void noteLoadResult(AdFormat format, bool ok);

private:
    static AdNetwork* installed();
    LoadOutcome nextOutcome(AdFormat format);
    void runScript(const std::shared_ptr<FullScreenAd>& ad);

    struct Waiting {
        AdFormat format;
        std::function<void(const LoadOutcome&)> finish;
    };

    AdCounts counts_[3];
    std::deque<LoadOutcome> outcomes_[3];
    std::vector<Waiting> manualLoads_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::vector<std::weak_ptr<FullScreenAd>> shown_;
    std::vector<std::string> testDeviceIds_;
    AdSize lastBannerSize_ = AdSize::Standard;
    int initializeCalls_ = 0;
};

}  // namespace sdk
