/*
 * Turns the pointer samples Input gathered for the frame into handler calls on game objects. A
 * PreUpdate system calls process, which sends each sample to press, move or release; these raycast
 * the point, update the hovered chain and call the matching handlers. One PointerEventData is
 * shared by all of them and passed to the handlers by reference, so its fields must be set before
 * each call. A press lasts until release clears it, and the click time and object outlive it so
 * that the next press can count as a repeat.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/camera.h"

namespace engine {
namespace {

// A second press on the same object within this many seconds counts as a double tap.
constexpr double kMultiClickSeconds = 0.3;

}  // namespace

EventSystem& EventSystem::of(World& world) {
    if (auto* es = world.service<EventSystem>()) return *es;
    Input::of(world);  // first, so its system applies the frame's events before ours routes them
    if (auto* es = world.service<EventSystem>()) return *es;  // Input made one
    auto es = std::make_shared<EventSystem>(world);
    // The captured pointer is what keeps the event system alive; the service table only holds a
    // raw pointer to it.
    world.addSystem(Phase::PreUpdate, [es] { es->process(); });
    world.setService<EventSystem>(es.get());
    return *es;
}

EventSystem* EventSystem::current() {
    World* w = World::current();
    return w ? &of(*w) : nullptr;
}

EventSystem::EventSystem(World& world) : world_(world) { installDefaultRaycasters(); }

// A negative override means none is set. Otherwise it is a twentieth of the screen's dpi, at least
// 2: 160 dpi gives 8, 30 dpi gives 2 rather than 1.5.
float EventSystem::dragThreshold() const {
    if (thresholdOverride_ >= 0) return thresholdOverride_;
    return std::max(2.f, Input::of(world_).screen().dpi * 0.05f);
}

int EventSystem::addRaycaster(int order, Raycaster r) {
    int id = nextRaycaster_++;
    // upper_bound places an equal order after the existing ones, so raycasters of the same order
    // run in the order added.
    auto at = std::upper_bound(raycasters_.begin(), raycasters_.end(), order,
                               [](int o, const RaycasterEntry& e) { return o < e.order; });
    raycasters_.insert(at, {id, order, std::move(r)});
    return id;
}

void EventSystem::removeRaycaster(int id) {
    std::erase_if(raycasters_, [id](const RaycasterEntry& e) { return e.id == id; });
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 p) const {
    std::vector<RaycastResult> hits;
    auto casters = raycasters_;  // a raycaster may add or remove raycasters
    for (auto& r : casters) r.fn(p, hits);
    std::erase_if(hits, [](const RaycastResult& h) { return !h.valid(); });
    return hits;
}

// The first hit wins, so a lower raycaster order beats a higher one, and within one raycaster its
// own listing order counts.
RaycastResult EventSystem::topHit(Vector2 p) const {
    auto hits = raycastAll(p);
    return hits.empty() ? RaycastResult{} : hits.front();
}

Vector2 EventSystem::toWorld(Vector2 screen, const RaycastResult& hit) {
    if (hit.screenSpace) return screen;
    Camera* camera = hit.camera.get();
    // Reached when the hit has no camera or its camera has been destroyed since.
    if (!camera) camera = Camera::main();
    if (!camera) return screen;
    return camera->screenToWorldPoint(Vector3(screen.x, screen.y, 0)).xy();
}

void EventSystem::setPosition(Vector2 p) {
    data_.delta = p - data_.position;
    data_.position = p;
    // While pressed, the conversion stays with the hit of the press, so a drag keeps one
    // coordinate space even when it passes over objects seen by another camera.
    data_.worldPosition = toWorld(p, pressed_ ? data_.pointerPressRaycast : data_.pointerCurrentRaycast);
}

void EventSystem::setSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    GameObject* old = selected_.get();
    // Stored before the callbacks, so OnDeselect already sees the new selection and may replace
    // it. The check before OnSelect then skips go if it was replaced or destroyed meanwhile.
    selected_ = go;
    if (old) execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (go && selected_.get() == go) execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Inside a handler the cleanup is left to process, because press, move or release is still on
    // the stack and would go on writing to the state.
    if (!on && !dispatching_) {
        if (pressed_) release(data_.position, true);
        exitAll();
    }
}

void EventSystem::process() {
    Input& in = Input::of(world_);
    // Copied: a handler may feed the Input, and those events belong to the next frame anyway.
    auto samples = in.pointerSamples();
    for (const Input::PointerSample& s : samples) {
        if (!enabled_) {
            // Keeps the position current while disabled, so the first delta after enabling is no
            // jump.
            data_.position = s.position;
            continue;
        }
        dispatching_ = true;
        switch (s.kind) {
            case Input::PointerSample::Kind::Down: press(s.position); break;
            case Input::PointerSample::Kind::Move: move(s.position); break;
            case Input::PointerSample::Kind::Up:
                // An up without an open press, such as one begun while disabled, only moves the
                // pointer.
                if (pressed_) release(s.position, false);
                else move(s.position);
                break;
        }
        dispatching_ = false;
        // Switched off by a handler: end what that handler's event left open.
        if (!enabled_) {
            if (pressed_) release(data_.position, true);
            exitAll();
        }
    }
}

void EventSystem::hover(const RaycastResult& hit) {
    data_.pointerCurrentRaycast = hit;
    data_.enterEventCamera = hit.camera;
    GameObject* target = hit.gameObject.get();
    // Runs from the hit object up to its root. Going from button A to button B in the same panel
    // exits A and enters B, while the panel and its ancestors get no call.
    std::vector<GameObject*> chain;
    for (GameObject* go = target; go; go = go->parent()) chain.push_back(go);
    auto inChain = [&](GameObject* go) { return std::find(chain.begin(), chain.end(), go) != chain.end(); };
    // Exit what is no longer under the pointer, innermost first.
    auto old = hovered_;
    std::vector<GameObject*> kept;
    for (auto& r : old) {
        GameObject* go = r.get();
        if (!go) continue;
        if (inChain(go)) {
            kept.push_back(go);
            continue;
        }
        execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    }
    // Changed between the two passes: exit handlers still read the old pointerEnter, enter
    // handlers the new one.
    data_.pointerEnter = target;
    hovered_.clear();
    for (GameObject* go : chain) hovered_.emplace_back(go);
    // Enter what is new, outermost first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::find(kept.begin(), kept.end(), *it) != kept.end()) continue;
        execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
    }
}

void EventSystem::exitAll() {
    auto old = hovered_;
    hovered_.clear();
    data_.pointerEnter = nullptr;
    for (auto& r : old)
        if (GameObject* go = r.get())
            execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
}

void EventSystem::press(Vector2 p) {
    if (pressed_) release(data_.position, false);  // a lost up: end the old press first
    RaycastResult hit = topHit(p);
    data_.delta = {};
    data_.position = p;
    data_.pressPosition = p;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.cancelled = false;
    data_.used = false;
    data_.pointerPressRaycast = hit;
    data_.pressEventCamera = hit.camera;
    data_.worldPosition = data_.pressWorldPosition = toWorld(p, hit);
    hover(hit);
    pressed_ = true;

    GameObject* target = hit.gameObject.get();
    // Selection follows the press: tapping outside an input field takes its focus away.
    setSelectedGameObject(getEventHandler<ISelectHandler>(target));

    GameObject* taker = executeHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& h) {
        h.OnPointerDown(data_);
    });
    // Without a down handler the nearest click handler takes the press, so a component
    // implementing only the click still works.
    if (!taker) taker = getEventHandler<IPointerClickHandler>(target);
    double now = Time::unscaledTime();
    // Measured from the last completed click to this press: after a click at 10.0, a press on the
    // same object at 10.2 raises the count and one at 10.4 resets it to 1.
    if (taker && taker == lastClicked_.get() && now - data_.clickTime < kMultiClickSeconds)
        ++data_.clickCount;
    else
        data_.clickCount = 1;
    data_.pointerPress = taker;
    data_.rawPointerPress = target;
    data_.pointerDrag = getEventHandler<IDragHandler>(target);
    if (GameObject* drag = data_.pointerDrag.get())
        execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(data_);
        });
}

void EventSystem::move(Vector2 p) {
    // While pressed, an unmoved sample still goes on, so a running drag gets OnDrag with a zero
    // delta.
    if (p == data_.position && !pressed_) return;
    setPosition(p);
    hover(topHit(p));
    if (!pressed_) return;
    GameObject* drag = data_.pointerDrag.get();
    if (!drag) return;
    if (!data_.dragging) {
        // Straight distance from the press point, not the path travelled. With a threshold of 8,
        // an offset of (5, 5) is about 7.1 and waits, while (6, 6) is about 8.5 and starts the
        // drag.
        float moved = (p - data_.pressPosition).length();
        if (data_.useDragThreshold && moved < dragThreshold()) return;
        data_.dragging = true;
        execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
        // The drag takes the press over: whatever was pressed is released without a click.
        if (GameObject* pressedGo = data_.pointerPress.get(); pressedGo && pressedGo != drag) {
            execute<IPointerUpHandler>(pressedGo, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
            data_.pointerPress = nullptr;
            data_.rawPointerPress = nullptr;
        }
        data_.eligibleForClick = false;
    }
    // Read again, since the handlers above may have destroyed or cleared the drag target.
    if (GameObject* d = data_.pointerDrag.get())
        execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data_); });
}

// A cancelled release does no raycast, so there is no hover change, click or drop, but OnPointerUp
// and a running drag's OnEndDrag still come, with cancelled set.
void EventSystem::release(Vector2 p, bool cancelled) {
    setPosition(p);
    data_.cancelled = cancelled;
    RaycastResult hit = cancelled ? RaycastResult{} : topHit(p);
    if (!cancelled) hover(hit);
    GameObject* pressedGo = data_.pointerPress.get();
    if (pressedGo) execute<IPointerUpHandler>(pressedGo, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Searched upward from the hit, so pressing a button's label and releasing on its background
    // can still resolve to the same button.
    GameObject* clickTarget = getEventHandler<IPointerClickHandler>(hit.gameObject.get());
    if (!cancelled && pressedGo && pressedGo == clickTarget && data_.eligibleForClick) {
        data_.clickTime = Time::unscaledTime();
        lastClicked_ = pressedGo;
        execute<IPointerClickHandler>(pressedGo, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) {
        if (!cancelled)
            executeHierarchy<IDropHandler>(hit.gameObject.get(), [&](IDropHandler& h) { h.OnDrop(data_); });
        if (GameObject* d = data_.pointerDrag.get())
            execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared only after the last callback, so drop and end-drag handlers can still read
    // pointerDrag and dragging.
    pressed_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.cancelled = false;
}

}  // namespace engine
