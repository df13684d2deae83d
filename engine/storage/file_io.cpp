/*
 * Replaces, reads and sets aside whole files through POSIX calls. writeFileAtomic fills a
 * temporary file beside the target, syncs it, then renames it over the target, so a reader opening
 * the path gets the old content or the new, not a mixture. A process that dies in between leaves
 * the temporary behind, and removeStaleTemporaries finds it by the shared name marker. readFile
 * hands its error to the caller without logging, while writeFileAtomic and moveAside log theirs.
 */
#include "engine/storage/file_io.h"

#include "engine/core/log.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMarker = ".tmp-";

std::string errnoText(int err) { return std::strerror(err); }

// A bare file name has an empty parent, which could be neither opened nor listed, so "." stands
// in.
fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Unique per process and call, so concurrent writers of different files never collide.
fs::path temporaryFor(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    std::string name = file.filename().string();
    name += kTempMarker;
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    return folderOf(file) / name;
}

// write may take only part of the bytes or be interrupted by a signal, so it loops until nothing
// is left.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Process-wide hook, empty until setReadFault fills it; an empty one injects nothing.
FileFault& readFault() {
    static FileFault f;
    return f;
}

FileFault& writeFault() {
    static FileFault f;
    return f;
}

std::error_code injected(const FileFault& fault, const fs::path& file) {
    return fault ? fault(file) : std::error_code();
}

void fail(std::string_view what, const fs::path& file, int err) {
    logError("writeFileAtomic: " + std::string(what) + " '" + file.string() + "': " + errnoText(err));
}

}  // namespace

bool writeFileAtomic(const fs::path& file, std::string_view bytes, unsigned mode) {
    if (file.filename().empty()) {
        logError("writeFileAtomic: no file name in '" + file.string() + "'");
        return false;
    }
    const fs::path dir = folderOf(file);
    std::error_code ec;
    fs::create_directories(dir, ec);  // an existing folder is not an error; a real problem shows at open below

    // Tested before the temporary exists, so an injected fault leaves the target untouched and
    // nothing to clean up.
    if (std::error_code fault = injected(writeFault(), file)) {
        fail("cannot write", file, fault.value());
        return false;
    }
    const fs::path tmp = temporaryFor(file);
    // O_EXCL fails on an existing name instead of overwriting it. The umask may still remove bits
    // from mode.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        fail("cannot create temporary file for", file, errno);
        return false;
    }
    bool ok = writeAll(fd, bytes);
    // Meaningful only when writeAll failed; copied now because later calls may overwrite errno.
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    // close can report a delayed write error, so it counts as a failure, but it does not replace
    // an earlier one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        fail("cannot write", file, err);
        ::unlink(tmp.c_str());
        return false;
    }
    // rename replaces atomically only within one file system, hence the temporary in the target's
    // own folder.
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        fail("cannot replace", file, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename is only durable once the folder entry is on disk.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        // Some file systems cannot sync a folder and answer EINVAL or EROFS. Other errors only
        // warn, since the file has already been replaced.
        if (::fsync(dfd) != 0 && errno != EINVAL && errno != EROFS)
            logWarning("writeFileAtomic: cannot sync folder '" + dir.string() + "': " + errnoText(errno));
        ::close(dfd);
    }
    return true;
}

std::optional<std::string> readFile(const fs::path& file, std::error_code* error) {
    auto failWith = [&](int err) -> std::optional<std::string> {
        if (error) *error = std::error_code(err, std::generic_category());
        return std::nullopt;
    };
    if (std::error_code fault = injected(readFault(), file)) return failWith(fault.value());
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failWith(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return failWith(err);
    }
    // Opening a directory read-only succeeds, so the type is checked here, on the descriptor that
    // will be read.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return failWith(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    std::string out;
    // The size is only a hint; the loop reads to end of file, so a file that has grown since is
    // still read to its end.
    out.reserve(size_t(st.st_size));
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return failWith(err);
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    if (error) error->clear();
    return out;
}

// Cannot tell an abandoned temporary from one still being written, so call it while no save of
// this file is running.
int removeStaleTemporaries(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTempMarker);
    std::error_code ec;
    fs::directory_iterator it(folderOf(file), ec), end;
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "save.dat" this accepts "save.dat.tmp-812-0" but neither "save.dat" nor a bare
        // "save.dat.tmp-".
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code rec;
        // symlink_status does not follow links, so a link with a matching name stays.
        if (fs::is_regular_file(it->symlink_status(rec)) && fs::remove(it->path(), rec)) {
            ++removed;
            logInfo("removed an unfinished save: '" + it->path().string() + "'");
        }
    }
    return removed;
}

void setReadFault(FileFault fault) { readFault() = std::move(fault); }
void setWriteFault(FileFault fault) { writeFault() = std::move(fault); }

// The new name adds the tag and the UTC time to the second; further copies within that second get
// "-1", "-2" and so on.
std::optional<fs::path> moveAside(const fs::path& file, std::string_view tag) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);

    const std::string base = file.filename().string() + "." + std::string(tag) + "-" + stamp;
    for (int n = 0; n < 1000; ++n) {
        fs::path target = folderOf(file) / (n == 0 ? base : base + "-" + std::to_string(n));
        std::error_code ec;
        // rename would silently replace an existing target, so taken names are skipped, dangling
        // links included.
        if (fs::exists(fs::symlink_status(target, ec))) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        logError("cannot move '" + file.string() + "' aside: " + errnoText(errno));
        return std::nullopt;
    }
    logError("cannot move '" + file.string() + "' aside: too many earlier copies");
    return std::nullopt;
}

}  // namespace engine
