#include "sdk/desktop_stand_ins.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "sdk/ads/banner_view.h"
#include "sdk/ads/full_screen_ad.h"
#include "sdk/links/reachability.h"

namespace sdk {
namespace {

// Accepts a whole decimal number from -1 to 100000 and otherwise leaves out untouched. "12x" fails
// because strtol stops at the x; a number too large for long is clamped by strtol and then fails
// the range test.
bool toInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (*end || v < -1 || v > 100000) return false;
    out = int(v);
    return true;
}

bool toSeconds(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (*end || !(v >= 0 && v <= 600)) return false;
    out = v;
    return true;
}

}  // namespace

const char* StandInOptions::usage() {
    return "               [--ads on|off|failing] [--ads-latency FRAMES] [--ads-rewarded SECONDS]\n"
           "               [--ads-preview banner|banner-smart|interstitial|rewarded] [--network none|carrier|lan]";
}

bool StandInOptions::parseArgument(const std::string& arg, const std::function<std::string()>& next) {
    if (arg == "--ads") {
        // next() runs before the value is checked, so a bad value is still consumed and not taken
        // for the next argument.
        std::string v = next();
        AdsMode m;
        if (parseAdsMode(v, m))
            adsMode = m;
        else
            engine::logWarning("--ads wants on, off or failing, got '" + v + "'");
    } else if (arg == "--ads-latency") {
        std::string v = next();
        int n = 0;
        if (toInt(v, n) && n >= 0)
            latencyFrames = n;
        else
            engine::logWarning("--ads-latency wants a number of frames, got '" + v + "'");
    } else if (arg == "--ads-rewarded") {
        std::string v = next();
        float s = 0;
        if (toSeconds(v, s))
            rewardedSeconds = s;
        else
            engine::logWarning("--ads-rewarded wants seconds (0 to 600), got '" + v + "'");
    } else if (arg == "--ads-preview") {
        std::string v = next();
        if (v == "banner" || v == "banner-smart" || v == "interstitial" || v == "rewarded")
            preview = v;
        else
            engine::logWarning("--ads-preview wants banner, banner-smart, interstitial or rewarded, got '" + v + "'");
    } else if (arg == "--network") {
        std::string v = next();
        if (auto r = parseReachability(v))
            Reachability::setOverride(*r);
        else
            engine::logWarning("--network wants none, carrier or lan, got '" + v + "'");
    } else {
        return false;
    }
    return true;
}

DesktopStandIns::DesktopStandIns(StandInOptions options) : options_(std::move(options)) {}

DesktopStandIns::~DesktopStandIns() {
    overlay_.detach();
    if (previewAd_) previewAd_->destroy();
    if (previewBanner_) previewBanner_->destroy();
}

void DesktopStandIns::configure() {
    AdsMode mode = AdsMode::On;
    const std::string storedMode = engine::Prefs::GetString("sdk.ads.mode", "on");
    if (!parseAdsMode(storedMode, mode)) {
        engine::logWarning("ads: setting sdk.ads.mode = '" + storedMode + "' is not on, off or failing; ads are on");
        mode = AdsMode::On;
    }
    network_.mode = options_.adsMode.value_or(mode);
    int latency = engine::Prefs::GetInt("sdk.ads.latencyFrames", 0);
    // A stored -3 counts as 0 without a log line; value_or then lets a command-line latency
    // replace it.
    if (latency < 0) latency = 0;
    network_.loadLatencyFrames = options_.latencyFrames.value_or(latency);
    float rewarded = engine::Prefs::GetFloat("sdk.ads.rewardedSeconds", 5.f);
    if (!(rewarded >= 0 && rewarded <= 600)) rewarded = 5.f;
    overlay_.rewardedSeconds = options_.rewardedSeconds.value_or(rewarded);
    // Created on the first configure only, so attaching again neither opens the file twice nor
    // registers a second sink.
    if (!analytics_) analytics_ = std::make_unique<AnalyticsFileSink>(engine::dataFolder() / kAnalyticsFile);
    engine::logInfo(std::string("ads: test ads ") + adsModeName(network_.mode) + ", loads take " +
                    std::to_string(network_.loadLatencyFrames) + " frames, rewarded ads run " +
                    std::to_string(int(overlay_.rewardedSeconds)) + " s");
}

void DesktopStandIns::attachWindow(engine::World& world) {
    configure();
    // When the overlay cannot attach, a default ShowScript takes over the shows.
    if (!overlay_.attach(world)) network_.showScript = ShowScript{};
    startPreview();
}

void DesktopStandIns::attachHeadless(engine::World&) {
    configure();
    network_.showScript = ShowScript{};
    network_.showScript.closeAfterFrames = 60;
    startPreview();
}

void DesktopStandIns::startPreview() {
    const std::string& p = options_.preview;
    if (p.empty()) return;
    if (p == "banner" || p == "banner-smart") {
        previewBanner_ = BannerView::create("preview/banner", p == "banner" ? AdSize::Standard : AdSize::SmartFullWidth,
                                            AdPosition::Bottom);
        previewBanner_->loadAd();
        return;
    }
    std::shared_ptr<FullScreenAd> ad;
    if (p == "interstitial")
        ad = InterstitialAd::create("preview/interstitial");
    else
        ad = RewardedAd::create("preview/rewarded");
    // The handler is stored in the ad's own event, so capturing the shared_ptr would make the ad
    // own itself and keep it from being freed; the weak_ptr breaks that circle.
    std::weak_ptr<FullScreenAd> weak = ad;
    ad->onAdLoaded.add([weak] {
        if (auto a = weak.lock()) a->show();
    });
    ad->onAdFailedToLoad.add([](const std::string& m) { engine::logWarning("ads: the preview did not load: " + m); });
    // Loads only after both handlers are in place, so an outcome that comes at once still finds
    // them.
    ad->loadAd();
    previewAd_ = std::move(ad);
}

}  // namespace sdk
