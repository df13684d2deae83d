#pragma once
// The per-user folder for saved data.
#include <filesystem>

namespace engine {

// The first of: the override (the program's --data-dir), $QUARTET_DATA_DIR, $XDG_DATA_HOME/quartet (when
// absolute), $HOME/.local/share/quartet. Always absolute. Created with mode 0700 when missing (failure is logged
// and the path still returned, so that a later save reports the problem).
std::filesystem::path dataFolder();

void setDataFolderOverride(std::filesystem::path folder);
void resetDataFolderOverride();

}  // namespace engine
