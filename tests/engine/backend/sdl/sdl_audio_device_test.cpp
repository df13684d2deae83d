#include "engine/backend/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace {

namespace fs = std::filesystem;

void writeTone(const fs::path& path, std::uint32_t rate, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v)); out.put(char(v >> 8)); };
    out.write("RIFF", 4); u32(36 + samples * 2); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(std::uint16_t((i / 20) % 2 ? 3000 : -3000));
}

class SdlAudio : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("quartet_sdl_audio_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        writeTone(dir / "tone.wav", 22050, 22050 * 30);  // long enough never to end during a test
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

    engine::VoiceId a = device.play(*home, 0.5f, true);
    ASSERT_NE(a, engine::kNoVoice);
    EXPECT_TRUE(device.isPlaying(a));
    EXPECT_FALSE(device.isMusicPlaying()) << "a source's loop, not the music call";
    device.setVolume(a, 0.2f);
    // Another looping Ogg takes the channel over.
    engine::VoiceId b = device.play(*other, 0.5f, true);
    EXPECT_FALSE(device.isPlaying(a));
    EXPECT_TRUE(device.isPlaying(b));
    device.stop(a);  // stale: leaves the new one playing
    EXPECT_TRUE(device.isPlaying(b));
    device.stop(b);
    EXPECT_FALSE(device.isPlaying(b));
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
    EXPECT_GT(sounds, 0);
    engine::assets::setRoot(oldRoot);
}

}  // namespace
