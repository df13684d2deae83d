#include "shell/limit_rect_size.h"

#include "engine/input/input.h"

void LimitRectSize::Start() {
    matchWidth = matchWidthHeight == 0;
    rectTransform = getComponent<engine::RectTransform>();
    const AspectRange r = designAspects({landscape, minWidth, minHeight, maxWidth, maxHeight});
    minAspect = r.minAspect;
    maxAspect = r.maxAspect;
}

void LimitRectSize::Update() {
    const engine::ScreenMetrics m = engine::Input::of(world()).screen();
    if (m.width < 1 || m.height < 1) return;
    aspect = screenAspect(landscape, m.width, m.height);
    const RectSize s = limitRectSize({landscape, minWidth, minHeight, maxWidth, maxHeight}, matchWidth, m.width, m.height);
    width = s.width;
    height = s.height;
    if (engine::RectTransform* rt = rectTransform.get()) rt->setSizeDelta({width, height});
}
