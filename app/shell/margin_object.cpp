#include "shell/margin_object.h"

#include "engine/core/transform.h"

void MarginObject::Place() {
    UICamera* cam = UICamera::instance.get();
    if (!cam) return;
    engine::Vector3 p = transform()->position();
    if (isMarginLeft) p.x = marginLeft - cam->halfWidth;
    if (isMarginRight) p.x = cam->halfWidth - marginRight;
    if (isMarginTop) p.y = cam->halfHeight - marginTop;
    if (isMarginBottom) p.y = marginBottom - cam->halfHeight;
    transform()->setPosition(p);
}
