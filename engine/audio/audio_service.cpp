#include "engine/audio/audio_service.h"

namespace engine {

AudioService::AudioService(World& world, AudioDevice& device) : world_(world), device_(device) {
    world_.setService<AudioDevice>(&device_);
    systemId_ = world_.addSystem(Phase::PreUpdate, [this] { device_.update(world_.time().unscaledDeltaTime); });
}

AudioService::~AudioService() {
    world_.removeSystem(systemId_);
    if (world_.service<AudioDevice>() == &device_) world_.setService<AudioDevice>(nullptr);
}

namespace {
AudioDevice* currentDevice() {
    World* w = World::current();
    return w ? w->service<AudioDevice>() : nullptr;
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
