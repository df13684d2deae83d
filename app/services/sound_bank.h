#pragma once
// The shipped clips (assets/sounds/, made by tools/sfxgen) in the order the audio components index them.
// Clips are looked up once per name and shared.
#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "services/sound_type.h"

namespace SoundBank {

// Clip names of the level games' effects, index = SoundType id.
const std::array<std::string_view, kSoundTypeCount>& effectClipNames();

inline constexpr std::string_view kButtonClick = "ui_click";
inline constexpr std::string_view kTap = "ui_tap";
inline constexpr std::string_view kBlockPlace = "block_place";
inline constexpr std::string_view kGameOver = "game_over";

// The music loop of each game.
inline constexpr std::string_view kHomeMusic = "music_home";
inline constexpr std::string_view kFallingBricksMusic = "music_falling_bricks";
inline constexpr std::string_view kSixSidedMusic = "music_six_sided";
inline constexpr std::string_view kSlidingTileMusic = "music_sliding_tile";

// The clip by name under assets/sounds/, shared between callers (a missing file is logged once by the lookup).
engine::ClipPtr clip(std::string_view name);
// Sound::otherClips: every effect, index = SoundType id.
std::vector<engine::ClipPtr> effectClips();
// Sound::buttonClips: index = ButtonSoundType id.
std::vector<engine::ClipPtr> buttonClips();
// Music::musicClips: None stays empty, MainMusic is the given loop.
std::vector<engine::ClipPtr> musicClips(std::string_view mainMusic);

}  // namespace SoundBank
