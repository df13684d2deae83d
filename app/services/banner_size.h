#pragma once
// Which banner a screen gets: the full-width smart banner from a diagonal of 7 inches on, else the
// standard one.
#include "sdk/ads/ad_types.h"

namespace Tavik {

inline constexpr float kSmartBannerMinInches = 7.0f;

// The diagonal in inches: sqrt(w*w + h*h) as a 32-bit float over dpi (0 dpi gives infinity).
float ScreenDiagonalInches(int widthPx, int heightPx, float dpi);
sdk::AdSize ChooseBannerSize(int widthPx, int heightPx, float dpi);

}  // namespace Tavik
