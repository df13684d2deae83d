/*
 * Fills free scene indices from a fixed table with simple screens that share one builder.
 * Registration only stores a function for each index; the camera, canvas and nodes are created
 * when that function runs.
 */
#include "shell/placeholder_scenes.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "shell/dialog_templates.h"
#include "shell/scene_buttons.h"
#include "shell/screen_fader.h"

namespace {

struct PlaceholderScene {
    int index;
    const char* name;
    const char* title;
};

// Index 0 is left out of the table: it is the scene that "Back" loads.
constexpr PlaceholderScene kScenes[] = {
    {1, "FallingBricks", "Falling Bricks: Play"},
    {2, "SixSidedLevels", "Six-Sided Pieces"},
    {3, "SixSidedGame", "Six-Sided Pieces: Play"},
    {4, "SlidingTileLevels", "Sliding Tiles"},
    {5, "SlidingTileGame", "Sliding Tiles: Play"},
    {6, "FallingBricksHome", "Falling Bricks"},
    {7, "FallingBricksLevels", "Falling Bricks: Levels"},
};

const engine::Color kBackdrop = engine::Color::hex("#1d2340");
const engine::Color kBand = engine::Color::hex("#2a3263");

}  // namespace

void buildPlaceholderScene(engine::World& world, std::string_view title) {
    ScreenFader::Ensure(world);
    engine::ui::mainCamera(world, kBackdrop);
    auto canvas = engine::ui::canvas(world, "Canvas");
    // On a screen of another shape, Expand enlarges the canvas in one direction instead of
    // cropping the layout.
    canvas.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    engine::ui::node(canvas, "Backdrop").stretch().fill(kBackdrop);
    auto band = engine::ui::node(canvas, "Band").stretchX(0.62f, 280).fill(kBand);
    engine::ui::node(band, "Title").stretch(24, 20, 24, 70).text(title, 54, DialogTemplates::palette::ink)
        .font("OpenSans-Bold").bestFit(28, 54).raycastTarget(false);
    engine::ui::node(band, "Note").stretch(24, 170, 24, 24)
        .text("This game is on its way.", 28, DialogTemplates::palette::muted).raycastTarget(false);
    // Anchor and pivot are both at the bottom centre, so the button's lower edge stays 120 units
    // above the canvas edge at any height.
    auto back = engine::ui::node(canvas, "Back").anchor({0.5f, 0}).pivot({0.5f, 0}).pos(0, 120).size(300, 100)
                    .sliced("shell/button_active");
    engine::ui::node(back, "Text").stretch(0, 0, 0, 8).text("Back", 36, DialogTemplates::palette::ink)
        .font("OpenSans-Bold").raycastTarget(false);
    back.add<engine::Button>();
    auto* goHome = back.add<ButtonGotoScene>();
    goHome->sceneIndex = 0;
    goHome->useKeyCode = true;
}

void registerPlaceholderScenes(engine::World& world) {
    for (const PlaceholderScene& s : kScenes) {
        // An index already taken is skipped, so the order of registration decides which scene
        // wins, and a second call adds nothing.
        if (world.scenes().find(s.index)) continue;
        // The lambda keeps its own copy of the title, since it runs after this loop has ended.
        std::string title = s.title;
        world.scenes().add(s.index, s.name, [title](engine::World& w) { buildPlaceholderScene(w, title); });
    }
}
