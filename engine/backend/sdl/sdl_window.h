#pragma once
// The desktop window and its event source. Portrait, resizable, high-DPI aware; F11 toggles fullscreen.
#include <optional>
#include <string>

#include "engine/backend/sdl/sdl_context.h"
#include "engine/backend/sdl/sdl_event_translator.h"
#include "engine/render/platform.h"

struct SDL_Window;

namespace engine {

struct SdlWindowOptions {
    int width = 450, height = 800;  // points
    std::string title = "Quartet";
    bool hidden = false;
    std::optional<SafeInsets> safeArea{};  // pixels; desktop has none unless given (--safe-area L,T,R,B)
};

// "L,T,R,B" in pixels; nullopt unless four non-negative numbers.
std::optional<SafeInsets> parseSafeArea(const std::string& text);

class SdlWindow : public Platform {
public:
    explicit SdlWindow(const SdlWindowOptions& options = {});
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }

    void pollEvents(std::vector<PlatformEvent>& out) override;
    bool waitEvent(int timeoutMs) override;
    ScreenMetrics screen() const override;
    Vector2 pointerPosition() const override { return translator_.pointerPosition(); }
    bool pointerDown() const override { return translator_.pointerDown(); }
    void startTextInput() override;
    void stopTextInput() override;
    void setFullscreen(bool on) override;
    bool fullscreen() const override;

    // Translates one event (and applies F11); pollEvents calls this for each SDL event.
    std::optional<PlatformEvent> handle(const SDL_Event& e);
    // True once after the window was exposed, resized or toggled fullscreen: the last frame must be
    // presented again even though its draw list has not changed.
    bool takeRedrawRequest() {
        bool r = redraw_;
        redraw_ = false;
        return r;
    }

private:
    void updateSize();

    SdlContext context_;
    SDL_Window* window_ = nullptr;
    SdlEventTranslator translator_;
    std::optional<SafeInsets> safeArea_;
    bool redraw_ = false;
};

}  // namespace engine
