#pragma once
// BannerClearance: keeps a screen's 720 x 1280 content clear of the ad banner at the bottom of the window.
// While a banner is shown the content is scaled down just enough, and raised, to fit the part of the canvas
// above it; without one it sits as designed. The on-screen controls at the bottom stay reachable at every
// window shape and density.
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"

namespace Drobix {

class BannerClearance : public engine::Component {
public:
    // Canvas units kept between the content's bottom edge and the banner.
    static constexpr float kGap = 8;

    struct Fit {
        float scale = 1;
        float y = 0;  // the content's centre above the canvas centre
        friend bool operator==(Fit, Fit) = default;
    };
    // How content of designHeight, centred on a canvas canvasHeight tall, fits above a banner bannerHeight
    // tall (all in canvas units; no banner: 0).
    static Fit FitAbove(float canvasHeight, float bannerHeight, float designHeight);

    void LateUpdate() override;

private:
    Fit applied_;
};

}  // namespace Drobix
