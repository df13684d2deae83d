/*
 * Gives storage tests a private folder on disk and plain helpers that read, write and count files
 * without the engine's own file code. TempFolder creates its folder when built and deletes it with
 * everything inside when destroyed, so stores and streams using it should be gone by then.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace storage_test {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> n{0};
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for folders within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("quartet-storage-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        // Ids are reused, so a crashed run may have left a folder of this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overloads with an error code report failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        // A test may have left a folder read-only.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / std::string(name); }

private:
    std::filesystem::path path_;
};

inline void writeRaw(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A missing file also gives "", so use fs::exists where the difference matters.
inline std::string readRaw(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names in the folder starting with the prefix.
inline int countFiles(const std::filesystem::path& folder, std::string_view prefix) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) ++n;
    return n;
}

}  // namespace storage_test
