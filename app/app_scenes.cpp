#include "app_scenes.h"

#include "blockpuzzle/game_over_screen.h"
#include "engine/core/world.h"
#include "settings_demo.h"
#include "shell/dialog_demo.h"
#include "shell/home_scene_spine.h"
#include "shell/panel_screens.h"
#include "shell/placeholder_scenes.h"
#include "shell/screen_fader.h"
#include "ui_demo.h"

void registerAppScenes(engine::World& world) {
    // The app's scenes join here as they are written; scene 0 shows the UI demo for now.
    world.scenes().add(0, "Home", [](engine::World& w) {
        buildHomeSceneSpine(w);
        ScreenFader::Ensure(w);
        buildUiDemo(w);
        buildSettingsDemo(w);
        buildDialogDemo(w);
    });
    registerPlaceholderScenes(world);
    GameOverScreen::Register(world);
    registerPanelScreens(world);
}
