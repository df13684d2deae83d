#pragma once
// DevAssetWriter: how the level editors save. It writes a shipped asset file under the source tree's assets
// folder (the asset root the program reads) and nowhere else: a path that is absolute, climbs with "..", or
// resolves (through links) outside that folder is refused with a log line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DevAssetWriter {
public:
    // The folder written into; by default the asset root the program reads.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static void ResetRoot();

    // The file a relative asset path (with its extension) names, or nullopt (logged) when it leaves Root().
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    // Writes text atomically, creating folders; false (logged) when refused or when the write fails.
    static bool Write(std::string_view relativePath, std::string_view text);
};
