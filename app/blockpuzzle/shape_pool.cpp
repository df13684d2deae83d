/*
 * Turns template weights into a shuffled list of indices and fills the three tray slots from it.
 * Pool entries and tray values are positions in one template list, so a pool must be dealt with
 * the list it was built from. Dealing reads the pool without removing entries, so one shape can
 * land in several slots.
 */
#include "blockpuzzle/shape_pool.h"

#include <algorithm>
#include <utility>

void BuildShapePool(std::vector<int>& pool, const std::vector<ShapeTemplate>& templates, GamePlayModeType mode,
                    bool helpRunning, engine::Random& random) {
    int count = static_cast<int>(templates.size());
    // The cut works by position, so the classic shapes must stand first in the list.
    if (mode == GamePlayModeType::classic && !helpRunning) count = std::min(count, kClassicTemplateCount);
    for (int i = 0; i < count; ++i)
        for (int n = 0; n < templates[static_cast<size_t>(i)].blockProbability; ++n) pool.push_back(i);
    ShuffleGenericList(pool, random);
}

void ShuffleGenericList(std::vector<int>& list, engine::Random& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = random.range(0, n);
        // Lowered before the swap, n is the last open position; k may equal it, and the item then
        // stays put.
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

std::string StripClone(std::string_view name) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string out(name);
    for (size_t at = out.find(kClone); at != std::string::npos; at = out.find(kClone, at)) out.erase(at, kClone.size());
    return out;
}

int TemplateIndexForSavedName(const std::vector<ShapeTemplate>& templates, std::string_view savedName) {
    std::string name = StripClone(savedName);
    // An empty slot name means no saved shape.
    if (name.empty()) return -1;
    for (size_t i = 0; i < templates.size(); ++i)
        if (templates[i].name == name) return static_cast<int>(i);
    return -1;
}

std::array<int, 3> DealTray(const std::array<std::string, 3>& savedNames, const std::vector<ShapeTemplate>& templates,
                            const std::vector<int>& pool, engine::Random& random) {
    std::array<int, 3> tray{};
    for (size_t s = 0; s < 3; ++s) {
        int saved = TemplateIndexForSavedName(templates, savedNames[s]);
        // A restored slot draws no random number, which matters when a deal is replayed from a
        // seed.
        if (saved >= 0)
            tray[s] = saved;
        else
            tray[s] = pool.empty() ? -1 : pool[static_cast<size_t>(random.range(0, static_cast<int>(pool.size())))];
    }
    return tray;
}
