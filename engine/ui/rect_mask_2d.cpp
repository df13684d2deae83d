/*
 * Enters the mask in its object's RectTransform parts on Awake and takes it out on OnDestroy;
 * enabling plays no part.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_parts.h"

namespace engine {

void RectMask2D::Awake() { detail::joinParts<RectMask2D>(this, &RectTransform::Parts::mask); }
void RectMask2D::OnDestroy() { detail::leaveParts<RectMask2D>(this, &RectTransform::Parts::mask); }

}  // namespace engine
