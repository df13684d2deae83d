/*
 * Carries a banner from load to destruction and works out where it sits in the window. loadAd
 * passes the network a callback that sets loaded_ before raising the loaded event, or raises the
 * failure event with the error. destroy is final: it clears loaded_, and an outcome that arrives
 * afterwards is dropped.
 */
#include "sdk/ads/banner_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "sdk/ads/ad_network.h"

namespace sdk {

float pixelsPerDp(const engine::ScreenMetrics& screen) { return screen.dpi > 0 ? screen.dpi / 160.f : 1.f; }

std::shared_ptr<BannerView> BannerView::create(std::string unitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerView>(Token{}, std::move(unitId), size, position);
    AdNetwork::current().noteBanner(banner, size);
    return banner;
}

BannerView::BannerView(Token, std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest&) {
    if (destroyed_) {
        engine::logWarning("ads: load of a destroyed banner ignored");
        return;
    }
    // The callback holds only a weak reference, so a pending load does not keep the banner alive.
    std::weak_ptr<BannerView> weak = weak_from_this();
    AdNetwork::current().requestLoad(AdFormat::Banner, [weak](const LoadOutcome& outcome) {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (outcome.ok) {
            self->loaded_ = true;
            self->onBannerAdLoaded.raise();
        } else {
            self->onBannerAdLoadFailed.raise(outcome.error);
        }
    });
}

void BannerView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    AdNetwork::current().noteDestroyed(AdFormat::Banner);
}

engine::Rect BannerView::frameOn(const engine::ScreenMetrics& screen) const {
    const float px = pixelsPerDp(screen);
    float w = 320 * px, h = 50 * px;
    if (size_ == AdSize::SmartFullWidth) {
        const float heightDp = screen.height / px;
        w = screen.width;
        // A height of 400 dp still gives 32, and 720 already gives 90. At 320 dpi px is 2, so a
        // window 1280 pixels high is 640 dp and the strip is 50 * 2 = 100 pixels.
        h = (heightDp <= 400 ? 32 : heightDp < 720 ? 50 : 90) * px;
    }
    w = std::min(w, screen.width);
    // The banner keeps clear of the bottom inset (home indicator), as phones place it.
    const float bottom = screen.height - screen.insets.bottom;
    return {(screen.width - w) / 2, bottom - h, w, h};
}

}  // namespace sdk
