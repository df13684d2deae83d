// The largest shipped level drawn through the SDL software renderer on the dummy video driver: board, stones,
// some pieces placed, the rest resting in the tray, all with the game's own art.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/backend/sdl/sdl_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/image.h"
#include "png_shot.h"
#include "sixsided/game_level.h"
#include "sixsided/hex_board_templates.h"
#include "sixsided/mono_utils.h"
#include "sixsided/piece.h"
#include "sixsided/tile_region.h"

namespace HivoPuzzle {
namespace {

namespace fs = std::filesystem;

// Loads the level once the scene is awake, as the game screen does when it starts.
class LoadOnStart : public engine::Component {
public:
    std::function<void()> load;
    void Start() override { load(); }
};

TEST(HexBoardShot, TheLargestLevelDrawsWithItsOwnArt) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const fs::path dir = fs::temp_directory_path() / ("quartet_hex_board_shot_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::setDataFolderOverride(dir / "data");
    const fs::path oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);

    engine::LogCapture logs;
    engine::World world;
    bool built = false;
    world.scenes().add(3, "HexBoardShot", [&](engine::World& w) {
        HexTemplates::Register(w);
        engine::Camera* camera = engine::ui::mainCamera(w, engine::Color::hex("#1e1a36"));
        auto canvas = engine::ui::canvas(w, "Canvas", camera);
        BoardRegionObjects objects = BuildBoardRegion(canvas);
        objects.board.pos(0, 160);
        objects.tray.pos(0, -380);
        canvas.add<LoadOnStart>()->load = [&built, objects] {
        const auto level = LoadGameLevel(LevelAssetPath(kShippedLevelCount));
        if (!level) return;
        // The first half of the pieces lie on their places (as a stored record puts them), the rest in the tray.
        LevelPrefs record;
        auto parsed = ParseLevel(level->positions, level->pieces);
        for (size_t id = 0; id < parsed.value->pieces.size() / 2; ++id)
            if (!parsed.value->pieces[id].isExtra)
                record.piecesPrefs.push_back({int(id), CellToText(parsed.value->pieces[id].tiles.front())});
        objects.region->levelPrefs = record;
        built = objects.region->Load(*level);
        for (auto& piece : objects.region->pieces)
            for (auto& tile : piece->tiles)
                tile->getComponent<engine::Image>()->setSprite(objects.utils->TileSpriteFor(piece->id));
        };
    });
    engine::SdlHostOptions o;
    o.window.width = 720;
    o.window.height = 1280;
    o.window.hidden = true;
    o.assetsDir = QUARTET_SOURCE_ASSETS;
    o.fixedStep = true;
    o.maxFrames = 5;
    o.screenshotPath = (dir / "board.png").string();
    EXPECT_EQ(engine::runWindowed(world, o, 3), 0);
    if (const char* keep = std::getenv("QUARTET_SHOT_DIR"))
        fs::copy_file(o.screenshotPath, fs::path(keep) / "hex_board_level_250.png", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(built);
    const shots::Shot s = shots::readShot(o.screenshotPath);
    EXPECT_EQ(s.width, 720);
    EXPECT_GT(s.distinctColours, 40);
    EXPECT_GT(s.coveredFraction, 0.2);
    EXPECT_EQ(s.magenta, 0);
    EXPECT_FALSE(logs.contains("using a placeholder"));

    engine::assets::setRoot(oldRoot);
    engine::resetDataFolderOverride();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace HivoPuzzle
