#include "engine/audio/audio_service.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace engine {
namespace {

// The frame system that updates a device: the real seconds since its last run, idle sleeps included.
std::function<void()> updater(World& world, std::function<AudioDevice&()> device) {
    return [&world, device = std::move(device), last = world.peekTime().realtime]() mutable {
        const double now = world.peekTime().realtime;
        device().update(float(std::max(0.0, now - last)));
        last = now;
    };
}

}  // namespace

AudioService::AudioService(World& world, AudioDevice& device)
    : world_(world), device_(device), previous_(world.service<AudioDevice>()) {
    world_.setService<AudioDevice>(&device_);
    systemId_ = world_.addSystem(Phase::PreUpdate, updater(world_, [this]() -> AudioDevice& { return device_; }));
    wakeId_ = world_.addWakeSource([this] { return device_.secondsUntilDue(); });
    pause_ = world_.pauseChanged.addScoped([this](bool paused) { device_.setPaused(paused); });
    if (world_.paused()) device_.setPaused(true);
}

AudioService::~AudioService() {
    pause_.reset();
    world_.removeWakeSource(wakeId_);
    world_.removeSystem(systemId_);
    // A recording device made before this one belongs to the world and is still alive: put it back.
    if (world_.service<AudioDevice>() == &device_) world_.setService<AudioDevice>(previous_);
}

AudioDevice& audioDevice(World& world) {
    if (AudioDevice* d = world.service<AudioDevice>()) return *d;
    // Owned by the world's system list, so it lives exactly as long as the world.
    auto device = std::make_shared<RecordingAudioDevice>();
    world.addSystem(Phase::PreUpdate, updater(world, [device]() -> AudioDevice& { return *device; }));
    // The world outlives its own event's handlers, and the handler keeps the device alive with it.
    world.pauseChanged.add([device](bool paused) { device->setPaused(paused); });
    if (world.paused()) device->setPaused(true);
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
