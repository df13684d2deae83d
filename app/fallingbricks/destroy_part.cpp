/*
 * Ages a burst frame by frame and derives both its scale and its alpha from that one age.
 */
#include "fallingbricks/destroy_part.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/easing.h"

namespace Drobix {

void DestroyPart::Update() {
    age_ += engine::Time::deltaTime();
    const float t = std::min(1.f, age_ / kSeconds);
    // Quadratic ease-out, fast at first: at t = 0.5 the scale is 1 + 0.6 * 0.75 = 1.45.
    const float s = 1.f + kGrowth * (1.f - (1.f - t) * (1.f - t));
    transform()->setLocalScale({s, s, 1});
    if (auto* img = gameObject()->getComponent<engine::Image>()) {
        engine::Color c = img->color();
        c.a = 1.f - t;
        img->setColor(c);
    }
    if (t >= 1.f) engine::destroy(gameObject());
}

}  // namespace Drobix
