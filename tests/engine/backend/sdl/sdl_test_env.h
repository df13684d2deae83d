#pragma once
// SDL tests run on the dummy video driver: no display needed, software rendering.
#include <cstdlib>

namespace engine::testing {

inline void useDummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

}  // namespace engine::testing
