#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"

namespace engine {
namespace {

struct Global {
    std::unique_ptr<SpriteRegistry> current;
    // Replaced registries stay alive: earlier draw lists and components may still point into them.
    std::vector<std::unique_ptr<SpriteRegistry>> retired;
};

Global& global() {
    static Global g;
    if (!g.current) {
        const char* env = std::getenv("QUARTET_ASSETS");
        g.current = std::make_unique<SpriteRegistry>(env && *env ? env : "assets");
    }
    return g;
}

}  // namespace

const Sprite& Sprites::get(std::string_view key) { return registry().get(key); }
std::vector<const Sprite*> Sprites::inFolder(std::string_view folder) { return registry().inFolder(folder); }
SpriteRegistry& Sprites::registry() { return *global().current; }

void Sprites::setAssetRoot(const std::filesystem::path& assetsDir) {
    Global& g = global();
    if (g.current && g.current->assetsDir() == assetsDir) return;
    g.retired.push_back(std::move(g.current));
    g.current = std::make_unique<SpriteRegistry>(assetsDir);
}

}  // namespace engine
