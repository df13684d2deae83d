/*
 * Builds the parts that the game's screens have in common: Screen sets up the scene and returns
 * the node to fill, Dialogs adds the dialog controller with its dim layer, and Label makes text
 * nodes.
 */
#include "fallingbricks/bricks_look.h"

#include "engine/ui/canvas_scaler.h"
#include "fallingbricks/banner_clearance.h"
#include "services/scene_audio.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "services/sound_bank.h"
#include "shell/screen_fader.h"

namespace Drobix::Look {

engine::ui::Node Screen(engine::World& world) {
    ScreenFader::Ensure(world);
    buildSceneAudio(world, SoundBank::kFallingBricksMusic);
    engine::Camera* cam = engine::ui::mainCamera(world, base);
    engine::ui::Node canvas = engine::ui::canvas(world, "Canvas", cam);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // The backdrop stretches over the whole canvas, so the area around the fixed-size Content node
    // has the base colour too.
    canvas.child("Backdrop").stretch().fill(base);
    engine::ui::Node content = canvas.child("Content").size(720, 1280);
    content.add<BannerClearance>();
    return content;
}

DialogController* Dialogs(engine::World& world) {
    auto* dc = world.createObject("DialogController")->addComponent<DialogController>();
    // The slots are indexed by dialog id, so this size relies on SkipLevel being the highest one.
    dc->baseDialogs.assign(size_t(DialogType::SkipLevel) + 1, "");
    BuildDialogOverlay(world, dim);
    return dc;
}

engine::ui::Node Label(engine::ui::Node parent, std::string name, const std::string& text, float size,
                       engine::Color color) {
    return parent.child(std::move(name)).text(text, size, color).font(kFont).noWrap().raycastTarget(false);
}

}  // namespace Drobix::Look
