/*
 * Turns queued platform events into one frame's key, text and pointer state. Events only collect
 * in the queue until beginFrame clears the previous frame's results and runs the batch through
 * apply in arrival order. Held keys, the held pointer and its last position carry over between
 * frames; edges, text, samples and scroll last for one. The static getters look up the current
 * world's instance on each call.
 */
#include "engine/input/input.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/render/platform.h"
#include "engine/render/render_context.h"

namespace engine {

Input& Input::of(World& world) {
    if (auto* in = world.service<Input>()) return *in;
    // Owned by its own system, so it lives exactly as long as the world.
    auto input = std::make_shared<Input>(world);
    world.addSystem(Phase::PreUpdate, [input] { input->beginFrame(); });
    // Both services are raw pointers to the object the lambda above keeps alive. They are set
    // before EventSystem::of, so that a call to Input::of from there finds this instance instead
    // of making another.
    world.setService<Input>(input.get());
    world.setService<InputSink>(input.get());
    EventSystem::of(world);  // pointer events are routed from the first frame on, whoever asked first
    return *input;
}

void Input::feed(const PlatformEvent& e) { queue_.push_back(e); }

ScreenMetrics Input::screen() const {
    // A context without a size yet is passed over, since a zero height would flip pointer
    // positions to negative y.
    if (auto* rc = world_.service<RenderContext>(); rc && rc->screen.width > 0 && rc->screen.height > 0)
        return rc->screen;
    if (auto* p = world_.service<Platform>()) {
        ScreenMetrics s = p->screen();
        if (s.width > 0 && s.height > 0) return s;
    }
    return {720, 1280, 96, {}};
}

void Input::beginFrame() {
    down_.reset();
    up_.reset();
    presses_.clear();
    edits_.clear();
    text_.clear();
    samples_.clear();
    scroll_ = {};
    pointerDown_ = pointerUp_ = false;
    secondaryDown_ = false;
    // The clearing above has already run, so an idle frame still drops the last frame's edges and
    // text.
    if (queue_.empty()) return;
    float height = screen().height;
    // Swapped out first: a handler may feed more while we apply, and that waits for the next frame.
    std::vector<PlatformEvent> events;
    events.swap(queue_);
    for (const PlatformEvent& e : events) apply(e, height);
}

void Input::apply(const PlatformEvent& e, float screenHeight) {
    using T = PlatformEvent::Type;
    // Flips y from down to up: with a height of 1280, window y 100 becomes 1180.
    auto toScreen = [&](Vector2 window) { return Vector2{window.x, screenHeight - window.y}; };
    switch (e.type) {
        case T::KeyDown:
            presses_.push_back(e);
            edits_.push_back(e);
            // Must test held_ before the next line sets it, or no press would count as new.
            // Repeats set no edge here but stay in presses_ and edits_.
            if (!e.repeat && !held_.test(index(e.key))) down_.set(index(e.key));
            held_.set(index(e.key));
            break;
        case T::KeyUp:
            // A key-up that arrives after releaseAllKeys finds the key no longer held, so the
            // release is not reported twice.
            if (held_.test(index(e.key))) up_.set(index(e.key));
            held_.reset(index(e.key));
            break;
        case T::TextInput:
            text_ += e.text;
            edits_.push_back(e);
            break;
        case T::PointerDown:
            pointer_ = toScreen(e.position);
            // The edge needs a change of state, while a sample is recorded for every event.
            if (!pointerHeld_) pointerDown_ = true;
            pointerHeld_ = true;
            samples_.push_back({PointerSample::Kind::Down, pointer_});
            break;
        case T::PointerMove:
            pointer_ = toScreen(e.position);
            samples_.push_back({PointerSample::Kind::Move, pointer_});
            break;
        case T::PointerUp:
            pointer_ = toScreen(e.position);
            if (pointerHeld_) pointerUp_ = true;
            pointerHeld_ = false;
            samples_.push_back({PointerSample::Kind::Up, pointer_});
            break;
        case T::Scroll: scroll_ = scroll_ + e.scroll; break;
        case T::SecondaryDown: secondaryDown_ = true; break;
        // Key-ups never arrive for keys held while the window loses focus.
        case T::FocusLost: releaseAllKeys(); break;
        default: break;
    }
}

void Input::releaseAllKeys() {
    // Merged with |= so that key-ups already seen this frame survive. The pointer's state is left
    // alone.
    up_ |= held_;
    held_.reset();
}

namespace {
const Input* current() {
    World* w = World::current();
    // Input::of creates the instance if the world has none, so even a getter can be what sets up
    // input.
    return w ? &Input::of(*w) : nullptr;
}
}  // namespace

bool Input::getKeyDown(Key k) { return current() && current()->keyDown(k); }
bool Input::getKey(Key k) { return current() && current()->key(k); }
bool Input::getKeyUp(Key k) { return current() && current()->keyUp(k); }
bool Input::getBackKeyDown() { return current() && current()->backPressed(); }
std::string Input::getInputString() { return current() ? current()->inputString() : std::string(); }
bool Input::getMouseButtonDown(int b) { return current() && current()->mouseButtonDown(b); }
bool Input::getMouseButton(int b) { return current() && current()->mouseButton(b); }
bool Input::getMouseButtonUp(int b) { return current() && current()->mouseButtonUp(b); }
Vector2 Input::getMouseScrollDelta() { return current() ? current()->mouseScrollDelta() : Vector2{}; }
Vector2 Input::getMousePosition() { return current() ? current()->mousePosition() : Vector2{}; }
int Input::getTouchCount() { return current() ? current()->touchCount() : 0; }

}  // namespace engine
