/*
 * Tests the games' music: the stepped fade before a track starts, the calls that are ignored, the
 * on/off switch and the change of tracks between scenes. Play doesn't start a track at once; the
 * volume falls in steps of 0.2 and the track begins about half a second later, so the tests
 * advance the host past that point before they expect sound. Music::instance belongs to the loaded
 * scene and has to be fetched again after each load. The switch is kept in the secure settings,
 * apart from the home scene's own one.
 */
#include "services/music.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "audio_fixture.h"
#include "engine/storage/prefs.h"
#include "services/audio_manager.h"
#include "shell/secure_prefs.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MusicTest : public AudioTest {
protected:
    // Scene 1 with its track already playing.
    Music& playing() {
        host.loadScene(1);
        // The fade ends at about 0.5 s, so 0.7 s leaves the track playing at full volume with time
        // to spare.
        host.advance(0.7f);
        EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));
        return *Music::instance;
    }

    struct Sample {
        float time, volume;
        bool playing;
    };
    // The source frame by frame for a while, at 60 frames a second.
    std::vector<Sample> watch(Music& music, float seconds) {
        std::vector<Sample> out;
        float t = 0;
        // The first sample is taken before any step, at time 0, and shows what Play did at once. A
        // watch of 0.8 s then adds about 48 more.
        out.push_back({t, music.audioSource->volume(), music.audioSource->isPlaying()});
        while (t < seconds) {
            host.step();
            t += engine::TestHost::kStep;
            out.push_back({t, music.audioSource->volume(), music.audioSource->isPlaying()});
        }
        return out;
    }
    // When the volume first reached each new value.
    static std::vector<Sample> changes(const std::vector<Sample>& s) {
        // Starts from the first sample, so the input must not be empty; watch always gives at
        // least one. A later sample is kept only if it differs from the last kept one by more than
        // 0.0001, which hides rounding noise.
        std::vector<Sample> out{s[0]};
        for (const Sample& x : s)
            if (std::fabs(x.volume - out.back().volume) > 1e-4f) out.push_back(x);
        return out;
    }
};

TEST_F(MusicTest, FadeAndSwitchStepsDownEveryTenthOfASecondThenStartsTheTrack) {
    Music& music = playing();
    music.Stop();  // the fade runs on a stopped source too
    music.Play(MusicType::MainMusic);
    // Play takes the first step itself, so the list begins with 0.8 at time 0. It goes on with 0.6
    // at 0.1 s down to 0 at 0.4 s, and the sixth entry, at 0.5 s, is the track starting at volume
    // 1.
    auto steps = changes(watch(music, 0.8f));
    ASSERT_EQ(steps.size(), 6u);
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.f, 1.f};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i].volume, expected[i], 1e-4f) << "step " << i;
        // Steps fall on whole frames and the clock is a sum of floats, so a step may be up to one
        // and a half frames off.
        EXPECT_NEAR(steps[i].time, 0.1f * float(i), 1.5f * engine::TestHost::kStep) << "step " << i;
        EXPECT_EQ(steps[i].playing, i == 5) << "step " << i;
    }
    EXPECT_EQ(music.currentType, MusicType::MainMusic);
}

TEST_F(MusicTest, TheFirstTrackOfASceneStartsAfterTheFade) {
    host.loadScene(1);
    Music& music = *Music::instance;
    EXPECT_EQ(music.currentType, MusicType::None);
    // 0.35 s is still inside the fade. The next 0.25 s brings the total to 0.6 s, just past the
    // start of the track, and currentType changes only then.
    host.advance(0.35f);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    EXPECT_EQ(music.currentType, MusicType::None);
    host.advance(0.25f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));
    EXPECT_EQ(music.currentType, MusicType::MainMusic);
    EXPECT_EQ(music.audioSource->volume(), 1.f);
}

TEST_F(MusicTest, PlayGuards) {
    Music& music = playing();
    audio().clearEvents();
    music.Play(MusicType::MainMusic);  // already playing
    music.Play(MusicType::None);
    host.advance(0.7f);
    // An empty record together with a volume still at 1 shows that neither call began a fade.
    EXPECT_THAT(audio().events(), IsEmpty());
    EXPECT_EQ(music.audioSource->volume(), 1.f);

    music.Stop();
    EXPECT_THAT(musicPlaying(), IsEmpty());
    music.Play();
    host.advance(0.7f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));
}

TEST_F(MusicTest, TheSwitchIsASecureBooleanAndLeavesTheHomeSwitchAlone) {
    Music& music = playing();
    EXPECT_TRUE(Music::IsEnabled());
    // With false as the second argument the switch is stored but the playing track is left alone
    // until ApplySetting.
    Music::SetEnabled(false, false);
    EXPECT_FALSE(SecurePrefs::GetBool("music_enabled", true));
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));  // not applied
    music.ApplySetting();
    EXPECT_THAT(musicPlaying(), IsEmpty());
    EXPECT_FALSE(engine::Prefs::HasKey("isMusicEnabled"));

    // Off: a Play still fades, switches and remembers the track, silently.
    music.currentType = MusicType::None;
    // currentType was cleared above, so finding MainMusic in it afterwards proves that the silent
    // Play ran through its switch.
    music.Play(MusicType::MainMusic);
    host.advance(0.7f);
    EXPECT_EQ(music.currentType, MusicType::MainMusic);
    EXPECT_THAT(musicPlaying(), IsEmpty());

    // Switching on with apply goes through the fade again, so there is silence at 0.3 s and music
    // at 0.6 s.
    Music::SetEnabled(true, true);
    host.advance(0.3f);
    EXPECT_THAT(musicPlaying(), IsEmpty());  // still fading in
    host.advance(0.3f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));

    // A scene built while it is off stays silent.
    Music::SetEnabled(false, true);
    host.reopenSettings();
    host.loadScene(1);
    host.advance(1.f);
    EXPECT_THAT(musicPlaying(), IsEmpty());
}

TEST_F(MusicTest, OneTrackAtATimeAcrossSceneLoads) {
    host.loadScene(0);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));

    host.loadScene(1);  // the home music ends with its scene; the game's fades in
    EXPECT_THAT(musicPlaying(), IsEmpty());
    // Sixty steps are one second and cross the moment the track starts. Looking at every frame
    // catches a brief overlap that a check at the end would miss.
    for (int i = 0; i < 60; ++i) {
        host.step();
        EXPECT_LE(musicPlaying().size(), 1u);
    }
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));

    host.loadScene(0);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));
    host.loadScene(1);
    host.loadScene(1);  // a reload starts over, still one track
    host.advance(1.f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_falling_bricks"));

    host.loadScene(2);
    host.advance(1.f);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    EXPECT_EQ(Music::instance.get(), nullptr);
    Music::PlayMusic(MusicType::MainMusic);  // no Music here: nothing happens
    Music::SetEnabled(true, true);
    EXPECT_EQ(AudioManager::instance(), nullptr);
    host.advance(1.f);
    EXPECT_THAT(musicPlaying(), IsEmpty());
}

TEST_F(MusicTest, AMissingTrackIsALoggedNoOp) {
    host.loadScene(1);
    // One clip leaves only index 0, so type 1 has none. The list is cut while the fade is still
    // running, before the track is looked up.
    Music::instance->musicClips.resize(1);
    host.advance(1.f);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    EXPECT_TRUE(host.logs().contains("Music: no clip for music type 1"));
}

}  // namespace
