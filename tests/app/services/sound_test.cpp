/*
 * Tests the games' sound effects against the recording device: the stored switch, the clip behind
 * each id, sounds already playing and what happens when a clip or the whole component is missing.
 * One-shot effects and loops use separate sources, so volume and stopping can differ between them
 * while the switch mutes both. The setting is inverted, 1 for off, and is the same one the home
 * scene's manager changes. A separate test at the end checks that the named clips exist as asset
 * files.
 */
#include "services/sound.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "audio_fixture.h"
#include "engine/storage/prefs.h"
#include "services/audio_manager.h"
#include "services/sound_bank.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundTest : public AudioTest {
protected:
    Sound& game() {
        host.loadScene(1);
        EXPECT_NE(Sound::instance.get(), nullptr);
        // Whatever the scene recorded while it was built is dropped, so counts in the tests begin
        // at zero.
        audio().clearEvents();
        return *Sound::instance;
    }
};

TEST_F(SoundTest, TheSwitchIsStoredInvertedAndReadBack) {
    Sound& sound = game();
    EXPECT_FALSE(engine::Prefs::HasKey("isSoundEnabled"));
    EXPECT_TRUE(Sound::IsEnabled());

    Sound::SetEnabled(false);
    // The -1 default would show that nothing was stored; 1 is the inverted value for off.
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
    EXPECT_TRUE(Sound::IsMuted());
    EXPECT_TRUE(sound.audioSource->mute());
    EXPECT_TRUE(sound.loopAudioSource->mute());

    Sound::SetEnabled(true);
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 0);
    EXPECT_FALSE(sound.audioSource->mute());
    EXPECT_FALSE(sound.loopAudioSource->mute());

    // The stored switch survives a restart, and a scene built over it starts muted.
    Sound::SetEnabled(false);
    // Reopening the settings and loading the scene again leaves storage as the one place the off
    // state can come from.
    host.reopenSettings();
    host.loadScene(1);
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_TRUE(Sound::instance->audioSource->mute());
}

TEST_F(SoundTest, EveryEffectIdPlaysItsOwnClip) {
    Sound& sound = game();
    const auto& names = SoundBank::effectClipNames();
    for (int id = 0; id < kSoundTypeCount; ++id) {
        audio().clearEvents();
        sound.Play(SoundType(id), 1.0f);
        // The id is used directly as the index into the names, so the order of the sound types and
        // the bank's list must stay in step. Clearing on each pass makes the count belong to this
        // id alone.
        EXPECT_EQ(audio().playCount(std::string(names[size_t(id)])), 1) << "id " << id;
    }
    audio().clearEvents();
    sound.PlayButton(ButtonSoundType::Default);
    EXPECT_EQ(audio().playCount("ui_click"), 1);
}

TEST_F(SoundTest, OffSilencesEveryPlayAndOnBringsThemBack) {
    Sound& sound = game();
    Sound::SetEnabled(false);
    sound.Play(SoundType::Win, 1.0f);
    sound.PlayButton(ButtonSoundType::Default);
    sound.PlayLooping(SoundType::Slide, 1.0f);
    sound.Play(SoundBank::clip("gift"));
    Sound::PlayEffect(SoundType::Gift);
    // No events at all means that the plays were never started, which is stricter than being
    // started at volume 0.
    EXPECT_THAT(audio().events(), IsEmpty());

    Sound::SetEnabled(true);
    sound.Play(SoundType::Win, 1.0f);
    sound.PlayLooping(SoundType::Slide, 1.0f);
    // Only the two new sounds are heard: plays made while the switch was off are dropped and not
    // caught up later.
    EXPECT_THAT(audio().playing(), ElementsAre("win", "slide"));
}

TEST_F(SoundTest, MuteAndVolumeReachSoundsInFlight) {
    Sound& sound = game();
    sound.Play(SoundType::Complete, 1.0f);  // a jingle of more than a second
    sound.PlayLooping(SoundType::Gift, 1.0f);
    host.step(3);
    // The voice is taken by index just below, so the test must stop here if the jingle didn't
    // start.
    ASSERT_EQ(started("complete").size(), 1u);
    engine::VoiceId jingle = started("complete")[0];
    engine::VoiceId sparkle = started("gift")[0];

    Sound::SetEnabled(false);
    // Muting brings a running voice to 0 without ending it, which is why switching on again can
    // bring the same voice back to 1.
    EXPECT_EQ(audio().volumeOf(jingle), 0.f);
    EXPECT_EQ(audio().volumeOf(sparkle), 0.f);
    Sound::SetEnabled(true);
    EXPECT_EQ(audio().volumeOf(jingle), 1.f);

    // A play at another volume sets the source's volume, and with it the jingle's.
    sound.Play(SoundType::Move, 0.5f);
    EXPECT_FLOAT_EQ(audio().volumeOf(jingle), 0.5f);
    // The loop runs on its own source, so the 0.5 set on the effect source doesn't touch it.
    EXPECT_EQ(audio().volumeOf(sparkle), 1.f);

    // Stopping the loop source cuts what it plays, and only that.
    sound.StopLooping();
    // The device reports -1 for a voice that has been cut, as opposed to 0 for one that is only
    // muted.
    EXPECT_EQ(audio().volumeOf(sparkle), -1.f);
    EXPECT_GT(audio().volumeOf(jingle), 0.f);
}

TEST_F(SoundTest, MissingClipsAndIdsOutOfRangeAreLoggedNoOps) {
    Sound& sound = game();
    // Three clips cover ids 0 to 2, so BallEnd, logged as id 21, finds none.
    sound.otherClips.resize(3);  // a scene that filled too few
    sound.buttonClips.clear();
    sound.Play(SoundType::BallEnd, 1.0f);
    sound.Play(SoundType::BallEnd, 1.0f);
    // Values outside the enumeration, below and above, have to be caught before they are used as
    // an index.
    sound.Play(SoundType(-1), 1.0f);
    sound.PlayLooping(SoundType(99), 1.0f);
    sound.PlayButton(ButtonSoundType::Default);
    EXPECT_THAT(audio().events(), IsEmpty());
    EXPECT_EQ(host.logs().count("Sound: no effect clip for id 21"), 1);  // once, not per play
    EXPECT_EQ(host.logs().count("Sound: no button clip for id 0"), 1);
    // A short list disables only the ids beyond its end, not the component as a whole.
    sound.Play(SoundType::Move, 1.0f);  // the ids still in range play
    EXPECT_EQ(audio().playCount("move"), 1);
}

TEST_F(SoundTest, TheHomeSwitchSilencesTheGamesToo) {
    host.loadScene(0);
    // The home scene's manager and the games' Sound read the same stored key, so this one toggle
    // reaches both.
    AudioManager::instance()->ToggleSoundStatus(false);
    EXPECT_FALSE(Sound::IsEnabled());
    host.loadScene(1);
    audio().clearEvents();
    Sound::instance->Play(SoundType::Rotate, 1.0f);
    EXPECT_THAT(audio().events(), IsEmpty());
}

TEST_F(SoundTest, CallsInASceneWithoutSoundDoNothing) {
    // A scene with sound is loaded first, so the null below shows that the instance is cleared
    // when its scene goes, and not merely that it was never set.
    host.loadScene(1);
    host.loadScene(2);
    EXPECT_EQ(Sound::instance.get(), nullptr);
    audio().clearEvents();
    Sound::PlayEffect(SoundType::Win);
    Sound::PlayButtonSound();
    Sound::SetEnabled(false);  // still stored
    EXPECT_THAT(audio().events(), IsEmpty());
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
}

}  // namespace

namespace {

TEST(SoundBank, EveryClipTheScenesNameShips) {
    std::vector<std::string_view> names(SoundBank::effectClipNames().begin(), SoundBank::effectClipNames().end());
    names.insert(names.end(), {SoundBank::kButtonClick, SoundBank::kTap, SoundBank::kBlockPlace, SoundBank::kGameOver,
                               SoundBank::kHomeMusic, SoundBank::kFallingBricksMusic, SoundBank::kSixSidedMusic,
                               SoundBank::kSlidingTileMusic});
    std::set<std::string_view> distinct(names.begin(), names.end());
    // A set drops duplicates, so equal sizes prove that no two names in the bank are the same.
    EXPECT_EQ(distinct.size(), names.size());
    const auto dir = std::filesystem::path(QUARTET_SOURCE_ASSETS) / "sounds";
    for (std::string_view n : names) {
        // Effects ship as WAV, the music loops as Ogg Vorbis.
        auto file = dir / (std::string(n) + ".wav");
        // The WAV name is tried first and the Ogg name is the fallback. A clip with neither file
        // reaches fromFile under its .ogg name.
        if (!std::filesystem::exists(file)) file = dir / (std::string(n) + ".ogg");
        EXPECT_GT(engine::AudioClip::fromFile(file)->length(), 0.f) << n;
    }
}

}  // namespace
