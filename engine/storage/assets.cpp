/*
 * Turns extensionless asset names into files under one process-wide root folder, and reads or
 * lists them. setRoot has to run first: while the root is empty, checkPath logs and refuses the
 * request. resolve, readText and list pass the caller's path through checkPath before joining it
 * to the root. Failures come back as nullopt or an empty list.
 */
#include "engine/storage/assets.h"

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

#include <set>

namespace engine::assets {
namespace fs = std::filesystem;

namespace {

fs::path& rootPath() {
    static fs::path p;
    return p;
}

// The error_code overload makes a missing or unreadable path count as "no" instead of throwing;
// isFile does the same.
bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Keeps control bytes of a bad path out of the log: a newline comes out as \x0a. Bytes from 0x7f
// up, so UTF-8 letters too, are escaped the same way.
std::string printable(std::string_view s) {
    std::string out;
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f) {
            out.push_back(char(c));
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The path is judged before the root, so a bad path is reported as such even when no root is set.
// allowEmpty is for list, where "" names the root itself.
bool checkPath(std::string_view path, bool allowEmpty) {
    if ((path.empty() && allowEmpty) || isSafeAssetPath(path)) {
        if (!rootPath().empty()) return true;
        logError("assets: no asset root set; cannot read '" + printable(path) + "'");
        return false;
    }
    logError("assets: refused path '" + printable(path) + "' (must be relative, without '..')");
    return false;
}

}  // namespace

void setRoot(fs::path root) { rootPath() = std::move(root); }
const fs::path& root() { return rootPath(); }

bool isSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Compares whole components, so "a..b" passes and "a/../b" does not. For "a/.." start goes 0,
    // 2 and the second component is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

fs::path findRoot(const char* argv0, const char* compiledSourceAssets) {
    std::error_code ec;
    fs::path exe;
    if (argv0 && std::string_view(argv0).find('/') != std::string_view::npos)
        exe = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
    // A bare argv0 came from a PATH search and says nothing about the folder, so the running
    // executable's link is used. This also covers a failed canonicalisation, which leaves exe
    // empty.
    if (exe.empty()) exe = fs::read_symlink("/proc/self/exe", ec);
    if (!exe.empty()) {
        const fs::path dir = exe.parent_path();
        // For /opt/x/bin/app this tries /opt/x/bin/assets, /opt/x/assets, then /opt/assets.
        for (const fs::path& candidate : {dir / "assets", dir / ".." / "assets", dir / ".." / ".." / "assets"})
            if (isDir(candidate)) return candidate.lexically_normal();
    }
    if (compiledSourceAssets && *compiledSourceAssets && isDir(compiledSourceAssets)) return compiledSourceAssets;
    logError(std::string("assets: no assets folder found near '") + (argv0 ? argv0 : "") + "' nor at '" +
             (compiledSourceAssets ? compiledSourceAssets : "") + "'");
    return {};
}

std::optional<fs::path> resolve(std::string_view pathWithoutExtension, std::span<const std::string_view> extensions) {
    if (!checkPath(pathWithoutExtension, false)) return std::nullopt;
    const fs::path base = rootPath() / fs::path(std::string(pathWithoutExtension));
    if (isFile(base)) return base;
    for (std::string_view ext : extensions) {
        fs::path candidate = base;
        // Appends to the name instead of replacing an extension, so "Level_1.5" becomes
        // "Level_1.5.txt", not "Level_1.txt".
        candidate += std::string(ext);
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> readText(std::string_view pathWithoutExtension) {
    // resolve checks too, but returning here keeps a refused path from also being logged as a
    // missing asset.
    if (!checkPath(pathWithoutExtension, false)) return std::nullopt;
    auto file = resolve(pathWithoutExtension, kTextExtensions);
    if (!file) {
        logWarning("assets: no text asset '" + printable(pathWithoutExtension) + "' under '" + rootPath().string() +
                   "'");
        return std::nullopt;
    }
    std::error_code ec;
    auto text = readFile(*file, &ec);
    if (!text) logError("assets: cannot read '" + file->string() + "': " + ec.message());
    return text;
}

std::vector<std::string> list(std::string_view folder) {
    if (!checkPath(folder, true)) return {};
    // The set both sorts and merges: a.txt and a.json give one "a".
    std::set<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(rootPath() / fs::path(std::string(folder)), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        if (name.string().starts_with(".") || !isFile(it->path())) continue;
        names.insert(name.stem().string());
    }
    return {names.begin(), names.end()};
}

int count(std::string_view folder) { return int(list(folder).size()); }

}  // namespace engine::assets
