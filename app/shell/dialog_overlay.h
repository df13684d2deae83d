#pragma once
// DialogOverlay: the image that dims the screen while any dialog is open. It follows the scene's dialog
// controller and switches off after every scene load.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

#include "engine/math/color.h"

namespace engine { class World; }

// The overlay's canvas sits above the scenes' canvases and below the dialogs.
inline constexpr int kDialogOverlaySortingOrder = 1000;

class DialogOverlay : public engine::Component {
public:
    engine::Ref<engine::Image> overlayImage;

    void ShowOverlay();
    void HideOverlay();
    void OnSceneLoaded(int index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ScopedConnection opened_, closed_, sceneLoaded_;
};

// A scene's dim layer: its own canvas at kDialogOverlaySortingOrder, covering the whole window in `dim`,
// hidden until a dialog opens.
void BuildDialogOverlay(engine::World& world, engine::Color dim);
