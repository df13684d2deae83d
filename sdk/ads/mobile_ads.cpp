/*
 * Starts the ads SDK by noting the call on the current network and queuing a status for the app,
 * and keeps one process-wide request configuration.
 */
#include "sdk/ads/mobile_ads.h"

#include <string>

#include "engine/core/world.h"
#include "sdk/ads/ad_network.h"

namespace sdk {
namespace {
RequestConfiguration& configuration() {
    static RequestConfiguration c;
    return c;
}
}  // namespace

void MobileAds::initialize(std::function<void(const InitializationStatus&)> done) {
    AdNetwork& network = AdNetwork::current();
    network.noteInitialize();
    InitializationStatus status;
    status.ready = true;
    status.description = std::string("test ad network ready (ads ") + adsModeName(network.mode) + ")";
    // The status is captured by value, so done sees the mode as it was when initialize ran. An
    // empty done queues nothing.
    if (done) engine::postToMainThread([done = std::move(done), status] { done(status); });
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& c) {
    configuration() = c;
    AdNetwork::current().noteRequestConfiguration(c.testDeviceIds);
}

const RequestConfiguration& MobileAds::requestConfiguration() { return configuration(); }

}  // namespace sdk
