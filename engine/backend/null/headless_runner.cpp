#include "engine/backend/null/headless_runner.h"

#include <chrono>
#include <thread>

#include "engine/backend/null/storage_binding.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings_store.h"

namespace engine {

int runHeadless(World& world, const HeadlessOptions& options) {
    World* previous = World::current();
    World::setCurrent(&world);
    if (!world.scenes().find(options.scene)) {
        logError("headless: no scene at index " + std::to_string(options.scene));
        World::setCurrent(previous);
        return 1;
    }
    SettingsStore store(dataFolder() / kSettingsFileName);
    int code = 0;
    {
        StorageBinding binding(world, store);
        world.loadScene(options.scene);
        double next = Clock::monotonicNow();
        for (int i = 0; (options.frames < 0 || i < options.frames) && !world.quitRequested(); ++i) {
            world.frame(options.step);
            int fps = world.peekTime().targetFrameRate;
            if (options.realTime && fps > 0) {
                next += 1.0 / fps;
                double wait = next - Clock::monotonicNow();
                if (wait > 0)
                    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
                else
                    next = Clock::monotonicNow();  // behind: do not try to catch up
            }
        }
        if (!world.quitRequested()) world.quit();
        world.shutdown();
    }
    // A run whose data never reached the disk must not look like a clean one to whoever started it. Quitting
    // saved already: only what the teardown changed is left to write (or a file that refuses every save).
    if ((store.dirty() || store.readOnly()) && !store.save()) {
        logError("headless: the last save failed; what this run changed is not kept");
        code = 1;
    }
    World::setCurrent(previous);
    return code;
}

}  // namespace engine
