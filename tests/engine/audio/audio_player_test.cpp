/*
 * Drives an AudioPlayer against a device that records events instead of making sound, with time
 * moved by hand. The player turns its clip, volume, loop and mute settings into calls on voices;
 * the tests read those calls back from the event list and the current volume of each voice. The
 * last two tests cover a player with no device and the recording device itself.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_device.h"

namespace {

using engine::AudioClip;
using engine::AudioEvent;
using Kind = engine::AudioEvent::Kind;

class AudioPlayerTest : public ::testing::Test {
protected:
    engine::RecordingAudioDevice device;
    // Declared after the device it points to, so it is destroyed first.
    engine::AudioPlayer source{&device};
    engine::ClipPtr theme = AudioClip::silent("theme", 2);
    engine::ClipPtr pop = AudioClip::silent("pop", 0.5f);

    void SetUp() override { source.setClip(theme); }
    void advance(float seconds) {
        // The step 0.125 is exact in binary, so summed times can be compared for equality. The
        // count is cut to a whole number: pass multiples of the step, or the remainder is lost.
        for (int i = 0; i < int(seconds / 0.125f); ++i) device.update(0.125f);
    }
    std::vector<float> volumesOfPlaying(std::initializer_list<engine::VoiceId> voices) {
        std::vector<float> out;
        for (auto v : voices) out.push_back(device.volumeOf(v));
        return out;
    }
};

TEST_F(AudioPlayerTest, PlayRestartsTheClipAndEndsAfterItsLength) {
    source.setVolume(0.5f);
    source.play();
    advance(1);
    source.play();
    ASSERT_EQ(device.events().size(), 3u);
    EXPECT_EQ(device.events()[0].kind, Kind::Play);
    EXPECT_EQ(device.events()[0].clip, "theme");
    EXPECT_EQ(device.events()[0].volume, 0.5f);
    EXPECT_EQ(device.events()[1].kind, Kind::Stop);
    EXPECT_EQ(device.events()[2].kind, Kind::Play);
    EXPECT_EQ(device.events()[2].time, 1.0);
    // Just 1.5 of the 2 seconds have passed since the restart. Counted from the first play the
    // clip would be over by now.
    advance(1.5f);
    EXPECT_TRUE(source.isPlaying());
    advance(0.5f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioPlayerTest, ALoopingClipPlaysOn) {
    source.setLoop(true);
    source.play();
    advance(10);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(device.events()[0].loop);
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndDoNotCountAsPlaying) {
    source.playOneShot(pop, 0.5f);
    source.playOneShot(pop);
    EXPECT_EQ(device.playing(), (std::vector<std::string>{"pop", "pop"}));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device.events()[0].volume, 0.5f);
    EXPECT_EQ(device.events()[1].volume, 1.f);
}

TEST_F(AudioPlayerTest, AVolumeChangeReachesEverySoundInFlight) {
    source.setVolume(0.8f);
    source.play();
    source.playOneShot(pop, 0.5f);
    source.playOneShot(pop);
    // Each play call so far recorded one event, so the indexes follow the order of the calls.
    auto voices = {device.events()[0].voice, device.events()[1].voice, device.events()[2].voice};
    source.setVolume(0.5f);
    // The new source volume times each sound's own scale: 0.5 x 1, 0.5 x 0.5 and 0.5 x 1. The old
    // 0.8 leaves no trace.
    EXPECT_EQ(volumesOfPlaying(voices), (std::vector<float>{0.5f, 0.25f, 0.5f}));
}

TEST_F(AudioPlayerTest, MuteSilencesEverythingAndUnmuteRestores) {
    source.setVolume(0.6f);
    source.play();
    source.playOneShot(pop, 0.5f);
    auto voices = {device.events()[0].voice, device.events()[1].voice};
    source.setMute(true);
    EXPECT_EQ(volumesOfPlaying(voices), (std::vector<float>{0, 0}));
    source.playOneShot(pop);
    // A one-shot started under mute is still played, at volume 0.
    EXPECT_EQ(device.events().back().volume, 0);
    source.setMute(false);
    EXPECT_EQ(volumesOfPlaying(voices), (std::vector<float>{0.6f, 0.3f}));
}

TEST_F(AudioPlayerTest, StopCutsTheClipAndItsOneShots) {
    source.play();
    source.playOneShot(pop);
    source.playOneShot(pop);
    source.stop();
    EXPECT_TRUE(device.playing().empty());
    EXPECT_FALSE(source.isPlaying());
    int stops = 0;
    for (const auto& e : device.events()) stops += e.kind == Kind::Stop;
    EXPECT_EQ(stops, 3);
}

TEST_F(AudioPlayerTest, FinishedOneShotsAreForgotten) {
    source.playOneShot(pop);
    advance(1);
    // Clears the play event, so a stop sent to the finished voice would stand out.
    device.clearEvents();
    source.setVolume(0.2f);
    source.stop();
    EXPECT_TRUE(device.events().empty());  // nothing left to touch
}

TEST(AudioPlayerWithoutDevice, DoesNothing) {
    engine::AudioPlayer s;
    s.setClip(AudioClip::silent("x"));
    s.play();
    s.playOneShot(s.clip());
    s.setVolume(0.3f);
    EXPECT_FALSE(s.isPlaying());
}

TEST(RecordingAudioDevice, MusicAndLengthsPerName) {
    engine::RecordingAudioDevice d;
    // The length is registered by name, since the clip passed to play below is created without
    // one.
    d.setClipLength("long", 5);
    auto v = d.play(*AudioClip::silent("long"), 1, false);
    d.update(4);
    EXPECT_TRUE(d.isPlaying(v));
    d.update(1);
    EXPECT_FALSE(d.isPlaying(v));

    d.playMusic(*AudioClip::silent("menu"), 0.7f);
    d.setMusicVolume(0.2f);
    EXPECT_TRUE(d.isMusicPlaying());
    EXPECT_EQ(d.musicClip(), "menu");
    EXPECT_EQ(d.musicVolume(), 0.2f);
    d.stopMusic();
    EXPECT_FALSE(d.isMusicPlaying());
    EXPECT_EQ(d.playCount("menu"), 1);
    EXPECT_EQ(d.events().back().kind, Kind::StopMusic);
}

}  // namespace
