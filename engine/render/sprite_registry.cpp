/*
 * Finds the file behind a sprite key, reads just its header and caches the resulting metadata. A
 * lookup goes from the cache to the path check, then to the .svg and the .png, and ends in a
 * cached entry even on failure. Folder listings go through the same lookup, while external files
 * share the map under prefixed keys. Entries are never erased here, so returned references last as
 * long as the registry.
 */
#include "engine/render/sprite_registry.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/sprite_header.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

std::string readFile(const std::filesystem::path& p, size_t maxBytes) {
    std::ifstream in(p, std::ios::binary);
    std::string out;
    if (!in) return out;
    out.resize(maxBytes);
    in.read(out.data(), std::streamsize(maxBytes));
    // Cut to what was really read, as most files differ from maxBytes in length; a file that can't
    // be opened gives an empty string, which the header readers reject.
    out.resize(size_t(in.gcount()));
    return out;
}

}  // namespace

SpriteRegistry::SpriteRegistry(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

const Sprite& SpriteRegistry::get(std::string_view key) {
    std::string k(key);
    // Placeholders are found here too, so a warning is not repeated and a file added later under
    // that key goes unnoticed by this registry.
    if (auto it = byKey_.find(k); it != byKey_.end()) return *it->second;

    auto sprite = std::make_unique<Sprite>();
    sprite->key = k;
    std::filesystem::path base = assetsDir_ / "sprites" / k;
    std::error_code ec;
    if (!assets::isSafeAssetPath(k)) {
        logWarning("sprite '" + k + "': refused path; using a placeholder");
        const Sprite& ref = *sprite;
        byKey_.emplace(std::move(k), std::move(sprite));
        return ref;
    }
    // The suffix is appended rather than replacing an extension, so the key "icon.v2" leads to
    // "icon.v2.svg" and not "icon.svg".
    std::filesystem::path svg = base, png = base;
    svg += ".svg";
    png += ".png";
    if (std::filesystem::is_regular_file(svg, ec)) {
        // The root tag sits near the top; 64 KiB covers long comment headers.
        if (auto h = readSvgHeader(readFile(svg, 64 * 1024))) {
            sprite->file = svg;
            sprite->format = SpriteFormat::Svg;
            sprite->size = h->size;
            sprite->border = h->border;
            sprite->pivot = h->pivot;
            sprite->rasterScale = h->rasterScale;
        } else {
            logWarning("sprite '" + k + "': " + svg.string() + " has no readable <svg> size; using a placeholder");
        }
    } else if (std::filesystem::is_regular_file(png, ec)) {
        // readPngHeader needs only the first 24 bytes.
        std::string bytes = readFile(png, 64);
        auto h = readPngHeader({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        if (h) {
            sprite->file = png;
            sprite->format = SpriteFormat::Png;
            sprite->size = h->size;
        } else {
            logWarning("sprite '" + k + "': " + png.string() + " is not a PNG; using a placeholder");
        }
    } else {
        logWarning("sprite '" + k + "' not found under " + (assetsDir_ / "sprites").string() + "; using a placeholder");
    }
    // Taken before the move: the unique_ptr changes hands, but the Sprite stays at its address.
    const Sprite& ref = *sprite;
    byKey_.emplace(std::move(k), std::move(sprite));
    return ref;
}

const Sprite& SpriteRegistry::external(const std::filesystem::path& file, Vector2 size) {
    std::string k = "file:" + file.string();
    // An existing Sprite is updated in place, so pointers handed out earlier see the new size. The
    // first call leaves revision at 0, the second makes it 1.
    auto& slot = byKey_[k];
    if (!slot) slot = std::make_unique<Sprite>();
    else ++slot->revision;
    slot->key = k;
    slot->file = file;
    slot->format = SpriteFormat::Png;  // drawn as a decoded raster, whatever its file type
    slot->size = size;
    return *slot;
}

std::vector<const Sprite*> SpriteRegistry::inFolder(std::string_view folder) {
    std::vector<std::string> keys;
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::error_code ec;
    // With the error_code overload a missing folder yields an empty range, and so an empty result,
    // instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(assetsDir_ / "sprites" / prefix, ec)) {
        if (!e.is_regular_file(ec)) continue;
        auto ext = e.path().extension();
        if (ext != ".svg" && ext != ".png") continue;
        // Trailing slashes were stripped above, so "icons/" gives "icons/a"; "icons//a" would be
        // cached as a second sprite.
        std::string key = prefix.empty() ? e.path().stem().string() : prefix + "/" + e.path().stem().string();
        keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());  // a.svg and a.png are one sprite
    std::vector<const Sprite*> out;
    out.reserve(keys.size());
    for (const auto& k : keys) out.push_back(&get(k));
    return out;
}

}  // namespace engine
