#include "engine/audio/audio_service.h"

#include <memory>

namespace engine {

AudioService::AudioService(World& world, AudioDevice& device)
    : world_(world), device_(device), previous_(world.service<AudioDevice>()) {
    world_.setService<AudioDevice>(&device_);
    systemId_ = world_.addSystem(Phase::PreUpdate, [this] { device_.update(world_.peekTime().unscaledDeltaTime); });
}

AudioService::~AudioService() {
    world_.removeSystem(systemId_);
    // A recording device made before this one belongs to the world and is still alive: put it back.
    if (world_.service<AudioDevice>() == &device_) world_.setService<AudioDevice>(previous_);
}

AudioDevice& audioDevice(World& world) {
    if (AudioDevice* d = world.service<AudioDevice>()) return *d;
    // Owned by the world's system list, so it lives exactly as long as the world.
    auto device = std::make_shared<RecordingAudioDevice>();
    World* w = &world;
    world.addSystem(Phase::PreUpdate, [device, w] { device->update(w->peekTime().unscaledDeltaTime); });
    world.setService<AudioDevice>(device.get());
    return *device;
}

RecordingAudioDevice* recordedAudio(World& world) { return dynamic_cast<RecordingAudioDevice*>(&audioDevice(world)); }

namespace {
AudioDevice* currentDevice() {
    World* w = World::current();
    return w ? &audioDevice(*w) : nullptr;
}
}  // namespace

void playMusic(const ClipPtr& clip, float volume) {
    if (AudioDevice* d = currentDevice(); d && clip) d->playMusic(*clip, volume);
}

void stopMusic() {
    if (AudioDevice* d = currentDevice()) d->stopMusic();
}

void setMusicVolume(float volume) {
    if (AudioDevice* d = currentDevice()) d->setMusicVolume(volume);
}

}  // namespace engine
