#pragma once
// Wires a SettingsStore into a World the way every host does: installed as Prefs::current and as
// the world's SettingsStore service, ticked once per frame (autosave), saved when the app pauses
// and when it quits. Undone on destruction.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/storage/settings_store.h"

namespace engine {

// The settings file inside the data folder.
inline constexpr const char* kSettingsFileName = "settings.dat";

class StorageBinding {
public:
    StorageBinding(World& world, SettingsStore& store);
    ~StorageBinding();
    StorageBinding(const StorageBinding&) = delete;
    StorageBinding& operator=(const StorageBinding&) = delete;

private:
    World& world_;
    SettingsStore& store_;
    int system_, wake_;
    ScopedConnection onPause_, onQuit_;
};

}  // namespace engine
