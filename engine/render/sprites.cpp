#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

struct Global {
    std::unique_ptr<SpriteRegistry> current;
    // Replaced registries stay alive: earlier draw lists and components may still point into them.
    std::vector<std::unique_ptr<SpriteRegistry>> retired;
};

Global& global() {
    static Global g;
    return g;
}

}  // namespace

const Sprite& Sprites::get(std::string_view key) { return registry().get(key); }
std::vector<const Sprite*> Sprites::inFolder(std::string_view folder) { return registry().inFolder(folder); }

SpriteRegistry& Sprites::registry() {
    Global& g = global();
    // Follows the asset root, so tests and the app set one root for every kind of asset.
    std::filesystem::path root = assets::root().empty() ? std::filesystem::path("assets") : assets::root();
    if (!g.current || g.current->assetsDir() != root) {
        if (g.current) g.retired.push_back(std::move(g.current));
        g.current = std::make_unique<SpriteRegistry>(root);
    }
    return *g.current;
}

void Sprites::setAssetRoot(const std::filesystem::path& assetsDir) { assets::setRoot(assetsDir); }

}  // namespace engine
