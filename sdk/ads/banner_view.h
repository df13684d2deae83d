#pragma once
// A banner of the stand-in SDK, shown at its position once loaded and until destroyed. Create with
// BannerView::create. Callbacks arrive through the main-thread queue; none after destroy.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/render/screen_metrics.h"
#include "sdk/ads/ad_types.h"

namespace sdk {

class BannerView : public std::enable_shared_from_this<BannerView> {
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<BannerView> create(std::string unitId, AdSize size, AdPosition position);
    BannerView(Token, std::string unitId, AdSize size, AdPosition position);
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    // A new load replaces the shown ad when it completes; ignored after destroy.
    void loadAd(const AdRequest& request = {});
    bool isLoaded() const { return loaded_ && !destroyed_; }
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    // Where the banner sits on a screen, in window pixels (dp x dpi / 160; dpi 0 counts as 160).
    engine::Rect frameOn(const engine::ScreenMetrics& screen) const;

    engine::Event<> onBannerAdLoaded;
    engine::Event<std::string> onBannerAdLoadFailed;

private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false, destroyed_ = false;
};

// Pixels per dp on a screen (dpi / 160; 1 when the dpi is unknown).
float pixelsPerDp(const engine::ScreenMetrics& screen);

}  // namespace sdk
