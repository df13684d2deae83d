#pragma once
// Shipped data under the asset root, addressed by a relative path without extension ("HivoLevels/Level_3").
// Paths that are absolute, contain a ".." component, a backslash or a NUL byte are refused with a log line.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

void setRoot(std::filesystem::path root);
const std::filesystem::path& root();

// The first folder named assets at <exe dir>, <exe dir>/.., <exe dir>/../.. (exe dir from argv0 when it holds
// a '/', else /proc/self/exe), then compiledSourceAssets (may be null). Empty, with an error logged, if none
// exists. Does not set the root.
std::filesystem::path findRoot(const char* argv0, const char* compiledSourceAssets);

// The extensions readText tries after the exact name, in order.
inline constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".xml", ".bytes", ".csv"};

// The file for the exact name, else for the name plus the first extension that exists. Silent when nothing
// matches (callers may probe); logs a refused path.
std::optional<std::filesystem::path> resolve(std::string_view pathWithoutExtension,
                                             std::span<const std::string_view> extensions);

// The content of a text asset (see kTextExtensions). Logs when it is missing, refused or unreadable.
std::optional<std::string> readText(std::string_view pathWithoutExtension);

// Asset names (file names without their last extension, each once, hidden files skipped) directly in the
// folder, sorted bytewise. "" is the root itself. Empty when the folder is missing or refused.
std::vector<std::string> list(std::string_view folder);
int count(std::string_view folder);

// True for a non-empty relative path with no "..", backslash or NUL.
bool isSafeAssetPath(std::string_view path);

}  // namespace engine::assets
