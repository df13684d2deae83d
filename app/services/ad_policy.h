#pragma once
// The games' one way to show an interstitial, the pacing rule for interstitials, and the store
// rating request. Holds no state: the time stamp lives with Tavik::AdHelper.

class AdPolicy {
public:
    // Seconds that must pass after an interstitial before going home shows the next one.
    static constexpr double kInterstitialPause = 180.0;

    // Shows the loaded interstitial and stamps "lastad" (at showing, not at closing); false, and
    // nothing changes, when none is loaded or there is no ad helper.
    static bool TryShowInterstitialAd();
    // At least kInterstitialPause seconds since the stamp, and an interstitial loaded.
    static bool IsInterstitialAdDue();
    // Asks the platform for a store rating; reports nothing back.
    static void RequestRating();
};
