/*
 * Changes one component of a position or colour by reading the whole value, replacing that part
 * and writing it back, so the other components keep their current values.
 */
#include "shell/common_extensions.h"

void CommonExtensions::SetLocalX(engine::Transform* t, float x) {
    if (!t) return;
    engine::Vector3 p = t->localPosition();
    p.x = x;
    t->setLocalPosition(p);
}

void CommonExtensions::SetLocalY(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}

void CommonExtensions::SetAlpha(engine::ColorTarget* graphic, float alpha) {
    if (!graphic) return;
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->setColor(c);
}
