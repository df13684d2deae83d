#pragma once
// CopyCamera: keeps its own camera's orthographic size equal to a target camera's, every frame.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/camera.h"

class CopyCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> target;
    bool copySize = true;
    engine::Ref<engine::Camera> cam;

    void Start() override { cam = getComponent<engine::Camera>(); }
    void Update() override {
        if (!copySize || !cam || !target) return;
        cam->setOrthographicSize(target->orthographicSize());
    }
};
