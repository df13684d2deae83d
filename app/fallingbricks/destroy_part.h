#pragma once
// DestroyPart: the burst left where a cleared cell was: it swells and fades, then removes itself.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Drobix {

class DestroyPart : public engine::Component {
public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kGrowth = 0.6f;

    void Update() override;

private:
    float age_ = 0;
};

}  // namespace Drobix
