#pragma once
// Which UI graphics lie under a screen point (drawable pixels, origin bottom-left, y up; see screen_point.h).
// Only raycast targets on active objects with enabled graphics count, inside every RectMask2D above them and
// under no canvas group that stops blocking raycasts. Alpha does not matter: an invisible image still hits.
// Topmost first: overlay canvases over camera canvases, higher sortingOrder first, later siblings first.
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Graphic;
class World;

std::vector<Graphic*> raycastUI(World& world, Vector2 screenPoint);
// Same, into a caller's vector (cleared first), so a per-frame caller does not allocate.
void raycastUI(World& world, Vector2 screenPoint, std::vector<Graphic*>& out);

}  // namespace engine
