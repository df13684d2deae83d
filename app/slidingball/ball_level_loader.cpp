/*
 * Turns a level number into a parsed record by way of its asset path and text, and answers empty
 * at the first stage that fails.
 */
#include "slidingball/ball_level_loader.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace RilvoBall {

std::string BallLevelLoader::LevelPath(int level) { return "Star/World_0/Level_" + std::to_string(level); }

std::optional<Level> BallLevelLoader::LoadLevel(std::string_view /*mode*/, int /*world*/, int level) {
    const std::string path = LevelPath(level);
    if (!engine::assets::resolve(path, engine::assets::kTextExtensions)) return std::nullopt;
    std::optional<std::string> text = engine::assets::readText(path);
    if (!text) return std::nullopt;
    std::string why;
    // The parser's reason goes into why, which is read only when no level comes back.
    std::optional<Level> out = LevelFromJson(*text, &why);
    if (!out) engine::logError("BallLevelLoader: " + path + " is not a level: " + why);
    return out;
}

}  // namespace RilvoBall
