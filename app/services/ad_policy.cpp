/*
 * Shows interstitials through the one ad helper and answers whether the next is due. Showing does
 * not check the pause itself; the due check measures it from the stamp each show leaves.
 */
#include "services/ad_policy.h"

#include "services/ad_helper.h"
#include "services/native_tavik.h"

bool AdPolicy::TryShowInterstitialAd() {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance;
    if (!ads || !ads->IsInterstitialAdReady()) return false;
    ads->ShowInterstitialAd();
    Tavik::AdHelper::setLastAdTimeNow();
    return true;
}

bool AdPolicy::IsInterstitialAdDue() {
    if (Tavik::AdHelper::getShowAdElapse() < kInterstitialPause) return false;
    Tavik::AdHelper* ads = Tavik::AdHelper::instance;
    return ads && ads->IsInterstitialAdReady();
}

void AdPolicy::RequestRating() { NativeTavik::StartRateInApp(); }
