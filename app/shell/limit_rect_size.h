#pragma once
// LimitRectSize: sizes its own rectangle to the design area every frame, matching the width or the height.
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "shell/screen_fit.h"

class LimitRectSize : public engine::Component {
public:
    bool landscape = false;
    int matchWidthHeight = 0;  // 0 matches the width
    float minWidth = 720, minHeight = 1280, maxWidth = 720, maxHeight = 1280;
    float aspect = 0, minAspect = 1, maxAspect = 1;
    bool matchWidth = true;
    float width = 0, height = 0;
    engine::Ref<engine::RectTransform> rectTransform;

    void Start() override;
    void Update() override;
};
