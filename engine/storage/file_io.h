#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Replaces the file with exactly these bytes, or leaves the old one untouched: writes a temporary file in the
// same folder, syncs it, renames it over the target and syncs the folder. Creates missing parent folders.
// Returns false and logs an error on failure. `mode` is the new file's permission bits (less the umask);
// 0600 keeps a secret owner-only from its first byte on.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, unsigned mode = 0666);

// The whole content of a regular file; nullopt when it is absent, not a regular file or unreadable
// (the reason goes to *error when given). Logs nothing: callers decide whether absence matters.
std::optional<std::string> readFile(const std::filesystem::path& file, std::error_code* error = nullptr);

// Deletes temporary files that an interrupted writeFileAtomic left next to the target. The target itself
// is always the last complete write, so they hold nothing worth keeping. Returns how many were removed.
int removeStaleTemporaries(const std::filesystem::path& file);

// Renames the file to "<name>.<tag>-<UTC timestamp>" (plus "-N" if taken) in the same folder so that it is kept
// but no longer read. Returns the new path, or nullopt (logged) when the rename failed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view tag);

// Test seam for faults that a healthy disk never shows and that root never meets (permission bits do not stop it):
// while a fault is installed, readFile or writeFileAtomic of a path for which it returns an error fails with that
// error, as a denied permission or an I/O error would. An empty function removes it.
using FileFault = std::function<std::error_code(const std::filesystem::path&)>;
void setReadFault(FileFault fault);
void setWriteFault(FileFault fault);

}  // namespace engine
