/*
 * Builds the ads configuration in two steps: the built-in values fill the whole struct, then
 * stored settings replace single fields. A field whose setting is missing or unusable therefore
 * still holds its default, and a caller gets a complete configuration whatever the store contains.
 */
#include "services/ad_config.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "shell/app_utils.h"

namespace Tavik {
namespace {

// Overwrites out only with a non-empty stored value, so the caller must have put the default there
// first. A missing key is normal and passes silently; a key that is present but empty is logged,
// since someone set it.
void readString(const char* key, std::string& out) {
    if (!engine::Prefs::HasKey(key)) return;
    std::string v = engine::Prefs::GetString(key);
    if (v.empty()) {
        engine::logWarning(std::string("AdConfig: '") + key + "' is empty; the default is kept");
        return;
    }
    out = std::move(v);
}

}  // namespace

AdConfig AdConfig::Defaults() {
    AdConfig c;
    c.appId = "quartet-test-app~0001";
    c.bannerUnitId = "quartet-test-unit/banner-home";
    c.interstitialUnitId = "quartet-test-unit/interstitial";
    c.rewardedUnitId = "quartet-test-unit/rewarded-hint";
    // Eighteen development devices; ids are 32 hex digits, as the ads SDK prints them.
    c.testDeviceIds = {
        "3f1c9a0e5b7d42c8a6e1f0d9b2c4a7e1", "8d2e4b6a1c3f5e7092a4b6c8d0e2f416", "c47a1e9b3d5f7086a2c4e6f8b0d2a4c6",
        "0b9e8d7c6a5f4e3d2c1b0a9f8e7d6c5b", "5e2a7c9d1b3f6e80a4c2e6b8d0f2a4c7", "a1b2c3d4e5f60718293a4b5c6d7e8f90",
        "f0e1d2c3b4a5968778695a4b3c2d1e0f", "6c8e0a2c4e6a8c0e2a4c6e8a0c2e4a6c", "93b5d7f91b3d5f7193b5d7f91b3d5f71",
        "2d4f6b8d0f2b4d6f8b0d2f4b6d8f0b2d", "e7c5a3f1d9b7e5c3a1f9d7b5e3c1a9f7", "41a3c5e7092b4d6f81a3c5e7092b4d6f",
        "b8d6f4a2c0e8b6d4f2a0c8e6b4d2f0a8", "7f5d3b19e7c5a3f17f5d3b19e7c5a3f1", "1e3c5a7f9d2b4e6c8a0f1e3c5a7f9d2b",
        "d2f4a6c8e0b2d4f6a8c0e2b4d6f8a0c2", "58a7b6c5d4e3f2019a8b7c6d5e4f3021", "ac0e2a4c6e8a0c2e4a6c8e0a2c4e6a8d",
    };
    return c;
}

AdConfig AdConfig::FromSettings() {
    AdConfig c = Defaults();
    readString("config.ads.appId", c.appId);
    readString("config.ads.bannerUnitId", c.bannerUnitId);
    readString("config.ads.interstitialUnitId", c.interstitialUnitId);
    readString("config.ads.rewardedUnitId", c.rewardedUnitId);
    // A stored list replaces the default devices and is not added to them: "a,b" leaves just those
    // two. To keep a default device, the setting has to name it again.
    if (engine::Prefs::HasKey("config.ads.testDeviceIds")) {
        auto ids = AppUtils::SplitToList<std::string>(engine::Prefs::GetString("config.ads.testDeviceIds"), ',');
        if (ids.empty())
            engine::logWarning("AdConfig: 'config.ads.testDeviceIds' holds no ids; the defaults are kept");
        else
            c.testDeviceIds = std::move(ids);
    }
    return c;
}

}  // namespace Tavik
