#pragma once
// A world's audio device. The SDL host installs its mixer with an AudioService; a world without one gets a
// RecordingAudioDevice on first use (silent, and tests read what was played from it). Either way the device
// is updated every frame with the real time since the last frame, idle sleeps included, so sounds end while
// the game is paused too; the device's own deadline is one of the world's wake sources, and the app's pause
// reaches it.
#include "engine/audio/audio_device.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {

// Makes device the world's audio device while it lives. Destroy it before the world and the device.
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
    AudioDevice* previous_;
    int systemId_;
    int wakeId_;
    ScopedConnection pause_;
};

// The world's device, a recording one made (and owned by the world) when it has none.
AudioDevice& audioDevice(World& world);
// The world's device when it is a recording one (made if the world has no device); null otherwise.
RecordingAudioDevice* recordedAudio(World& world);

// The music channel of the current world's device; no-ops without a world.
void playMusic(const ClipPtr& clip, float volume = 1);
void stopMusic();
void setMusicVolume(float volume);

}  // namespace engine
