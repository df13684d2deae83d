#pragma once
// EventSystem: routes the world's pointer (Input's samples, in order) to the handler interfaces of
// event_handlers.h. One per world, made on first use next to Input.
//
//   down   raycast (UI first, then 2D colliders through the main camera); the topmost hit's nearest down
//          handler (else click handler) takes the press; its nearest drag handler is remembered.
//   move   past the drag threshold the drag handler gets begin-drag, then drag on every move; if it is not
//          the pressed object, the press ends there (up, no click): a drag in a scroll view cancels the
//          click of the button under the finger.
//   up     up to the pressed object wherever the pointer is; click if released over the same click handler
//          and no drag took over; drop under the pointer and end-drag to the dragged object.
//   hover  enter/exit to every object from the hit up to the first one shared with the previous hit.
//
// Switching it off (setEnabled(false), the touch gate) ends a press in progress at once as a cancelled
// release (up and end-drag with cancelled set, never a click) and delivers nothing until it is switched on
// and a new press begins.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "engine/input/pointer_event_data.h"

namespace engine {

class World;

class EventSystem {
public:
    // Appends hits under a screen point, topmost first.
    using Raycaster = std::function<void(Vector2 screenPoint, std::vector<RaycastResult>& out)>;
    static constexpr int kUiRaycastOrder = 0;
    static constexpr int kPhysicsRaycastOrder = 100;

    // The world's event system, made on first use (with its Input and the UI and 2D-collider raycasters).
    static EventSystem& of(World& world);
    // The current world's; null without one.
    static EventSystem* current();
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    bool enabled() const { return enabled_; }
    // Off: the press in progress is cancelled at once (after the handler that asked returns, when asked
    // from inside one) and nothing is delivered until on again.
    void setEnabled(bool on);

    // Pixels the pointer must travel from the press before a drag begins: the override when >= 0, else
    // 0.05 inch at the screen's dpi (about 5 px on a desktop, 20 on a phone), at least 2 px.
    float dragThreshold() const;
    void setDragThreshold(float pixels) { thresholdOverride_ = pixels; }

    // Raycasters run in ascending order; hits from a lower order lie above those from a higher one.
    int addRaycaster(int order, Raycaster r);
    void removeRaycaster(int id);
    // Every hit under a screen point, topmost first.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const;

    // ---- Selection (focus of input fields) ----
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old one (IDeselectHandler), selects the new one (ISelectHandler); null clears.
    void setSelectedGameObject(GameObject* go);

    // The pointer's state as handlers see it.
    const PointerEventData& pointer() const { return data_; }
    bool isPressed() const { return pressed_; }
    bool isPointerOverGameObject() const { return data_.pointerEnter.get() != nullptr; }

    // Routes this frame's pointer samples; its PreUpdate system calls it after Input's.
    void process();

    // ---- Handler lookup, for widgets that forward events ----
    template <class H>
    static bool hasHandler(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (Component* c : go->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c)) return true;
        return false;
    }
    // go or its nearest ancestor with an active, enabled H; null when none.
    template <class H>
    static GameObject* getEventHandler(GameObject* go) {
        for (; go; go = go->parent())
            if (hasHandler<H>(go)) return go;
        return nullptr;
    }
    // Calls f(H&) on every active, enabled H of go. False when there was none.
    template <class H, class F>
    static bool execute(GameObject* go, F&& f) {
        if (!go) return false;
        bool any = false;
        for (Component* c : go->components()) {
            if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                f(*h);
                any = true;
            }
        }
        return any;
    }
    // execute on the nearest handler at or above go; returns the object that took it, or null.
    template <class H, class F>
    static GameObject* executeHierarchy(GameObject* go, F&& f) {
        GameObject* target = getEventHandler<H>(go);
        if (target) execute<H>(target, f);
        return target;
    }

private:
    struct RaycasterEntry {
        int id, order;
        Raycaster fn;
    };

    void press(Vector2 p);
    void move(Vector2 p);
    void release(Vector2 p, bool cancelled);
    void hover(const RaycastResult& hit);
    void exitAll();
    void setPosition(Vector2 p);
    RaycastResult topHit(Vector2 p) const;
    // The screen point in the world of what hit shows: its camera's view, screen points for overlay
    // canvases, the main camera's view when nothing was hit.
    static Vector2 toWorld(Vector2 screen, const RaycastResult& hit);
    void installDefaultRaycasters();

    World& world_;
    std::vector<RaycasterEntry> raycasters_;
    int nextRaycaster_ = 1;
    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // pointerEnter and its ancestors, innermost first
    Ref<GameObject> selected_;
    Ref<GameObject> lastClicked_;
    bool enabled_ = true;
    bool pressed_ = false;
    bool dispatching_ = false;
    float thresholdOverride_ = -1;
};

}  // namespace engine
