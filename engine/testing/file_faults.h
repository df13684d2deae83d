#pragma once
// Makes reads or writes of chosen files fail while it lives, as a denied permission or a failing disk would.
// Unlike chmod this also stops root, so the failure paths run under CI's root user too.
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "engine/storage/file_io.h"

namespace engine::testing {

class FileFaults {
public:
    FileFaults() {
        setReadFault([reads = reads_](const std::filesystem::path& f) { return lookup(*reads, f); });
        setWriteFault([writes = writes_](const std::filesystem::path& f) { return lookup(*writes, f); });
    }
    ~FileFaults() {
        setReadFault({});
        setWriteFault({});
    }
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

    void failReads(const std::filesystem::path& file, std::errc error) { (*reads_)[file.lexically_normal()] = error; }
    void failWrites(const std::filesystem::path& file, std::errc error) { (*writes_)[file.lexically_normal()] = error; }
    void clear() {
        reads_->clear();
        writes_->clear();
    }

private:
    using Table = std::map<std::filesystem::path, std::errc>;
    static std::error_code lookup(const Table& t, const std::filesystem::path& f) {
        auto it = t.find(f.lexically_normal());
        return it == t.end() ? std::error_code() : std::make_error_code(it->second);
    }
    std::shared_ptr<Table> reads_ = std::make_shared<Table>(), writes_ = std::make_shared<Table>();
};

}  // namespace engine::testing
