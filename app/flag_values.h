#pragma once
// The values of the program's command-line flags, read strictly: the whole text must be one value, in range.
// Anything else is nullopt, so that main can refuse the flag instead of running with a wrapped or partial number.
#include <optional>
#include <string_view>

#include "engine/render/screen_metrics.h"

namespace FlagValues {

// Frames a run may be asked for: far more than any screenshot or soak run needs, far less than "hours of nothing".
constexpr int kMaxFrames = 10'000'000;
// Scene build indexes in use are far below this.
constexpr int kMaxScene = 99;
constexpr int kMinWindow = 64, kMaxWindow = 16384;

// A decimal integer in [min, max]: digits with an optional leading '-', nothing else.
std::optional<int> WholeNumber(std::string_view text, int min, int max);

struct WindowSize {
    int width = 0, height = 0;
};
// "WxH" with both sides in [kMinWindow, kMaxWindow].
std::optional<WindowSize> Window(std::string_view text);

// "L,T,R,B": four finite, non-negative numbers.
std::optional<engine::SafeInsets> SafeArea(std::string_view text);
// True when the insets leave some of a window of that size: L + R below the width, T + B below the height. The
// insets are pixels and the window points, so on a high-DPI screen this is stricter than it needs to be.
bool SafeAreaFits(const engine::SafeInsets& insets, const WindowSize& window);

}  // namespace FlagValues
