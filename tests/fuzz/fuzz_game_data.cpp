// The stored "GameData" document through GameDataManager, as a run of the app meets it: load, read every mode,
// save, then load and save again. Whatever the manager saves it must read back as the same text, and no save may
// hold more than a saved game can.
#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_play.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

engine::SettingsStore& store() {
    static engine::SettingsStore* s = [] {
        engine::setStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        // Nothing reaches the disk: a refused text is then kept in the store, not in a file per input.
        engine::setWriteFault([](const std::filesystem::path&) { return std::make_error_code(std::errc::io_error); });
        auto* st = new engine::SettingsStore(std::filesystem::temp_directory_path() /
                                             ("quartet-fuzz-game-data-" + std::to_string(::getpid())) / "settings.dat");
        engine::Prefs::setCurrent(st);
        return st;
    }();
    return *s;
}

void readEveryMode(GameDataManager& m) {
    for (GamePlayModeType mode : {GamePlayModeType::classic, GamePlayModeType::plus, GamePlayModeType::hivo}) {
        GamePlay::GamePlayMode = mode;
        volatile int sink = m.getCurrentScore() + m.getBestScore();
        for (int slot = 1; slot <= 3; ++slot) sink = sink + int(m.getCurrentModeSuggestedObject(slot).size());
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) sink = sink + (m.getBlockElement(r, c) ? 1 : 0);
    }
    GamePlay::GamePlayMode = GamePlayModeType::classic;
}

std::string loadAndSave() {
    GameDataManager m;
    m.OnEnable();
    readEveryMode(m);
    m.saveData();
    return store().getString(GameDataManager::kKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    store().deleteAll();
    store().setString(GameDataManager::kKey, std::string(reinterpret_cast<const char*>(data), size));
    const std::string first = loadAndSave();
    if (first.size() > GameDataManager::kMaxStoredBytes) std::abort();
    if (loadAndSave() != first) std::abort();
    return 0;
}
