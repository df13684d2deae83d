#pragma once
// Puts an audio device on a world: the AudioDevice service that AudioSource and the music calls use, and a
// per-frame device update in real time (so sounds end while the game is paused too). Destroy it before
// the world and the device.
#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

class AudioService {
public:
    AudioService(World& world, AudioDevice& device);
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    AudioDevice& device() { return device_; }

private:
    World& world_;
    AudioDevice& device_;
    int systemId_;
};

// The music channel of the current world's device; silent no-ops without one.
void playMusic(const ClipPtr& clip, float volume = 1);
void stopMusic();
void setMusicVolume(float volume);

}  // namespace engine
