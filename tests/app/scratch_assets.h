#pragma once
// A scratch assets folder for the level editors' tests: the program reads it and the asset writer writes into
// it, so nothing touches the shipped levels. Art, fonts, sounds and texts are the shipped ones, linked in.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/assets.h"
#include "services/dev_asset_writer.h"

namespace editortest {

struct ScratchAssets {
    explicit ScratchAssets(const std::string& name, const char* levelFolder)
        : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))),
          oldRoot(engine::assets::root()) {
        namespace fs = std::filesystem;
        fs::remove_all(path);
        fs::create_directories(path / levelFolder);
        for (const char* shared : {"sprites", "fonts", "sounds", "i18n"})
            fs::create_directory_symlink(fs::path(QUARTET_SOURCE_ASSETS) / shared, path / shared);
        engine::assets::setRoot(path);
        DevAssetWriter::SetRoot(path);
    }
    ~ScratchAssets() {
        DevAssetWriter::ResetRoot();
        engine::assets::setRoot(oldRoot);
        std::filesystem::remove_all(path);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    const std::filesystem::path path;
    const std::filesystem::path oldRoot;
};

}  // namespace editortest
