/*
 * Picks the per-user data folder and creates it if needed. dataFolder repeats the choice on each
 * call, so a changed override or environment takes effect at the next call.
 */
#include "engine/storage/data_folder.h"

#include "engine/core/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& overridePath() {
    static std::optional<fs::path> p;
    return p;
}

// A variable set to an empty string counts as unset.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

fs::path homeFolder() {
    if (const char* home = env("HOME")) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path() / ("quartet-home-" + std::to_string(::getuid()));
}

fs::path chooseFolder() {
    if (overridePath()) return *overridePath();
    if (const char* d = env("QUARTET_DATA_DIR")) return d;
    // Relative values of XDG_DATA_HOME are invalid by the XDG rules and ignored.
    if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "quartet";
    return homeFolder() / ".local" / "share" / "quartet";
}

}  // namespace

fs::path dataFolder() {
    std::error_code ec;
    fs::path folder = fs::absolute(chooseFolder(), ec);
    if (ec) folder = chooseFolder();
    folder = folder.lexically_normal();
    // Drops a trailing slash: "/x/data/" becomes "/x/data". Otherwise parent_path below would
    // yield the folder itself, and create_directories would make it with default permissions. A
    // bare "/" is kept.
    if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();

    if (fs::is_directory(folder, ec)) return folder;
    // Parents get default permissions; only the last folder gets 0700.
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0) {
        // Saved at once, since the is_directory call may change errno.
        int err = errno;
        if (err != EEXIST || !fs::is_directory(folder, ec))  // EEXIST from a race is fine, from a file is not
            logError("cannot create the data folder '" + folder.string() + "': " + std::strerror(err));
    }
    return folder;
}

void setDataFolderOverride(fs::path folder) { overridePath() = std::move(folder); }
void resetDataFolderOverride() { overridePath().reset(); }

}  // namespace engine
