#pragma once
// Reference-counted SDL, SDL_image and SDL_ttf initialisation; the last owner shuts them down.
namespace engine {

class SdlContext {
public:
    // Throws std::runtime_error when SDL video cannot start.
    SdlContext();
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    // True under the dummy or offscreen video driver: no display, software rendering only.
    static bool headlessDriver();
};

}  // namespace engine
