/*
 * Maps level numbers to asset paths and loads levels, returning one only if both its file and its
 * two texts parse.
 */
#include "sixsided/game_level.h"

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "sixsided/model/level_text.h"

namespace HivoPuzzle {

std::string LevelAssetPath(int level) { return "HivoLevels/Level_" + std::to_string(level); }

std::optional<GameLevel> LoadGameLevel(std::string_view path) {
    const std::string name(path);
    // Resolving first turns an absent file into nullopt without trying to read it.
    const auto text = engine::assets::resolve(path, engine::assets::kTextExtensions)
                          ? engine::assets::readText(path)
                          : std::nullopt;
    if (!text) {
        engine::logError("GameLevel: level " + name + " is missing");
        return std::nullopt;
    }
    auto file = ParseLevelFile(*text);
    if (!file) {
        engine::logError("GameLevel: level " + name + " is malformed: " + file.error);
        return std::nullopt;
    }
    // The parsed level serves only as a check; the raw texts are what is returned, so users such
    // as TileRegion2 parse them again.
    auto level = ParseLevel(file.value->positions, file.value->pieces);
    if (!level) {
        engine::logError("GameLevel: level " + name + " is malformed: " + level.error);
        return std::nullopt;
    }
    return GameLevel{std::move(file.value->positions), std::move(file.value->pieces)};
}

}  // namespace HivoPuzzle
