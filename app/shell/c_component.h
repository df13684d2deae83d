#pragma once
// A component base with a destroy helper.
#include "engine/core/game_object.h"

class CComponent : public engine::Component {
public:
    // Destroys the transform's object; null is ignored.
    static void DestroyIfExist(engine::Transform* t);
};
