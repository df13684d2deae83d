#pragma once
// The ads configuration: settings (plain, in the engine's store under "config.ads.*") with the app's
// defaults, so that a build or a tester can change them without code.
#include <string>
#include <vector>

namespace Tavik {

struct AdConfig {
    std::string appId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    // Devices that always get test ads; stored as "id,id,...".
    std::vector<std::string> testDeviceIds;

    static AdConfig Defaults();
    // The defaults with every stored override applied; an empty override is logged and ignored.
    static AdConfig FromSettings();
};

}  // namespace Tavik
