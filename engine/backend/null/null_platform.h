/*
 * Stands in for a window with a queue that the owner fills. A pushed event has no effect on the
 * reported pointer or screen until pollEvents delivers it, while text input and fullscreen are
 * plain flags that change at once.
 */
#pragma once
// A platform with no window: tests push events and set the screen.
#include <deque>

#include "engine/render/platform.h"

namespace engine {

class NullPlatform : public Platform {
public:
    explicit NullPlatform(ScreenMetrics screen = {450, 800, 96, {}}) : screen_(screen) {}

    void push(PlatformEvent e) { queue_.push_back(std::move(e)); }
    // Takes effect immediately and queues no Resized event.
    void setScreen(const ScreenMetrics& s) { screen_ = s; }
    bool textInputActive() const { return textInput_; }

    void pollEvents(std::vector<PlatformEvent>& out) override;
    // Ignores its argument and never blocks: the answer is just whether events are queued now.
    bool waitEvent(int) override { return !queue_.empty(); }
    ScreenMetrics screen() const override { return screen_; }
    Vector2 pointerPosition() const override { return pointer_; }
    bool pointerDown() const override { return down_; }
    void startTextInput() override { textInput_ = true; }
    void stopTextInput() override { textInput_ = false; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }

private:
    std::deque<PlatformEvent> queue_;
    ScreenMetrics screen_;
    Vector2 pointer_;
    bool down_ = false, textInput_ = false, fullscreen_ = false;
};

}  // namespace engine
