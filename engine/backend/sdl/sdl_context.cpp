#include "engine/backend/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {
int refs = 0;
}

SdlContext::SdlContext() {
    if (refs++ > 0) return;
    // Mouse and touch become one pointer: touch arrives as finger events only, never doubled as mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        --refs;
        throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) logWarning(std::string("IMG_Init: ") + IMG_GetError());
    if (TTF_Init() != 0) logWarning(std::string("TTF_Init: ") + TTF_GetError());
}

SdlContext::~SdlContext() {
    if (--refs > 0) return;
    TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    // Audio may still be open on its own; SDL itself goes only with its last subsystem.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlContext::headlessDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "dummy") == 0 || std::strcmp(d, "offscreen") == 0);
}

}  // namespace engine
