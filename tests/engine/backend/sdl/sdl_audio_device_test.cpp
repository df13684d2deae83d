/*
 * Runs the SDL_mixer device for real, mostly on SDL's dummy driver, and watches voices, music, the
 * audio thread and the log. The device opens on demand, counts silence through update and closes
 * after 3 seconds of it, then opens again for the next sound. Playback runs on the mixer's own
 * thread in real time while the silence count takes the seconds passed to update, so some checks
 * wait and others just hand over time.
 */
#include "engine/backend/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM square wave: the sign flips every 20 samples, so samples 0 to 19 are -3000 and
// 20 to 39 are 3000.
void writeTone(const fs::path& path, std::uint32_t rate, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v)); out.put(char(v >> 8)); };
    // 36 is what follows the size field before the samples: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header.
    out.write("RIFF", 4); u32(36 + samples * 2); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(std::uint16_t((i / 20) % 2 ? 3000 : -3000));
}

// Threads of this process whose name starts with the SDL audio thread's.
int audioThreads() {
    int n = 0;
    // Linux lists each thread of the process as a folder here, with its name in comm. A thread
    // that ends before its file is opened leaves the name empty and is not counted.
    for (const auto& t : fs::directory_iterator("/proc/self/task")) {
        std::ifstream comm(t.path() / "comm");
        std::string name;
        std::getline(comm, name);
        n += name.rfind("SDLAudio", 0) == 0;
    }
    return n;
}

// Waits (at most a few seconds of real time) for the mixer's thread to reach the state asked for.
template <class Done>
bool within(Done done) {
    // 500 waits of 10 ms, about 5 seconds at most; it stops early once the condition holds.
    for (int i = 0; i < 500 && !done(); ++i) SDL_Delay(10);
    return done();
}

class SdlAudio : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("quartet_sdl_audio_" + std::to_string(::getpid()));
    // The driver is chosen through the environment before a test creates its device; the dummy
    // driver needs no sound card.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(dir);
        writeTone(dir / "tone.wav", 22050, 22050 * 30);  // long enough never to end during a test
        writeTone(dir / "blip.wav", 22050, 22050 / 50);
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SdlAudio, PlaysStopsAndTracksVoicesOnTheDummyDriver) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioDevice device;
    ASSERT_TRUE(device.available());
    auto tone = engine::AudioClip::fromFile(dir / "tone.wav");
    ASSERT_TRUE(device.load(*tone));

    engine::VoiceId a = device.play(*tone, 0.5f, false);
    engine::VoiceId b = device.play(*tone, 1.f, true);
    ASSERT_NE(a, engine::kNoVoice);
    ASSERT_NE(b, engine::kNoVoice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device.isPlaying(a));
    device.setVolume(a, 0.1f);
    device.stop(a);
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_TRUE(device.isPlaying(b));
    device.stop(a);  // a stale voice is harmless

    device.playMusic(*tone, 0.3f);
    EXPECT_TRUE(device.isMusicPlaying());
    device.setMusicVolume(0.6f);
    device.stopMusic();
    EXPECT_FALSE(device.isMusicPlaying());
}

TEST_F(SdlAudio, ALoopingOggStreamsOnTheMusicChannelOneAtATime) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioDevice device;
    ASSERT_TRUE(device.available());
    const fs::path sounds = fs::path(QUARTET_SOURCE_ASSETS) / "sounds";
    auto home = engine::AudioClip::fromFile(sounds / "music_home.ogg");
    auto other = engine::AudioClip::fromFile(sounds / "music_six_sided.ogg");
    EXPECT_NEAR(home->length(), 34.3f, 0.1f);
    ASSERT_TRUE(device.load(*home));

    // A looping Ogg takes the one music stream but gets a voice of its own, so the caller stops it
    // and sets its volume like any other sound.
    engine::VoiceId a = device.play(*home, 0.5f, true);
    ASSERT_NE(a, engine::kNoVoice);
    EXPECT_TRUE(device.isPlaying(a));
    EXPECT_FALSE(device.isMusicPlaying()) << "a source's loop, not the music call";
    device.setVolume(a, 0.2f);
    // Another looping Ogg takes the channel over.
    engine::VoiceId b = device.play(*other, 0.5f, true);
    // There is one stream, so the newcomer ends the first voice instead of playing over it.
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_TRUE(device.isPlaying(b));
    device.stop(a);  // stale: leaves the new one playing
    EXPECT_TRUE(device.isPlaying(b));
    device.stop(b);
    EXPECT_FALSE(device.isPlaying(b));
}

TEST_F(SdlAudio, ASilenceOfAFewSecondsLetsTheSoundCardGoAndTheNextSoundTakesItBack) {
    engine::SdlAudioDevice device;
    auto blip = engine::AudioClip::fromFile(dir / "blip.wav");
    auto tone = engine::AudioClip::fromFile(dir / "tone.wav");
    EXPECT_EQ(device.secondsUntilDue(), INFINITY) << "nothing opened yet";
    engine::VoiceId a = device.play(*blip, 1, false);
    ASSERT_NE(a, engine::kNoVoice);
    // The end comes from the mixer's thread in real time; update is not called here.
    ASSERT_TRUE(within([&] { return !device.isPlaying(a); }));
    EXPECT_TRUE(within([] { return audioThreads() == 1; }));

    // Frames count the silence in real time, idle sleeps included; the wake-up falls due when it is long enough.
    device.update(2.5f);
    EXPECT_TRUE(device.isOpen());
    // 2.5 of the 3 seconds of silence are counted, 0.5 remain.
    EXPECT_NEAR(device.secondsUntilDue(), 0.5, 1e-6);
    device.update(0.5f);
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.secondsUntilDue(), INFINITY);
    EXPECT_FALSE(device.isPlaying(a));
    // Closing goes on after update returns, so the thread may live a little longer.
    EXPECT_TRUE(within([] { return audioThreads() == 0; })) << "the audio thread still runs";

    // Reopened by the next sound, with the clips loaded anew; old voices stay gone.
    engine::VoiceId b = device.play(*tone, 0.5f, false);
    ASSERT_NE(b, engine::kNoVoice);
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.isPlaying(b));
    // The new voice has an id of its own, so the old one does not come alive with it.
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_TRUE(within([] { return audioThreads() == 1; })) << "the thread names itself once it runs";
    // A sound playing keeps it open however long it lasts, and restarts the count.
    device.update(5);
    EXPECT_TRUE(device.isOpen());
    // The 5 seconds passed while a sound was playing, so none of them count as silence.
    EXPECT_NEAR(device.secondsUntilDue(), 3.0, 1e-6);
    device.stop(b);
    device.update(2);
    device.update(2);
    EXPECT_FALSE(device.isOpen());
    device.releaseForExit();  // waits for the close still under way
    // After the release for exit a new sound no longer reopens the device.
    EXPECT_EQ(device.play(*blip, 1, false), engine::kNoVoice);
}

TEST_F(SdlAudio, MusicKeepsTheDeviceOpenWithNoWakeUpOfItsOwn) {
    engine::SdlAudioDevice device;
    auto home = engine::AudioClip::fromFile(fs::path(QUARTET_SOURCE_ASSETS) / "sounds" / "music_home.ogg");
    device.playMusic(*home, 0.5f);
    ASSERT_TRUE(device.isMusicPlaying());
    EXPECT_EQ(device.secondsUntilDue(), INFINITY);
    device.update(60);
    EXPECT_TRUE(device.isOpen());
    EXPECT_TRUE(device.isMusicPlaying());
    device.stopMusic();
    // The count starts when the music stops: the 60 seconds before add nothing, and exactly 3 are
    // enough.
    device.update(3);
    EXPECT_FALSE(device.isOpen());
}

TEST_F(SdlAudio, InTheBackgroundEverySoundHoldsItsPlaceAndTheDeviceStaysOpen) {
    engine::SdlAudioDevice device;
    auto tone = engine::AudioClip::fromFile(dir / "tone.wav");
    auto home = engine::AudioClip::fromFile(fs::path(QUARTET_SOURCE_ASSETS) / "sounds" / "music_home.ogg");
    engine::VoiceId loop = device.play(*tone, 1, true);
    device.playMusic(*home, 0.5f);
    device.setPaused(true);
    // With -1 SDL_mixer returns the number of paused channels: here the looping tone.
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // Started while paused: it waits too.
    engine::VoiceId late = device.play(*tone, 1, false);
    // The late sound got a channel that was paused at once, so two are held.
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_EQ(device.secondsUntilDue(), INFINITY);
    device.stop(loop);
    device.stopMusic();
    device.stop(late);
    // Nothing is left to play and 10 seconds are well past the limit of 3, but the pause suspends
    // the count.
    device.update(10);
    EXPECT_TRUE(device.isOpen()) << "no close while the app is away";
    engine::VoiceId again = device.play(*tone, 1, true);
    device.setPaused(false);
    // Resuming also releases the sound that was started during the pause.
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(device.isPlaying(again));
    device.setPaused(false);  // a repeated resume changes nothing
    EXPECT_TRUE(device.isPlaying(again));
}

TEST_F(SdlAudio, ABadFileIsRefusedAndLoggedOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioDevice device;
    std::ofstream(dir / "bad.wav") << "not a sound";
    auto bad = engine::AudioClip::fromFile(dir / "bad.wav");
    engine::LogCapture log;
    EXPECT_EQ(device.play(*bad, 1, false), engine::kNoVoice);
    EXPECT_EQ(device.play(*bad, 1, false), engine::kNoVoice);
    EXPECT_FALSE(device.load(*bad));
    // Three attempts on the same file, one message: the refusal is remembered.
    EXPECT_EQ(log.count("bad"), 1);
}

TEST_F(SdlAudio, WithNoAudioDeviceItLogsOnceAndGoesQuiet) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    {
        engine::SdlAudioDevice device;
        auto tone = engine::AudioClip::fromFile(dir / "tone.wav");
        EXPECT_FALSE(device.available());
        EXPECT_EQ(device.play(*tone, 1, false), engine::kNoVoice);
        device.playMusic(*tone, 1);
        device.stopMusic();
        device.setMusicVolume(0.5f);
        EXPECT_FALSE(device.isMusicPlaying());
        EXPECT_FALSE(device.load(*tone));
    }
    EXPECT_EQ(log.count("sound is off"), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioShippedSounds, EveryShippedSoundLoadsAndHasALength) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The root is global, so it is put back at the end for the tests that follow.
    auto oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    engine::SdlAudioDevice device;
    ASSERT_TRUE(device.available());
    int sounds = 0;
    static constexpr std::string_view kSoundFiles[] = {".wav", ".ogg"};
    for (const auto& name : engine::assets::list("sounds")) {
        if (!engine::assets::resolve("sounds/" + name, kSoundFiles)) continue;  // the manifest
        auto clip = engine::AudioClip::named(name);
        ++sounds;
        EXPECT_TRUE(device.load(*clip)) << name;
        EXPECT_GT(clip->length(), 0.f) << name;
    }
    // An empty list would pass the loop unseen.
    EXPECT_GT(sounds, 0);
    engine::assets::setRoot(oldRoot);
}

}  // namespace
