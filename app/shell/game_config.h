#pragma once
// The app's configuration record. Every value is a setting (plain, in the engine's store under "config." + the
// field name) with the app's default, so that a build or a tester can change it without code.
#include <string>
#include <vector>

struct GameConfig {
    int adPeriod = 0;
    int rewardedVideoPeriod = 0;
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string facebookPageID;
    std::string developerLinkGooglePlay;
    std::string developerLinkItunes;
    // Coin price of the n-th continue in the falling-bricks game; stored as "3,5,8".
    std::vector<int> rubyCostToContinue;
    int continueTime = 30;
    int skipLevelCost = 5;

    // The app's defaults.
    static GameConfig Defaults();
    // The defaults with every stored override applied; a malformed override is logged and ignored.
    static GameConfig FromSettings();
};
