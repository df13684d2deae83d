/*
 * Hooks a settings store into a world's frames, wake timing and pause and quit events; both are
 * held by reference and must outlive the binding.
 */
#include "engine/backend/null/storage_binding.h"

#include "engine/storage/prefs.h"

namespace engine {

StorageBinding::StorageBinding(World& world, SettingsStore& store) : world_(world), store_(store) {
    Prefs::setCurrent(&store);
    world.setService<SettingsStore>(&store);
    system_ = world.addSystem(Phase::Render, [this] { store_.tick(world_.peekTime().realtime); });
    wake_ = world.addWakeSource([this] { return store_.secondsUntilSave(world_.peekTime().realtime); });
    onPause_ = world.pauseChanged.addScoped([this](bool paused) {
        if (paused) store_.save();
    });
    onQuit_ = world.quitting.addScoped([this] { store_.save(); });
}

StorageBinding::~StorageBinding() {
    world_.removeSystem(system_);
    world_.removeWakeSource(wake_);
    // Each slot is cleared only if it still holds this store, so one installed since stays in
    // place.
    if (world_.service<SettingsStore>() == &store_) world_.setService<SettingsStore>(nullptr);
    if (Prefs::current() == &store_) Prefs::setCurrent(nullptr);
}

}  // namespace engine
