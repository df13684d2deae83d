// The audio source component on a world with a recording device.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"

namespace {

using engine::AudioClip;
using engine::GameObject;
using Kind = engine::AudioEvent::Kind;

// Each test gets a fresh world whose own device is a recording one, so sounds can be checked
// through the component, its GameObject and the engine's free music functions without real output.
class AudioSourceComponent : public ::testing::Test {
protected:
    engine::TestHost host;
    engine::RecordingAudioDevice& device = *engine::recordedAudio(host.world());

    // Builds an object with a looping source of 3 seconds. The scope holds activation back until
    // the function returns; the component then enables with its play-on-awake flag already set,
    // and the caller gets a source that has begun to play if it asked for that.
    engine::AudioSource* makeSource(const char* name, bool playOnAwake, GameObject*& go) {
        engine::World::ActivationScope scope(host.world());  // as a template builds it: fields before enable
        go = host.world().createObject(name);
        auto* s = go->addComponent<engine::AudioSource>();
        s->setClip(AudioClip::silent("theme", 3));
        s->setLoop(true);
        s->setPlayOnAwake(playOnAwake);
        return s;
    }
};

TEST_F(AudioSourceComponent, PlayOnAwakePlaysWhenEnabledAndDeactivationStopsEverything) {
    GameObject* go = nullptr;
    auto* source = makeSource("Music", true, go);
    EXPECT_TRUE(source->isPlaying());
    source->playOneShot(AudioClip::silent("pop", 0.5f));
    go->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device.playing().empty());
    go->setActive(true);
    EXPECT_TRUE(source->isPlaying());
    // One play from the first enabling and one from the second: reactivation issues a new play.
    EXPECT_EQ(device.playCount("theme"), 2);
}

TEST_F(AudioSourceComponent, WithoutPlayOnAwakeItWaitsForPlay) {
    GameObject* go = nullptr;
    auto* source = makeSource("Sfx", false, go);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceComponent, DestroyingTheObjectStopsItsSounds) {
    GameObject* go = nullptr;
    makeSource("Music", true, go);
    engine::destroy(go);
    host.step(1);
    EXPECT_TRUE(device.playing().empty());
}

TEST_F(AudioSourceComponent, TheDeviceRunsOnRealTimeFromFrames) {
    GameObject* go = nullptr;
    auto* source = makeSource("Sfx", false, go);
    source->playOneShot(AudioClip::silent("pop", 0.5f));
    // Game time stands still while 40 frames bring about 0.67 real seconds, enough for the 0.5
    // second sound to end. The scale is global, so it is set back to 1.
    engine::Time::setTimeScale(0);
    host.step(40, 1.f / 60);
    engine::Time::setTimeScale(1);
    EXPECT_TRUE(device.playing().empty());
    EXPECT_GT(device.time(), 0.6);
}

TEST_F(AudioSourceComponent, MusicGoesThroughTheDevice) {
    engine::playMusic(AudioClip::silent("menu"), 0.4f);
    engine::setMusicVolume(0.1f);
    EXPECT_EQ(device.musicClip(), "menu");
    // The new volume replaces the 0.4 given at the start; it is not multiplied with it.
    EXPECT_EQ(device.musicVolume(), 0.1f);
    engine::stopMusic();
    EXPECT_FALSE(device.isMusicPlaying());
}

TEST_F(AudioSourceComponent, AHostsDeviceTakesOverWhileItsServiceLives) {
    GameObject* go = nullptr;
    auto* source = makeSource("Sfx", false, go);
    {
        engine::RecordingAudioDevice mixer;
        // The source was made before this service, so it has to pick its device when it plays. The
        // service is declared after the mixer and goes first at the end of the block.
        engine::AudioService service(host.world(), mixer);
        source->play();
        EXPECT_EQ(mixer.playCount("theme"), 1);
        host.step(3, 0.25f);
        EXPECT_DOUBLE_EQ(mixer.time(), 0.75);
    }
    // The host's device is gone: the source lets go of it without a call and plays on the world's own again.
    EXPECT_FALSE(source->isPlaying());
    // The voice belonged to a device that no longer exists, so stopping must not reach for it.
    source->stop();
    source->play();
    EXPECT_EQ(device.playCount("theme"), 1);
}

TEST_F(AudioSourceComponent, TheAppsPauseHoldsTheDeviceAndItsTimeStandsStill) {
    GameObject* go = nullptr;
    auto* source = makeSource("Sfx", false, go);
    source->playOneShot(AudioClip::silent("pop", 0.5f));
    host.world().setPaused(true);
    EXPECT_TRUE(device.paused());
    // A full second of frames, twice the length of the sound, yet it has not ended.
    host.step(60, 1.f / 60);
    EXPECT_EQ(device.playing(), (std::vector<std::string>{"pop"}));
    host.world().setPaused(false);
    EXPECT_FALSE(device.paused());
    host.step(40, 1.f / 60);
    EXPECT_TRUE(device.playing().empty());
}

// A device with a deadline of its own, as the mixer has while it counts a silence.
class DeviceWithADeadline : public engine::RecordingAudioDevice {
public:
    double due = 2.0;
    double secondsUntilDue() const override { return due; }
};

TEST_F(AudioSourceComponent, AHostsDeviceGetsTheSleptTimeWakesTheLoopAndHearsThePause) {
    // Outlives the service, so the end of the test can check what still reaches it.
    DeviceWithADeadline mixer;
    host.world().setPaused(true);
    {
        engine::AudioService service(host.world(), mixer);
        // The service hands over the pause state it finds when it is installed; there is no later
        // change to learn it from.
        EXPECT_TRUE(mixer.paused()) << "installed while the app is away";
        host.world().setPaused(false);
        EXPECT_FALSE(mixer.paused());
        host.step(2, 0.25f);
        EXPECT_NEAR(host.world().nextWakeSeconds(), 2.0, 1e-9);
        mixer.due = 0.5;
        // No frame has run since the change: the deadline is asked for on each call.
        EXPECT_NEAR(host.world().nextWakeSeconds(), 0.5, 1e-9);
        // The loop slept: the device's next update carries that time with the frame's own.
        host.world().advanceIdle(5);
        host.step(1, 0.25f);
        // Two frames of 0.25, 5 seconds asleep and one more frame of 0.25 make 5.75.
        EXPECT_NEAR(mixer.time(), 5.75, 1e-6);
    }
    mixer.due = 0.1;
    EXPECT_GT(host.world().nextWakeSeconds(), 0.1) << "the wake source left with the service";
    host.world().setPaused(true);
    EXPECT_FALSE(mixer.paused()) << "the pause handler left with the service";
    host.world().setPaused(false);
}

}  // namespace
