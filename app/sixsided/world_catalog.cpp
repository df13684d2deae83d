/*
 * Keeps the world names and level counts in two parallel lists, where entry 0 belongs to world 1.
 */
#include "sixsided/world_catalog.h"

#include "sdk/i18n/localization.h"

namespace HivoPuzzle {

const std::vector<std::string>& WorldCatalog::worldNames() {
    static const std::vector<std::string> names{sdk::Localization::get("Beginner")};
    return names;
}

const std::vector<int>& WorldCatalog::levelCounts() {
    static const std::vector<int> counts{250};
    return counts;
}

int WorldCatalog::LevelCount(int world) {
    const auto& counts = levelCounts();
    // World 1 reads entry 0; with one world, 0 and 2 both answer 0.
    if (world < 1 || world > int(counts.size())) return 0;
    return counts[size_t(world - 1)];
}

}  // namespace HivoPuzzle
