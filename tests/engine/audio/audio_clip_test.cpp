/*
 * Writes small sound files into a private asset root and checks the name, path and length that
 * AudioClip reports for them. The fixture swaps the global asset root for each test and puts the
 * old one back, so a named clip is looked up in the temporary sounds folder.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM WAV of the given number of samples, with an extra chunk before the samples.
void writeWav(const fs::path& path, std::uint32_t rate, std::uint32_t samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.put(char(v)); out.put(char(v >> 8)); };
    std::uint32_t data = samples * 2;
    // The RIFF size counts everything after itself: 48 bytes of headers and the padded LIST chunk
    // plus the samples, so 8048 for 4000 samples.
    out.write("RIFF", 4); u32(4 + 8 + 16 + 8 + 3 + 1 + 8 + data); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    // The size field says 3 but four bytes follow; a reader that skips just 3 lands on the padding
    // and misses the data chunk.
    out.write("LIST", 4); u32(3); out.write("abc", 3); out.put(0);  // odd size, padded
    out.write("data", 4); u32(data);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

class AudioClipTest : public ::testing::Test {
protected:
    fs::path root = fs::temp_directory_path() / ("quartet_audio_clip_" + std::to_string(::getpid()));
    // Read while the fixture is constructed, before SetUp replaces the root.
    fs::path oldRoot = engine::assets::root();
    void SetUp() override {
        fs::create_directories(root / "sounds");
        engine::assets::setRoot(root);
    }
    void TearDown() override {
        engine::assets::setRoot(oldRoot);
        fs::remove_all(root);
    }
};

TEST_F(AudioClipTest, NamedClipsComeFromTheSoundsFolderWithTheirLength) {
    writeWav(root / "sounds" / "click.wav", 8000, 4000);
    auto clip = engine::AudioClip::named("click");
    EXPECT_EQ(clip->name(), "click");
    EXPECT_EQ(clip->path(), root / "sounds" / "click.wav");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(AudioClipTest, AMissingSoundIsLoggedAndHasNoFile) {
    engine::LogCapture log;
    auto clip = engine::AudioClip::named("nothing");
    EXPECT_EQ(clip->name(), "nothing");
    EXPECT_TRUE(clip->path().empty());
    EXPECT_TRUE(log.contains("sounds/nothing"));
}

TEST_F(AudioClipTest, FilesThatAreNotWavHaveNoLength) {
    // The temporary stream closes at the end of its statement, so the file is complete before a
    // clip looks at it.
    std::ofstream(root / "sounds" / "theme.ogg") << "OggS not really";
    std::ofstream(root / "junk.wav") << "RIFF";
    EXPECT_EQ(engine::AudioClip::named("theme")->length(), 0);
    EXPECT_EQ(engine::AudioClip::fromFile(root / "junk.wav")->length(), 0);
    EXPECT_EQ(engine::AudioClip::fromFile(root / "junk.wav")->name(), "junk");
}

}  // namespace
