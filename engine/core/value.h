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

using ValueVariant = std::variant<std::monostate, int, float, bool, std::string, Vector3, Color, Ref<GameObject>>;

// A variant that also takes a double literal (as float), a C string and a GameObject pointer, so
// that callMethod("SetSpeed", 2.5) reads naturally. Use std::get_if / std::holds_alternative.
struct Value : ValueVariant {
    using ValueVariant::ValueVariant;
    Value() = default;
    Value(double d) : ValueVariant(float(d)) {}                   // NOLINT: implicit by design
    Value(const char* s) : ValueVariant(std::string(s)) {}        // NOLINT
    Value(GameObject* g);                                         // NOLINT
};

// "none", "int", "float", "bool", "string", "Vector3", "Color", "GameObject", for log lines.
const char* valueTypeName(const Value& v);

}  // namespace engine
