/*
 * Creates the desktop window and turns SDL's event queue into the engine's platform events.
 * pollEvents drains the queue through handle, which first refreshes the translator's window size
 * if it changed, then translates, then applies F11. Size changes, exposure and fullscreen switches
 * set redraw_, which stays set until the caller takes it. screen() asks SDL afresh and keeps no
 * copy of the metrics.
 */
#include "engine/backend/sdl/sdl_window.h"

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

std::optional<SafeInsets> parseSafeArea(const std::string& text) {
    float v[4];
    char tail = 0;
    // The extra %c catches trailing text: "1,2,3,4" converts four items, while "1,2,3,4x" converts
    // five and is refused.
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &v[0], &v[1], &v[2], &v[3], &tail) != 4) return std::nullopt;
    // Written as a negated >= so that NaN, which sscanf accepts, is refused along with negatives.
    for (float x : v)
        if (!(x >= 0)) return std::nullopt;
    return SafeInsets{v[0], v[1], v[2], v[3]};
}

SdlWindow::SdlWindow(const SdlWindowOptions& o) : safeArea_(o.safeArea) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               flags);
    // A throw here skips ~SdlWindow, but there is no window to destroy, and the finished context_
    // member is still unwound.
    if (!window_) throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, 200, 300);
    updateSize();
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::updateSize() {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    translator_.setWindowSize({float(w), float(h)}, {float(pw), float(ph)});
}

std::optional<PlatformEvent> SdlWindow::handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            redraw_ = true;
    }
    auto out = translator_.translate(e);
    if (out && out->type == PlatformEvent::Type::KeyDown && out->key == Key::F11 && !out->repeat)
        setFullscreen(!fullscreen());
    return out;
}

void SdlWindow::pollEvents(std::vector<PlatformEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (auto p = handle(e)) out.push_back(std::move(*p));
    }
}

bool SdlWindow::waitEvent(int timeoutMs) {
    // A null event makes SDL report a waiting event without removing it, so pollEvents still
    // receives it.
    if (timeoutMs <= 0) return SDL_PollEvent(nullptr) != 0;
    return SDL_WaitEventTimeout(nullptr, timeoutMs) != 0;
}

ScreenMetrics SdlWindow::screen() const {
    ScreenMetrics m;
    int pw = 0, ph = 0, w = 0;
    SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, nullptr);
    m.width = float(pw);
    m.height = float(ph);
    float scale = w > 0 ? float(pw) / float(w) : 1.f;
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    // Without a usable display DPI, assume 96 times the scale: 900 pixels over 450 points gives
    // 192.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) ddpi = 96.f * scale;
    m.dpi = ddpi;
    if (safeArea_) m.insets = *safeArea_;
    return m;
}

void SdlWindow::startTextInput() { SDL_StartTextInput(); }
void SdlWindow::stopTextInput() { SDL_StopTextInput(); }

void SdlWindow::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        logWarning(std::string("fullscreen: ") + SDL_GetError());
    updateSize();
    redraw_ = true;
}

bool SdlWindow::fullscreen() const {
    // The desktop flag spans several bits, including the plain fullscreen bit, so compare the
    // whole mask.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

}  // namespace engine
