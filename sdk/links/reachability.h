#pragma once
// Network reachability as the platform reports it. The desktop reports the setting "sdk.network"
// of the settings store ("none", "carrier" or "lan"; reachable over the local network by default),
// unless an override is set (the command line, tests).
#include <optional>
#include <string_view>

namespace sdk {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    static constexpr const char* kSettingKey = "sdk.network";

    static NetworkReachability current();
    static void setOverride(std::optional<NetworkReachability> value);
};

// "none", "carrier", "lan"; empty for anything else.
std::optional<NetworkReachability> parseReachability(std::string_view text);

}  // namespace sdk
