/*
 * Switches one image on and off with the controller's events. Start subscribes to the controller
 * until destruction, while the scene-load handler is connected only while enabled.
 * BuildDialogOverlay leaves the image disabled, so the first show turns it on.
 */
#include "shell/dialog_overlay.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_controller.h"

void DialogOverlay::Awake() { overlayImage = getComponent<engine::Image>(); }

void DialogOverlay::Start() {
    // Looked up in Start because the controller sets instance in its own Awake, which could run
    // after this component's Awake.
    DialogController* c = DialogController::instance.get();
    if (!c) return;
    opened_ = c->onDialogsOpened.addScoped([this] { ShowOverlay(); });
    closed_ = c->onDialogsClosed.addScoped([this] { HideOverlay(); });
}

void DialogOverlay::OnEnable() {
    sceneLoaded_ = world().sceneLoaded.addScoped([this](int index) { OnSceneLoaded(index); });
}

void DialogOverlay::OnDisable() { sceneLoaded_.reset(); }

void DialogOverlay::OnDestroy() {
    opened_.reset();
    closed_.reset();
}

void DialogOverlay::ShowOverlay() {
    if (overlayImage) overlayImage->setEnabled(true);
}

void DialogOverlay::HideOverlay() {
    if (overlayImage) overlayImage->setEnabled(false);
}

void DialogOverlay::OnSceneLoaded(int) { HideOverlay(); }

void BuildDialogOverlay(engine::World& world, engine::Color dim) {
    engine::ui::Node layer = engine::ui::canvas(world, "OverlayCanvas", nullptr, kDialogOverlaySortingOrder);
    layer.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::ui::Node overlay = layer.child("Overlay").stretch().fill(dim);
    overlay.image()->setEnabled(false);
    overlay.add<DialogOverlay>();
}
