#pragma once
// The one-time hints. Their names are part of the stored keys ("is_guide_" + name + "_done").
#include <string_view>

enum class GuideType { SwitchBalls = 0, TipSkipBall = 1, TipSwitchBalls = 2 };

constexpr std::string_view GuideTypeName(GuideType type) {
    switch (type) {
        case GuideType::TipSkipBall: return "TipSkipBall";
        case GuideType::TipSwitchBalls: return "TipSwitchBalls";
        case GuideType::SwitchBalls: break;
    }
    return "SwitchBalls";
}
