#pragma once
// The SDK stand-ins as the program runs them. Ads: interactive views in a window, scripted shows that
// close by themselves without one. Analytics: the debug log and "analytics.jsonl" in the data folder.
//
// Settings (read when attached; the command line wins and is not stored):
//   "sdk.ads.mode"            "on", "off" or "failing"               --ads MODE
//   "sdk.ads.latencyFrames"   frames from a load to its outcome      --ads-latency FRAMES
//   "sdk.ads.rewardedSeconds" length of a rewarded ad                --ads-rewarded SECONDS
//   "sdk.network"             "none", "carrier" or "lan"             --network VALUE
// --ads-preview banner|banner-smart|interstitial|rewarded shows that test ad at once (screenshots).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/ad_network.h"
#include "sdk/ads/ad_overlay.h"
#include "sdk/analytics/analytics_file_sink.h"

namespace engine {
class World;
}

namespace sdk {

class BannerView;
class FullScreenAd;

struct StandInOptions {
    std::optional<AdsMode> adsMode;
    std::optional<int> latencyFrames;
    std::optional<float> rewardedSeconds;
    std::string preview;  // "" none

    // Takes one argument (and its value from next()); true when it was one of ours. A bad value is
    // logged and ignored.
    bool parseArgument(const std::string& arg, const std::function<std::string()>& next);
    static const char* usage();
};

class DesktopStandIns {
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";

    explicit DesktopStandIns(StandInOptions options = {});
    ~DesktopStandIns();
    DesktopStandIns(const DesktopStandIns&) = delete;
    DesktopStandIns& operator=(const DesktopStandIns&) = delete;

    // With a window: the overlay views. Reads the settings, so call it once the store is installed.
    void attachWindow(engine::World& world);
    // Without one: shows are scripted and close after a second.
    void attachHeadless(engine::World& world);

    AdNetwork& network() { return network_; }
    AdOverlay& overlay() { return overlay_; }

private:
    void configure();
    void startPreview();

    StandInOptions options_;
    AdNetwork network_;
    AdNetwork::Scope scope_{network_};
    AdOverlay overlay_{network_};
    std::unique_ptr<AnalyticsFileSink> analytics_;
    std::shared_ptr<BannerView> previewBanner_;
    std::shared_ptr<FullScreenAd> previewAd_;
};

}  // namespace sdk
