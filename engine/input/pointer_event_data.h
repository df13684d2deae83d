#pragma once
// What a pointer handler is told. Positions are screen points (drawable pixels, origin bottom-left, y up);
// world positions come through the camera of the canvas that was hit (the main camera for the world).
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;

// One hit of a raycast, topmost first in a list.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The camera that shows the hit object; overlay canvases have none, their world units are screen points.
    Ref<Camera> camera;
    bool screenSpace = false;
    Vector2 worldPosition;  // the screen point seen through that camera
    bool valid() const { return gameObject.get() != nullptr; }
};

struct PointerEventData {
    Vector2 position;       // now
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the press began
    Vector2 worldPosition;  // position in the world of what was pressed (else of what is under the pointer)
    Vector2 pressWorldPosition;

    Ref<GameObject> pointerEnter;     // the object under the pointer (the raycast's topmost hit)
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler), until released
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<Camera> pressEventCamera;  // pointerPressRaycast's camera; worldPosition goes through it while pressed
    Ref<Camera> enterEventCamera;

    bool eligibleForClick = false;  // cleared once a drag takes over the press
    bool dragging = false;
    bool useDragThreshold = true;   // a potential-drag handler may clear it to drag at once
    // Set on the up and end-drag that end a press because the event system was switched off: not a real
    // release, so nothing should be dropped or committed.
    bool cancelled = false;
    int clickCount = 0;     // presses in quick succession on the same object (double tap = 2)
    double clickTime = 0;   // unscaled time of the last click

    // A handler marks the event used; nothing in the engine reads it but other handlers may.
    bool used = false;
    void use() { used = true; }
};

}  // namespace engine
