#pragma once
// Value: the one argument of a method called by name (callMethod, sendMessage, invoke,
// startRoutine by name). Empty (monostate) means "no argument".
#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

using Value = std::variant<std::monostate, int, float, bool, std::string, Vector3, Color, Ref<GameObject>>;

// "none", "int", "float", "bool", "string", "Vector3", "Color", "GameObject", for log lines.
const char* valueTypeName(const Value& v);

}  // namespace engine
