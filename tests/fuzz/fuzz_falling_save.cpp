// The falling-bricks saved game's payload (what the sealed blob of "drobix.save" holds). The reader is strict, so
// whatever it accepts must be exactly what the writer makes of the record.
#include "fallingbricks/game_save_data.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string payload(reinterpret_cast<const char*>(data), size);
    Drobix::GameSaveData record;
    std::string error;
    if (!Drobix::GameSaveData::Decode(payload, record, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (record.brickPostions.size() > Drobix::GameSaveData::kMaxCells) std::abort();
    if (Drobix::GameSaveData::Encode(record) != payload) std::abort();
    return 0;
}
