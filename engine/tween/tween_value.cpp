/*
 * Reads a stored value as a number or a bool, giving empty when the held type does not fit.
 */
#include "engine/tween/tween_value.h"

#include <cmath>

namespace engine {

std::optional<float> TweenValue::asFloat() const {
    if (auto f = get<float>()) return *f;
    if (auto i = get<int>()) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<int> TweenValue::asInt() const {
    if (auto i = get<int>()) return *i;
    // Halves round away from zero: 2.5 gives 3.
    if (auto f = get<float>()) return static_cast<int>(std::lround(*f));
    return std::nullopt;
}

std::optional<bool> TweenValue::asBool() const {
    if (auto b = get<bool>()) return *b;
    return std::nullopt;
}

}  // namespace engine
