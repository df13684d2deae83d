#pragma once
// Numbers as stored text: the shortest form that reads back to the same value, the same in every locale.
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

std::string FromFloat(float v);
std::string FromDouble(double v);
std::string FromInt(int v);

// The whole text must be one number ("inf", "nan" and a leading '-' are accepted); nullopt otherwise.
std::optional<float> ToFloat(std::string_view text);
std::optional<double> ToDouble(std::string_view text);
// A decimal 32-bit integer; nullopt when it is out of range or anything else is in the text.
std::optional<int> ToInt(std::string_view text);

}  // namespace NumberText
