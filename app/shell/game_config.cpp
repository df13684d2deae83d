/*
 * Builds the configuration in two layers: Defaults fills a record, then FromSettings lets the
 * stored settings replace its fields. The read helpers take each field by reference and use its
 * present value as the fallback, so the defaults must be in place before the first read.
 */
#include "shell/game_config.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "shell/app_utils.h"
#include "shell/number_text.h"

namespace {

constexpr const char* kPrefix = "config.";

// The field name is part of the stored key: "adPeriod" is read from "config.adPeriod", so renaming
// the string here cuts off values already saved.
std::string keyOf(const char* field) { return std::string(kPrefix) + field; }

void readString(const char* field, std::string& out) {
    const std::string key = keyOf(field);
    if (engine::Prefs::HasKey(key)) out = engine::Prefs::GetString(key, out);
}

void readInt(const char* field, int& out) { out = engine::Prefs::GetInt(keyOf(field), out); }

void readIntList(const char* field, std::vector<int>& out) {
    const std::string key = keyOf(field);
    if (!engine::Prefs::HasKey(key)) return;
    const std::string text = engine::Prefs::GetString(key);
    std::vector<int> list = AppUtils::SplitToList<int>(text, ',');
    // The list is parsed into a local first, so a text without numbers leaves the default prices
    // untouched.
    if (list.empty()) {
        engine::logWarning("GameConfig: '" + key + "' holds no numbers; the default is kept");
        return;
    }
    out = std::move(list);
}

}  // namespace

GameConfig GameConfig::Defaults() {
    // adPeriod, rewardedVideoPeriod and rewardedVideoAmount are not set here and keep the zeros of
    // their member initializers.
    GameConfig c;
    c.androidPackageID = "com.quartet.puzzles";
    c.iosAppID = "quartet-puzzles";
    c.facebookPageID = "quartet.puzzles";
    c.developerLinkGooglePlay = "https://quartet.example/developer/quartet-games";
    c.developerLinkItunes = "https://quartet.example/developer/quartet-games";
    c.rubyCostToContinue = {3, 5, 8};
    c.continueTime = 30;
    c.skipLevelCost = 5;
    return c;
}

GameConfig GameConfig::FromSettings() {
    GameConfig c = Defaults();
    readInt("adPeriod", c.adPeriod);
    readInt("rewardedVideoPeriod", c.rewardedVideoPeriod);
    readInt("rewardedVideoAmount", c.rewardedVideoAmount);
    readString("androidPackageID", c.androidPackageID);
    readString("iosAppID", c.iosAppID);
    readString("facebookPageID", c.facebookPageID);
    readString("developerLinkGooglePlay", c.developerLinkGooglePlay);
    readString("developerLinkItunes", c.developerLinkItunes);
    readIntList("rubyCostToContinue", c.rubyCostToContinue);
    readInt("continueTime", c.continueTime);
    readInt("skipLevelCost", c.skipLevelCost);
    return c;
}
