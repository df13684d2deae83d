#pragma once
// BrickPart: one cell of a brick, its offset from the brick's pivot, its image and the frame shown around the
// cells of a moving brick.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "fallingbricks/brick_rules.h"

namespace Drobix {

class BrickPart : public engine::Component {
public:
    Rules::Cell pos;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> frame;
};

}  // namespace Drobix
