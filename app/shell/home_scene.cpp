/*
 * Assembles the scene in order of need: the spine and fader first, then the camera the canvas
 * draws through, the touch gate and saved games, and last the controller that opens the first
 * window on that canvas.
 */
#include "shell/home_scene.h"

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/input_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "services/sound_bank.h"
#include "shell/game_controller.h"
#include "shell/home_scene_spine.h"
#include "shell/home_screens.h"
#include "shell/screen_fader.h"

void buildHomeScene(engine::World& world) {
    buildHomeSceneSpine(world);
    ScreenFader::Ensure(world);

    engine::Camera* camera = engine::ui::mainCamera(world, HomePalette::night);
    auto canvas = engine::ui::canvas(world, "UICanvas", camera);
    // The whole 720 x 1280 column stays visible in any window shape; windows stretch over the rest.
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);

    engine::GameObject* gate = world.createObject("InputManager");
    auto* source = gate->addComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    auto* input = gate->addComponent<InputManager>();
    // The component may already be destroyed when addComponent returns, so it is wired up only if
    // it survived.
    if (!input->isDestroyed()) {
        input->audioSource = source;
        input->ClickSound = SoundBank::clip(SoundBank::kTap);
    }

    world.createObject("GameDataManager")->addComponent<GameDataManager>();

    auto* controller = world.createObject("GameController")->addComponent<GameController>();
    // GameController's Awake destroys a second copy's object; such a copy must not open another
    // home window.
    if (controller->isDestroyed()) return;
    // Set before the spawn, because SpawnUIScreen parents the new window to UICanvas.
    controller->UICanvas = canvas.go();
    controller->SpawnUIScreen("MainScreen", true);
}
