// Sliding-tile level files. Whatever parses must write back to a file that parses to the same record, and the
// checks the game and the level tool run on a record must come back without fault on any of them.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "slidingball/level.h"
#include "slidingball/level_check.h"
#include "slidingball/slide_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view in(reinterpret_cast<const char*>(data), size);
    auto level = RilvoBall::LevelFromJson(in);
    if (!level) return 0;
    auto again = RilvoBall::LevelFromJson(RilvoBall::LevelToJson(*level));
    if (!again || !(*again == *level)) std::abort();
    std::vector<RilvoBall::Cell> run;
    RilvoBall::TraceLevel(*level, run);
    if (run.size() > std::size_t(level->size * level->size) + 1) std::abort();
    RilvoBall::CheckLevel(*level, 2000);
    return 0;
}
