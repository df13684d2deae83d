// The event system's built-in raycasters: UI graphics, then 2D colliders seen by the main camera.
#include <vector>

#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine {

// Registers two raycasters that append RaycastResults to one hit list, in the order their queries
// return them. The order passed to addRaycaster decides which one runs first. Each result records
// whether it lies in screen space or which camera sees it, because toWorld needs that to convert
// later pointer positions.
void EventSystem::installDefaultRaycasters() {
    World* world = &world_;
    // Kept across calls: pointer moves raycast every sample.
    auto graphics = std::make_shared<std::vector<Graphic*>>();
    // raycastAll copies the raycasters on each call, and the shared pointer lets those copies
    // reuse one buffer.
    addRaycaster(kUiRaycastOrder, [world, graphics](Vector2 p, std::vector<RaycastResult>& out) {
        raycastUI(*world, p, *graphics);
        for (Graphic* g : *graphics) {
            RaycastResult r;
            r.gameObject = g->gameObject();
            Canvas* canvas = g->canvas();
            Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
            if (!root || root->drawsAsOverlay()) {
                r.screenSpace = true;
            } else {
                r.camera = root->worldCamera();
            }
            // Must follow the branches above, since toWorld reads screenSpace and camera from r.
            r.worldPosition = toWorld(p, r);
            out.push_back(r);
        }
    });
    addRaycaster(kPhysicsRaycastOrder, [world](Vector2 p, std::vector<RaycastResult>& out) {
        Camera* cam = Camera::main();
        // A main camera of another world says nothing about this world's colliders.
        if (!cam || &cam->world() != world) return;
        Vector2 wp = cam->screenToWorldPoint(Vector3(p.x, p.y, 0)).xy();
        for (Collider2D* c : Physics2D::overlapPointAll(*world, wp)) {
            RaycastResult r;
            r.gameObject = c->gameObject();
            r.camera = cam;
            r.worldPosition = wp;
            out.push_back(r);
        }
    });
}

}  // namespace engine
