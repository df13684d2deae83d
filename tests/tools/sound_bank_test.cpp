// The shipped sound bank: every effect is what the generator makes today, byte for byte, every music loop
// decodes to the length and level of a fresh render, and every clip is clean, well levelled and of the right
// format and length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/sfxgen/bank.h"
#include "tools/sfxgen/levels.h"
#include "tools/sfxgen/ogg.h"
#include "tools/sfxgen/synth.h"
#include "tools/sfxgen/wav.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSoundDir = fs::path(QUARTET_SOURCE_ASSETS) / "sounds";

std::vector<std::uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double dbfs(double x) { return 20.0 * std::log10(x); }

std::vector<std::string> bankFiles() {
    std::vector<std::string> names;
    for (const auto& e : sfxgen::soundBank()) names.emplace_back(e.file);
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string n = info.param.substr(0, info.param.size() - 4);
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
}

class ShippedSound : public testing::TestWithParam<std::string> {
protected:
    const sfxgen::SoundEntry& entry() const { return *sfxgen::findSound(GetParam()); }
    fs::path path() const { return kSoundDir / GetParam(); }
};

TEST_P(ShippedSound, IsWhatAFreshRenderMakes) {
    const auto shipped = readBytes(path());
    ASSERT_FALSE(shipped.empty()) << path() << " is missing; run the sounds target";
    if (!entry().isMusic()) {
        const auto fresh = sfxgen::renderFile(entry());
        ASSERT_EQ(fresh.size(), shipped.size()) << GetParam() << " changed length; run the sounds target";
        const auto diff = std::mismatch(fresh.begin(), fresh.end(), shipped.begin());
        EXPECT_TRUE(diff.first == fresh.end()) << GetParam() << " differs at byte " << (diff.first - fresh.begin());
        return;
    }
    // A lossy encoding: the decoded loop keeps every sample of the render, and its loudness within a fraction of
    // a decibel.
    std::string error;
    const auto decoded = sfxgen::decodeOggVorbis(shipped, &error);
    ASSERT_TRUE(decoded) << GetParam() << ": " << error;
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->sampleRate, sfxgen::kSampleRate);
    const auto fresh = sfxgen::renderSamples(entry());
    EXPECT_EQ(decoded->samples.size(), fresh.size()) << GetParam() << " changed length; run the sounds target";
    const sfxgen::Levels a = sfxgen::measure(fresh, sfxgen::kSampleRate),
                         b = sfxgen::measure(decoded->samples, sfxgen::kSampleRate);
    EXPECT_NEAR(dbfs(b.rms), dbfs(a.rms), 0.5) << GetParam();
    EXPECT_NEAR(dbfs(b.loudestRms), dbfs(a.loudestRms), 0.5) << GetParam();
    EXPECT_LE(b.peak, 1.0) << GetParam();
}

TEST_P(ShippedSound, IsCleanOfTheExpectedFormatLengthAndLevel) {
    const bool music = entry().isMusic();
    std::optional<sfxgen::WavData> wav;
    if (music) {
        // The synthesised samples, before encoding.
        wav = sfxgen::WavData{sfxgen::kSampleRate, 1, 16, sfxgen::renderSamples(entry())};
    } else {
        std::string error;
        wav = sfxgen::parseWav(readBytes(path()), &error);
        ASSERT_TRUE(wav) << GetParam() << ": " << error;
    }
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bitsPerSample, 16);
    // One rate for every file: the player opens the device at it and resamples nothing.
    EXPECT_EQ(wav->sampleRate, sfxgen::kSampleRate);

    const double seconds = static_cast<double>(wav->samples.size()) / wav->sampleRate;
    EXPECT_GE(seconds, entry().minSeconds);
    EXPECT_LE(seconds, entry().maxSeconds);

    // Nothing reaches full scale: the limiter's ceiling is the hard top, and no run of samples sits on it.
    const int ceiling = static_cast<int>(std::ceil(sfxgen::kLimiterCeiling * 32767.0));
    int run = 0, longestRun = 0;
    for (std::int16_t s : wav->samples) {
        run = std::abs(s) >= ceiling - 1 ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LT(longestRun, 2);

    const sfxgen::Levels l = sfxgen::measure(wav->samples, wav->sampleRate);
    EXPECT_LE(l.peak, sfxgen::kLimiterCeiling);
    // One loudness family: effects between -23 and -14 dBFS over their loudest 50 ms, music near -20.
    if (music) {
        EXPECT_NEAR(dbfs(l.loudestRms), -20.0, 1.0);
    } else {
        EXPECT_GE(dbfs(l.loudestRms), -23.0);
        EXPECT_LE(dbfs(l.loudestRms), -14.0);
    }

    // One-shots end in silence; loops join without a step larger than the music itself makes.
    ASSERT_GE(wav->samples.size(), 2u);
    if (!music) {
        EXPECT_LE(std::abs(wav->samples.back()), 64) << "the tail is cut, not faded";
        EXPECT_LE(std::abs(wav->samples.front()), 4000) << "the sound starts with a click";
    } else {
        std::vector<int> steps;
        for (std::size_t i = 1; i < wav->samples.size(); ++i)
            steps.push_back(std::abs(wav->samples[i] - wav->samples[i - 1]));
        const auto nth = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), nth, steps.end());
        const int p999 = *nth;
        EXPECT_LE(std::abs(wav->samples.front() - wav->samples.back()), p999) << "the loop point clicks";
    }
}

INSTANTIATE_TEST_SUITE_P(Bank, ShippedSound, testing::ValuesIn(bankFiles()), testName);

TEST(SoundBank, FolderHoldsExactlyTheBankAndTheManifestListsIt) {
    std::set<std::string> onDisk;
    for (const auto& f : fs::directory_iterator(kSoundDir))
        if (f.path().extension() == ".wav" || f.path().extension() == ".ogg") onDisk.insert(f.path().filename().string());
    const auto names = bankFiles();
    EXPECT_EQ(onDisk, std::set<std::string>(names.begin(), names.end()));
    EXPECT_EQ(names.size(), std::set<std::string>(names.begin(), names.end()).size()) << "a file name is used twice";

    const auto manifestBytes = readBytes(kSoundDir / "MANIFEST.md");
    const std::string manifest(manifestBytes.begin(), manifestBytes.end());
    for (const auto& n : names) EXPECT_NE(manifest.find("| " + n + " |"), std::string::npos) << n;

    std::uintmax_t total = 0;
    for (const auto& f : fs::directory_iterator(kSoundDir)) total += f.file_size();
    EXPECT_LT(total, 2u * 1024 * 1024);
}

TEST(SoundBank, CoversEveryEffectIdOfTheLevelGamesInOrder) {
    // Sound.otherClips is indexed by the effect id, so its clips must be wired in exactly this order.
    const char* ids[] = {"Move", "Rotate", "ClearRow", "FastMove", "BrickStop", "Hold", "CantHold", "EndGame",
                         "WarningTime", "Star1", "Star2", "Star3", "Select", "OnBoard", "OnBottom", "Replay",
                         "Complete", "Gift", "Slide", "Win", "GetStar", "BallEnd"};
    for (int id = 0; id < 22; ++id) {
        const std::string tag = "Sound.otherClips[" + std::to_string(id) + "] " + ids[id] + " ";
        int found = 0;
        for (const auto& e : sfxgen::soundBank()) found += std::string(e.playedBy).find(tag) != std::string::npos;
        EXPECT_EQ(found, 1) << tag;
    }
}

}  // namespace
