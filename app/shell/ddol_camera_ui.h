#pragma once
// On a kept canvas: after every scene load, draws with the new scene's main camera.
#include "engine/core/game_object.h"

class DDOLCameraUI : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(int sceneIndex);
    void AttachMainCamera();

private:
    engine::Connection loaded_;
};
