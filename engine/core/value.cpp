/*
 * Names a Value's current type for log lines and wraps a GameObject pointer.
 */
#include "engine/core/value.h"

#include "engine/core/game_object.h"

namespace engine {

Value::Value(GameObject* g) : ValueVariant(Ref<GameObject>(g)) {}

const char* valueTypeName(const Value& v) {
    static const char* names[] = {"none", "int", "float", "bool", "string", "Vector3", "Color", "GameObject"};
    // Checks the count only; the names must also follow the order of ValueVariant's alternatives.
    static_assert(std::variant_size_v<ValueVariant> == sizeof(names) / sizeof(names[0]));
    return names[v.index()];
}

}  // namespace engine
