#pragma once
// DevAssetWriter: how the level editors save. It writes a shipped asset file under the source tree's assets
// folder and nowhere else: a path that is absolute, climbs with "..", or resolves (through links) outside that
// folder is refused with a log line. It is off (every write refused) until the program turns it on for the
// source tree it reads, so an installed program or a test never writes into shipped content by accident.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DevAssetWriter {
public:
    // The folder written into; empty while off.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Off again.
    static void ResetRoot();
    // On, for the assets read, when they are the source tree's own (the same folder); else off, said once.
    static void EnableFor(const std::filesystem::path& assetsRead, const std::filesystem::path& sourceAssets);

    // The file a relative asset path (with its extension) names, or nullopt (logged) when it leaves Root().
    static std::optional<std::filesystem::path> Resolve(std::string_view relativePath);
    // Writes text atomically, creating folders; false (logged) when refused or when the write fails.
    static bool Write(std::string_view relativePath, std::string_view text);
};
