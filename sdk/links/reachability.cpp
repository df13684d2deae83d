/*
 * Reports network reachability from an override if one is set, else from a stored setting. The
 * setting is read afresh on each call that gets that far, so a change shows at the next one. An
 * override hides it until it is cleared with an empty optional.
 */
#include "sdk/links/reachability.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace sdk {
namespace {
std::optional<NetworkReachability>& overrideValue() {
    static std::optional<NetworkReachability> v;
    return v;
}
}  // namespace

std::optional<NetworkReachability> parseReachability(std::string_view text) {
    if (text == "none") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

NetworkReachability Reachability::current() {
    if (overrideValue()) return *overrideValue();
    std::string v = engine::Prefs::GetString(kSettingKey, "lan");
    if (auto r = parseReachability(v)) return *r;
    // An unknown value counts as "lan", as an absent setting does, but it warns at each call that
    // reads it.
    engine::logWarning("reachability: setting " + std::string(kSettingKey) + " = '" + v +
                       "' is not none, carrier or lan; reachable is assumed");
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Reachability::setOverride(std::optional<NetworkReachability> value) { overrideValue() = value; }

}  // namespace sdk
