/*
 * Builds the clip arrays for the audio components by looking names up through one cache that lasts
 * as long as the process. Array positions carry the meaning, so the name table has to follow the
 * order of SoundType.
 */
#include "services/sound_bank.h"

#include <map>
#include <string>

#include "engine/storage/assets.h"

namespace SoundBank {

const std::array<std::string_view, kSoundTypeCount>& effectClipNames() {
    // The array type fixes the size: a surplus name does not compile, but a forgotten one leaves
    // an empty name at the end and shifts those after the gap.
    static constexpr std::array<std::string_view, kSoundTypeCount> names = {
        "move",       "rotate",   "clear_row", "fast_move", "brick_stop", "hold",     "cant_hold", "end_game",
        "warning_time", "star_1", "star_2",    "star_3",    "select",     "on_board", "on_bottom", "replay",
        "complete",   "gift",     "slide",     "win",       "get_star",   "ball_end",
    };
    return names;
}

engine::ClipPtr clip(std::string_view name) {
    // Keyed by the asset root too, so a test that moves the root does not get another root's files.
    static std::map<std::string, engine::ClipPtr, std::less<>> cache;
    // The newline keeps root and name from running together into an ambiguous key.
    std::string key = engine::assets::root().string() + '\n' + std::string(name);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    engine::ClipPtr c = engine::AudioClip::named(name);
    // Whatever the lookup returned is kept, so a name is looked up once per root.
    cache.emplace(std::move(key), c);
    return c;
}

std::vector<engine::ClipPtr> effectClips() {
    std::vector<engine::ClipPtr> out;
    for (std::string_view n : effectClipNames()) out.push_back(clip(n));
    return out;
}

std::vector<engine::ClipPtr> buttonClips() { return {clip(kButtonClick)}; }

std::vector<engine::ClipPtr> musicClips(std::string_view mainMusic) { return {nullptr, clip(mainMusic)}; }

}  // namespace SoundBank
