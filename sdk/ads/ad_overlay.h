#pragma once
// The interactive face of the ads stand-in: views in the engine's overlay layer, above every scene.
// - a banner strip, labelled as a test ad, where a loaded banner sits; it swallows taps on it;
// - a full-window interstitial with a close button; a tap elsewhere records a click; Escape or the
//   back key closes it too; its impression is reported on the first frame it is drawn;
// - a full-window rewarded ad with a real-time countdown that pays at its end; closing it earlier
//   pays nothing.
// While a full-window ad is up it takes every pointer press, key press and wheel step; presses that began
// before it, and everything else, go on to the world's input as before.
#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/input_sink.h"
#include "engine/render/screen_metrics.h"
#include "sdk/ads/ad_network.h"

namespace engine {
class World;
class RenderContext;
}  // namespace engine

namespace sdk {

class AdOverlay final : public AdPresenter, public engine::InputSink {
public:
    explicit AdOverlay(AdNetwork& network);
    ~AdOverlay() override;
    AdOverlay(const AdOverlay&) = delete;
    AdOverlay& operator=(const AdOverlay&) = delete;

    // Becomes the network's presenter, draws into the world's RenderContext and puts itself in front
    // of the world's InputSink. False (logged) when the world has no RenderContext.
    bool attach(engine::World& world);
    void detach();
    bool attached() const { return world_ != nullptr; }

    // Real-time seconds a rewarded ad runs before it pays.
    float rewardedSeconds = 5;

    void present(const std::shared_ptr<FullScreenAd>& ad) override;
    void onPlatformEvent(const engine::PlatformEvent& e) override;

    // Where the parts of a full-window ad sit on a screen (window pixels, y down).
    struct Layout {
        engine::Rect panel, badge, formatLabel, closeButton, card, hint, progressBar;
        engine::Vector2 ringCentre;
        float ringRadius = 0, unit = 1;
    };
    static Layout layout(const engine::ScreenMetrics& screen);

    // The full-window ad on top, or null.
    FullScreenAd* current() const;
    // Seconds left on the rewarded ad on top (0 when none or done).
    float rewardedRemaining() const;

private:
    struct View {
        std::shared_ptr<FullScreenAd> ad;
        float elapsed = 0;  // real seconds since first drawn
        bool drawn = false;
        bool paid = false;
    };

    void update();
    void draw(engine::DrawList& list);
    void drawBanner(engine::DrawList& list);
    // The largest size up to `size` at which the text fits the width.
    float fitSize(const char* text, const char* font, float size, float width) const;
    void drawFullScreen(engine::DrawList& list, const engine::ScreenMetrics& screen, const View& view);
    void prune();
    void closeTop();
    void keepInFront();
    engine::Rect bannerRect(bool& found) const;

    AdNetwork& network_;
    std::vector<View> views_;
    engine::World* world_ = nullptr;
    engine::RenderContext* context_ = nullptr;
    engine::InputSink* downstream_ = nullptr;
    int layer_ = 0, updateSystem_ = 0, frontSystem_ = 0;
    bool captured_ = false;  // the pointer press in progress began on an ad
    engine::Vector2 pressAt_;
    engine::ScreenMetrics lastScreen_;
};

}  // namespace sdk
