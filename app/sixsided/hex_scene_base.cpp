/*
 * Sets up the shared start of a six-sided scene and returns its canvas, to which the caller adds
 * its own content.
 */
#include "sixsided/hex_scene_base.h"

#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/screen_fader.h"
#include "sixsided/hex_look.h"

namespace HivoPuzzle {

engine::ui::Node BuildHexSceneCanvas(engine::World& world) {
    ScreenFader::Ensure(world);
    buildSceneAudio(world, SoundBank::kSixSidedMusic);
    engine::Camera* camera = engine::ui::mainCamera(world, look::night);
    engine::ui::Node canvas = engine::ui::canvas(world, "Canvas", camera);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Added before the caller's content, so that content draws over it.
    look::backdrop(canvas);
    return canvas;
}

}  // namespace HivoPuzzle
