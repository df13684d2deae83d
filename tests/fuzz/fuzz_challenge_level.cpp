// Challenge level texts: whatever parses must give cells on the field only.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fallingbricks/challenge_level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto level = Drobix::ParseChallengeLevel(in, error);
    // The brick list is fuzzed on its own too: the whole input as one.
    for (std::string_view bricks : {level ? std::string_view(level->bricks) : std::string_view(), in}) {
        int dropped = 0;
        for (auto c : Drobix::ParseBrickPositions(bricks, &dropped))
            if (c.x < 0 || c.x >= Drobix::Rules::NUM_COL || c.y < 0) std::abort();
        if (dropped < 0) std::abort();
    }
    return 0;
}
