#pragma once
// Value types of the ads SDK stand-in.
#include <string>
#include <vector>

namespace sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

// Standard is 320 x 50 dp; SmartFullWidth spans the window, 32, 50 or 90 dp high by window height.
enum class AdSize { Standard, SmartFullWidth };

enum class AdPosition { Bottom };

// What an app asks for when loading; the stand-in serves the same ads whatever it holds.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct Reward {
    double amount = 1;
    std::string type = "reward";
};

struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// What MobileAds::initialize reports to its completion callback.
struct InitializationStatus {
    bool ready = true;
    std::string description;
};

const char* formatName(AdFormat format);

}  // namespace sdk
