#pragma once
// The ads SDK's entry points: start-up and the request configuration.
#include <functional>

#include "sdk/ads/ad_types.h"

namespace sdk {

class MobileAds {
public:
    // done runs on the main thread in a later frame with the network's status.
    static void initialize(std::function<void(const InitializationStatus&)> done);
    // Replaces the configuration every later request carries.
    static void setRequestConfiguration(const RequestConfiguration& configuration);
    static const RequestConfiguration& requestConfiguration();
};

}  // namespace sdk
