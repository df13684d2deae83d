/*
 * Builds the pause dialog and handles its two buttons. Build lays out the panel and stores the
 * scene that Menu leads to, and Register wraps it as a template with the default scene. Each click
 * plays its sound, raises its event and then closes the dialog; Menu also queues a scene load for
 * when closing is done.
 */
#include "slidingball/pause_dialog.h"

#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "services/button_music_toggle.h"
#include "services/button_sound_toggle.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "shell/dialog_templates.h"

namespace RilvoBall {

namespace {

// A round on/off switch button of kind T showing `on` or `off`, x from the panel's centre.
template <class T>
void switchButton(engine::ui::Node panel, const char* name, const char* on, const char* off, float x) {
    // The picture starts as `on`; the toggle component is given both keys so it can swap them.
    auto b = engine::ui::node(panel, name).anchor({0.5f, 0.5f}).pos(x, 16).size(128, 128).image(on);
    b.add<engine::Button>();
    auto* t = b.add<T>();
    t->on = on;
    t->off = off;
}

}  // namespace

void PauseDialog::Methods(engine::MethodTable<PauseDialog>& m) {
    // The base class adds its own names first, so the template can bind those as well as the two
    // below.
    Dialog::Methods(m);
    m.add("ContinueClick", &PauseDialog::ContinueClick);
    m.add("MenuClick", &PauseDialog::MenuClick);
}

engine::GameObject* PauseDialog::Build(engine::World& w, int backScene) {
    using namespace DialogTemplates;
    engine::ui::Node panel;
    auto* d = Shell<PauseDialog>(w, "Pause", "Paused", "", panel);
    d->backSceneIndex = backScene;
    switchButton<ButtonMusicToggle>(panel, "Music", "shell/music_on", "shell/music_off", -90);
    switchButton<ButtonSoundToggle>(panel, "Sound", "shell/sound_on", "shell/sound_off", 90);
    Button<PauseDialog>(d, panel, "Menu", "Menu", "shell/dialog_button_no", -130, 230, &PauseDialog::MenuClick);
    Button<PauseDialog>(d, panel, "Continue", "Continue", "shell/dialog_button_yes", 130, 230,
                        &PauseDialog::ContinueClick);
    return d->gameObject();
}

void PauseDialog::Register(engine::World& world) {
    world.templates().add(kTemplate, [](engine::World& w) { return Build(w, kDefaultBackScene); });
}

void PauseDialog::ContinueClick() {
    if (IsClosing()) return;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    // Raised before Close, so listeners run while the dialog is still open.
    OnContinueClick.raise();
    Close();
}

void PauseDialog::MenuClick() {
    if (IsClosing()) return;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    OnMenuClick.raise();
    // Copied to a local so the callback carries the scene number itself and does not read the
    // dialog after it has closed. It is added before Close so that it is in place however soon the
    // close completes.
    const int scene = backSceneIndex;
    onDialogCompleteClosed.add([scene] { AppUtils::LoadScene(scene, true); });
    Close();
}

}  // namespace RilvoBall
