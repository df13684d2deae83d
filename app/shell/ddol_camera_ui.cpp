#include "shell/ddol_camera_ui.h"

#include "engine/core/world.h"

void DDOLCameraUI::OnEnable() {
    loaded_ = world().sceneLoaded.add([this](int index) { OnSceneLoaded(index); });
}

void DDOLCameraUI::OnDisable() {
    world().sceneLoaded.remove(loaded_);
    loaded_ = {};
}

void DDOLCameraUI::OnSceneLoaded(int) { AttachMainCamera(); }

void DDOLCameraUI::AttachMainCamera() {
    // TODO(Canvas, Camera): set this object's canvas's world camera to the scene's main camera once the UI
    // module provides both.
}
