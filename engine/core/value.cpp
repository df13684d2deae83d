#include "engine/core/value.h"

namespace engine {

const char* valueTypeName(const Value& v) {
    static const char* names[] = {"none", "int", "float", "bool", "string", "Vector3", "Color", "GameObject"};
    static_assert(std::variant_size_v<Value> == sizeof(names) / sizeof(names[0]));
    return names[v.index()];
}

}  // namespace engine
