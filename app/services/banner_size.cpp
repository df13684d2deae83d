#include "services/banner_size.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Tavik {

float ScreenDiagonalInches(int widthPx, int heightPx, float dpi) {
    // Summed in 64 bits: the same value as 32-bit arithmetic for every real screen, without its overflow.
    const std::int64_t w = widthPx, h = heightPx;
    const float diagonal = std::sqrt(float(w * w + h * h));
    if (dpi == 0) return std::numeric_limits<float>::infinity();
    return diagonal / dpi;
}

sdk::AdSize ChooseBannerSize(int widthPx, int heightPx, float dpi) {
    return ScreenDiagonalInches(widthPx, heightPx, dpi) >= kSmartBannerMinInches ? sdk::AdSize::SmartFullWidth
                                                                                 : sdk::AdSize::Standard;
}

}  // namespace Tavik
