#include "engine/backend/sdl/sdl_runner.h"

#include <exception>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/backend/null/storage_binding.h"
#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings_store.h"

namespace engine {

int runWindowed(World& world, const SdlHostOptions& options, int scene,
                const std::function<void(SdlHost&)>& configure) {
    World* previous = World::current();
    World::setCurrent(&world);
    if (!world.scenes().find(scene)) {
        logError("window: no scene at index " + std::to_string(scene));
        World::setCurrent(previous);
        return 1;
    }
    SettingsStore store(dataFolder() / kSettingsFileName);
    int code = 0;
    {
        // The mixer opens at the first sound, so a silent run never touches the sound card.
        SdlAudioDevice audio;
        AudioService sound(world, audio);
        StorageBinding binding(world, store);
        try {
            SdlHost host(options);
            host.attach(world);
            if (configure) configure(host);
            world.loadScene(scene);
            code = host.run();
            host.detach();
        } catch (const std::exception& e) {
            logError(std::string("cannot open the window: ") + e.what());
            code = 1;
        }
        if (!world.quitRequested()) world.quit();
        world.shutdown();
        audio.releaseForExit();
    }
    // Quitting saved already: only what the teardown changed is left to write (or a file that refuses every save).
    if ((store.dirty() || store.readOnly()) && !store.save()) {
        logError("window: the last save failed; what this run changed is not kept");
        if (code == 0) code = 1;
    }
    World::setCurrent(previous);
    return code;
}

}  // namespace engine
