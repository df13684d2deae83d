/*
 * Listens for scene loads while enabled and hands the canvas the main camera after each one.
 */
#include "shell/ddol_camera_ui.h"

#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"

void DDOLCameraUI::OnEnable() {
    loaded_ = world().sceneLoaded.add([this](int index) { OnSceneLoaded(index); });
}

void DDOLCameraUI::OnDisable() {
    // Pairs with OnEnable; otherwise each re-enable would add one more handler.
    world().sceneLoaded.remove(loaded_);
    loaded_ = {};
}

void DDOLCameraUI::OnSceneLoaded(int) { AttachMainCamera(); }

void DDOLCameraUI::AttachMainCamera() {
    if (engine::Canvas* canvas = getComponent<engine::Canvas>()) canvas->setWorldCamera(engine::Camera::main());
}
