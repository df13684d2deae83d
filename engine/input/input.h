#pragma once
// Input: a world's keyboard, text and pointer state, per frame. Hosts feed it the platform's events
// (feed() queues them); they take effect together at the start of the next frame, so everything in one
// frame sees the same state. The static functions read the current world's Input, for app code:
//
//   if (Input::getKeyDown(Key::Back)) closeTopWindow();
//
// Mouse and touch are one pointer (button 0). Pointer positions are screen points: drawable pixels,
// origin bottom-left, y up (engine/ui/screen_point.h). A key that goes down and up within one frame
// still reads as down, held and up in that frame.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/input_sink.h"
#include "engine/render/platform_event.h"
#include "engine/render/screen_metrics.h"

namespace engine {

class World;

class Input : public InputSink {
public:
    // One pointer sample of this frame, in the order the platform reported them.
    struct PointerSample {
        enum class Kind { Down, Move, Up } kind;
        Vector2 position;  // screen point
    };

    // The world's Input, made on first use and installed as its InputSink (hosts feed it every event); it
    // lives as long as the world and applies fed events in the PreUpdate phase.
    static Input& of(World& world);
    explicit Input(World& world) : world_(world) {}

    // Queues a platform event (pointer positions in window pixels, y down, as platforms report them).
    void feed(const PlatformEvent& e);
    void onPlatformEvent(const PlatformEvent& e) override { feed(e); }
    // Applies the queue: this frame's state begins. The PreUpdate system calls it.
    void beginFrame();

    // ---- Keys ----
    bool keyDown(Key k) const { return down_.test(index(k)); }
    bool key(Key k) const { return held_.test(index(k)) || down_.test(index(k)); }
    bool keyUp(Key k) const { return up_.test(index(k)); }
    // Escape or the platform back button went down this frame.
    bool backPressed() const { return keyDown(Key::Back); }
    // Every key press of this frame in order, auto-repeats included (text editing wants those).
    const std::vector<PlatformEvent>& keyPresses() const { return presses_; }
    // UTF-8 text typed this frame.
    const std::string& inputString() const { return text_; }
    // Key presses (repeats included) and typed text of this frame in the order they came: what a text
    // field replays so that "ab, backspace" leaves "a".
    const std::vector<PlatformEvent>& editEvents() const { return edits_; }

    // ---- Pointer ----
    // Button 0 is the pointer (left button or finger); 1, the right button, only goes down (SecondaryDown).
    bool mouseButtonDown(int button = 0) const { return button == 0 ? pointerDown_ : button == 1 && secondaryDown_; }
    bool mouseButton(int button = 0) const { return button == 0 && (pointerHeld_ || pointerDown_); }
    bool mouseButtonUp(int button = 0) const { return button == 0 && pointerUp_; }
    Vector2 mousePosition() const { return pointer_; }
    // Wheel steps this frame: x to the right, y away from the user (scrolling up).
    Vector2 mouseScrollDelta() const { return scroll_; }
    // 1 while the pointer is pressed, else 0.
    int touchCount() const { return pointerHeld_ ? 1 : 0; }
    const std::vector<PointerSample>& pointerSamples() const { return samples_; }

    // The drawable this world shows: the RenderContext's screen when it has a size, else the Platform's,
    // else the canvas reference size (720 x 1280 at 96 dpi), as the UI module lays out.
    ScreenMetrics screen() const;

    // ---- On the current world (false, zero or empty without one) ----
    static bool getKeyDown(Key k);
    static bool getKey(Key k);
    static bool getKeyUp(Key k);
    static bool getBackKeyDown();
    static std::string getInputString();
    static bool getMouseButtonDown(int button = 0);
    static bool getMouseButton(int button = 0);
    static bool getMouseButtonUp(int button = 0);
    static Vector2 getMousePosition();
    static Vector2 getMouseScrollDelta();
    static int getTouchCount();

private:
    static size_t index(Key k) { return size_t(k) < size_t(Key::Count) ? size_t(k) : 0; }
    void apply(const PlatformEvent& e, float screenHeight);
    void releaseAllKeys();

    World& world_;
    std::vector<PlatformEvent> queue_;
    std::bitset<size_t(Key::Count)> down_, held_, up_;
    std::vector<PlatformEvent> presses_, edits_;
    std::string text_;
    std::vector<PointerSample> samples_;
    Vector2 scroll_;
    Vector2 pointer_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool secondaryDown_ = false;
};

}  // namespace engine
