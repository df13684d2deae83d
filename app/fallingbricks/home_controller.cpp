#include "fallingbricks/home_controller.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/drobix_scenes.h"
#include "services/scene_audio.h"
#include "services/sound.h"
#include "services/sound_bank.h"
#include "shell/app_utils.h"
#include "shell/goto_scene.h"
#include "shell/screen_fader.h"

using engine::Color;
using engine::ui::Node;

namespace Drobix {

void HomeController::OnCreated() {
    instance = this;
    BaseController::OnCreated();
}

void HomeController::OnPlayClick() {
    Sound::PlayButtonSound();
    BlockGameSettings::SetGameMode(GameMode::CLASSIC_MODE);
    AppUtils::LoadScene(Scenes::kGame, false);
}

void HomeController::OnBackClick() {
    Sound::PlayButtonSound();
    AppUtils::LoadScene(0, false);
}

namespace {

const Color kBase = Color::hex("#161a33");
const Color kInk = Color::hex("#fdfbf6");
const Color kMuted = Color::hex("#a9b0d6");

Node bigButton(Node parent, std::string name, const std::string& text, const char* sprite, float y, float w) {
    Node b = parent.child(std::move(name)).pos(0, y).size(w, 120).sliced(sprite);
    b.child("Text").stretch(0, 0, 0, 8).text(text, 44, kInk).font("OpenSans-Bold").raycastTarget(false);
    b.add<engine::Button>();
    return b;
}

// A little stack of bricks as the screen's picture.
void logo(Node parent) {
    Node art = parent.child("Logo").pos(0, 250).size(240, 240);
    const struct { const char* sprite; int x, y; } cells[] = {
        {"cell_teal", 0, 0}, {"cell_teal", 1, 0}, {"cell_teal", 2, 0}, {"cell_teal", 3, 0},
        {"cell_purple", 0, 1}, {"cell_purple", 1, 1}, {"cell_purple", 2, 1}, {"cell_purple", 1, 2},
        {"cell_orange", 3, 1}, {"cell_orange", 3, 2}, {"cell_orange", 3, 3}, {"cell_orange", 2, 3}};
    for (const auto& c : cells)
        art.child("Cell").anchor({0, 0}).pivot({0, 0}).pos(c.x * 60.f, c.y * 60.f).size(60, 60)
            .image(std::string("fallingbricks/") + c.sprite).raycastTarget(false);
}

}  // namespace

void BuildHomeScene(engine::World& world) {
    ScreenFader::Ensure(world);
    buildSceneAudio(world, SoundBank::kFallingBricksMusic);
    engine::Camera* cam = engine::ui::mainCamera(world, kBase);
    Node canvas = engine::ui::canvas(world, "Canvas", cam);
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    canvas.child("Backdrop").stretch().fill(kBase);
    Node content = canvas.child("Content").size(720, 1280);
    auto* home = content.add<HomeController>();
    logo(content);
    content.child("Title").pos(0, 40).size(640, 110).text("Falling Bricks", 76, kInk).font("OpenSans-Bold")
        .raycastTarget(false);
    content.child("Mode").pos(0, -50).size(640, 60).text("Classic", 36, kMuted).raycastTarget(false);
    Node play = bigButton(content, "Play", "PLAY", "shell/dialog_button_yes", -200, 360);
    Node back = bigButton(content, "Back", "BACK", "shell/dialog_button_no", -360, 300);
    engine::Ref<HomeController> ref(home);
    home->listen(play.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnPlayClick(); });
    home->listen(back.get<engine::Button>()->onClick, [ref] { if (ref) ref->OnBackClick(); });
    // The back key goes home too.
    auto* key = back.add<GotoScene>();
    key->sceneIndex = 0;
    key->useScreenFader = false;
    key->useKeyCode = true;
}

void RegisterHomeScene(engine::World& world) {
    world.scenes().add(Scenes::kHome, "FallingBricksHome", [](engine::World& w) { BuildHomeScene(w); });
}

}  // namespace Drobix
