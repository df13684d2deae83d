#pragma once
// Caches sprite metadata read from the headers of files under <assets>/sprites/.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class SpriteRegistry {
public:
    explicit SpriteRegistry(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Prefers <key>.svg over <key>.png. Unknown keys give a per-key placeholder (logged once).
    const Sprite& get(std::string_view key);
    std::vector<const Sprite*> inFolder(std::string_view folder);
    // A sprite over an image file outside the assets (decoded already, of that size), keyed "file:" + its path;
    // asking again for the same file refreshes its size and raises its revision, so that a changed file is
    // drawn anew.
    const Sprite& external(const std::filesystem::path& file, Vector2 size);

private:
    std::filesystem::path assetsDir_;
    // unique_ptr keeps Sprite addresses stable: draw lists hold pointers to them.
    std::unordered_map<std::string, std::unique_ptr<Sprite>> byKey_;
};

}  // namespace engine
