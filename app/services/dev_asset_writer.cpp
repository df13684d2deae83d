/*
 * Writes text files below one root folder, which is unset until EnableFor or SetRoot gives one.
 * Write sends its path through Resolve, which first rejects bad forms of the text, then resolves
 * links on disk and compares the result with the root. Folders are created only after that.
 */
#include "services/dev_asset_writer.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace fs = std::filesystem;

namespace {
std::optional<fs::path>& rootOverride() {
    static std::optional<fs::path> root;
    return root;
}

// Whether inside lies in folder (both made absolute with links resolved as far as they exist).
bool isWithin(const fs::path& folder, const fs::path& inside) {
    // Compares whole path components, not characters: /a/assets2 is not within /a/assets, because
    // assets2 and assets differ as names.
    auto f = folder.begin(), i = inside.begin();
    for (; f != folder.end(); ++f, ++i) {
        if (f->empty()) continue;  // a trailing separator
        if (i == inside.end() || *f != *i) return false;
    }
    // Something must be left of inside once the folder is used up, so the folder itself does not
    // count as within.
    return i != inside.end();
}
}  // namespace

fs::path DevAssetWriter::Root() { return rootOverride().value_or(fs::path()); }
void DevAssetWriter::SetRoot(fs::path root) { rootOverride() = std::move(root); }
void DevAssetWriter::ResetRoot() { rootOverride().reset(); }

void DevAssetWriter::EnableFor(const fs::path& assetsRead, const fs::path& sourceAssets) {
    std::error_code a;
    // Compares the real folders, so two spellings of one folder match. A folder that cannot be
    // found sets the error code and leaves the writer off.
    if (!sourceAssets.empty() && fs::equivalent(assetsRead, sourceAssets, a) && !a) {
        SetRoot(sourceAssets);
        return;
    }
    ResetRoot();
    engine::logInfo("asset writer: off (the assets read are not the source tree's); the level editors save nothing");
}

std::optional<fs::path> DevAssetWriter::Resolve(std::string_view relativePath) {
    auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
        engine::logError("asset writer: refused \"" + std::string(relativePath) + "\": " + std::string(why));
        return std::nullopt;
    };
    if (!rootOverride()) return refuse("the asset writer is off");
    if (relativePath.empty()) return refuse("empty path");
    if (relativePath.find('\\') != std::string_view::npos || relativePath.find('\0') != std::string_view::npos)
        return refuse("bad character");
    const fs::path rel(relativePath);
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) return refuse("not relative");
    for (const fs::path& part : rel)
        if (part == "..") return refuse("leaves the assets folder");
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::absolute(Root(), ec), ec);
    if (ec) return refuse("no assets folder");
    // The file need not exist yet: links are resolved in the part that exists and the rest is only
    // normalized.
    const fs::path file = fs::weakly_canonical(root / rel, ec);
    if (ec || !isWithin(root, file)) return refuse("leaves the assets folder");
    return file;
}

bool DevAssetWriter::Write(std::string_view relativePath, std::string_view text) {
    const auto file = Resolve(relativePath);
    if (!file) return false;
    std::error_code ec;
    fs::create_directories(file->parent_path(), ec);
    if (ec || !engine::writeFileAtomic(*file, text)) {
        engine::logError("asset writer: cannot write " + file->string() + (ec ? ": " + ec.message() : ""));
        return false;
    }
    engine::logInfo("asset writer: wrote " + file->string());
    return true;
}
