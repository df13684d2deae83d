/*
 * Fills the world's scene registry with a name and a builder per build index, then registers the
 * templates that windows, dialogs and level screens use. A last pass takes the builders found at
 * indices 1 to FlagValues::kMaxScene and registers each again, wrapped so that ensureKeptServices
 * runs before the scene is built. That pass sees just what is registered by then, so a new scene
 * in that range belongs above it. Index 0, the home scene, stays unwrapped.
 */
#include "app_scenes.h"

#include "blockpuzzle/game_over_screen.h"
#include "blockpuzzle/game_play_screens.h"
#include "blockpuzzle/tutorial_screens.h"
#include "engine/core/world.h"
#include "flag_values.h"
#include "fallingbricks/game_pause.h"
#include "fallingbricks/game_scene.h"
#include "fallingbricks/home_controller.h"
#include "shell/dialog_templates.h"
#include "shell/home_scene.h"
#include "shell/home_scene_spine.h"
#include "shell/home_screens.h"
#include "shell/panel_screens.h"
#include "shell/placeholder_scenes.h"
#include "sixsided/editor/level_maker_scene.h"
#include "sixsided/game_scene.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/level_select_scene.h"
#include "slidingball/editor/level_editor_scene.h"
#include "slidingball/game_scene.h"
#include "slidingball/level_selection_scene.h"
#include "slidingball/pause_dialog.h"
#include "slidingball/rewarded_dialog.h"

void registerAppScenes(engine::World& world) {
    world.scenes().add(0, "Home", [](engine::World& w) { buildHomeScene(w); });
    world.scenes().add(2, "SixSidedLevels", [](engine::World& w) { HivoPuzzle::BuildLevelSelectScene(w); });
    world.scenes().add(3, "SixSidedGame", [](engine::World& w) { HivoPuzzle::BuildGameScene(w); });
    world.scenes().add(HivoPuzzle::kLevelMakerScene, "SixSidedLevelMaker",
                       [](engine::World& w) { HivoPuzzle::BuildLevelMakerScene(w); });
    world.scenes().add(RilvoBall::kLevelSelectionScene, "SlidingTileLevels",
                       [](engine::World& w) { RilvoBall::buildLevelSelectionScene(w); });
    world.scenes().add(RilvoBall::kLevelEditorScene, "SlidingTileLevelEditor",
                       [](engine::World& w) { RilvoBall::BuildLevelEditorScene(w); });
    Drobix::RegisterGameScene(world);
    Drobix::RegisterHomeScene(world);
    world.scenes().add(RilvoBall::kGameScene, "SlidingTileGame", [](engine::World& w) { RilvoBall::buildGameScene(w); });
    // Has to stay ahead of the loop at the end, so that scenes added here within its range get the
    // wrapper too.
    registerPlaceholderScenes(world);
    // Window templates, one registration per owner.
    registerHomeScreens(world);
    GameOverScreen::Register(world);
    registerPanelScreens(world);
    registerBlockPuzzleScreens(world);
    registerTutorialScreens(world);
    // The dialogs the level games share.
    DialogTemplates::Register(world);
    RilvoBall::RewardedDialog::Register(world);
    RilvoBall::PauseDialog::Register(world);
    RilvoBall::registerGameTemplates(world);
    HivoPuzzle::HexTemplates::Register(world);
    HivoPuzzle::RegisterLevelSelectTemplates(world);
    Drobix::GamePause::RegisterTemplates(world);
    HivoPuzzle::RegisterGameTemplates(world);
    HivoPuzzle::RegisterLevelMakerTemplates(world);
    RilvoBall::RegisterLevelEditorTemplates(world);

    // Any scene may be the first one (quartet --scene N): it then builds the services the home scene would
    // have left running.
    for (int index = 1; index <= FlagValues::kMaxScene; ++index) {
        const engine::SceneRegistry::Scene* scene = world.scenes().find(index);
        // The range may have gaps; an index with no scene is left that way.
        if (!scene) continue;
        // The old builder is copied into the lambda instead of being reached through scene,
        // because this call changes the very entry scene points to. Read later through the
        // pointer, build could be the wrapper itself, which would then call itself without end.
        world.scenes().add(index, scene->name, [build = scene->build](engine::World& w) {
            ensureKeptServices(w);
            build(w);
        });
    }
}
