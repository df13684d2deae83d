// The four sound and music switches, tapped and dragged as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/camera.h"
#include "engine/ui/widget_builder.h"
#include "services/audio_manager.h"
#include "services/button_music_toggle.h"
#include "services/button_sound_toggle.h"
#include "services/music_button.h"
#include "services/sound.h"
#include "services/sound_button.h"
#include "shell/button_kit.h"
#include "shell/secure_prefs.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both scenes draw through this one canvas, which is bound to a main camera with a black
// background.
engine::ui::Node uiCanvas(engine::World& w) {
    return engine::ui::canvas(w, "Canvas", engine::ui::mainCamera(w, engine::Color::black()));
}

// The home scene's switches over AudioManager, and the level games' toggles over Sound and Music.
class SwitchesTest : public AudioTest {
protected:
    // Registering only stores the builders; nothing is built until a test calls loadScene. A test
    // can therefore write a preference first and see how a switch starts from it, as the music
    // switch test does.
    SwitchesTest() {
        host.registerScene(0, "Home", [](engine::World& w) {
            buildHomeAudio(w);
            auto canvas = uiCanvas(w);
            auto sound = engine::ui::button(canvas, "SoundButton", "", "shell/sound_on").pos(-200, 0).size(96, 96);
            // The builder hands over both sprites after adding the component, so the switch has a
            // picture for either state when it first draws itself.
            auto* sb = sound.add<SoundButton>();
            sb->onSprite = "shell/sound_on";
            sb->offSprite = "shell/sound_off";
            ButtonKit::slidingSwitch<MusicButton>(canvas, "MusicSwitch").pos(100, 0);
        });
        host.registerScene(1, "Game", [](engine::World& w) {
            buildSceneAudio(w, SoundBank::kSixSidedMusic);
            w.createObject("Controller")->addComponent<audio_test::StartsSceneMusic>();
            auto canvas = uiCanvas(w);
            auto s = engine::ui::button(canvas, "Sound", "", "shell/sound_on").pos(-100, 0).size(96, 96);
            auto* st = s.add<ButtonSoundToggle>();
            st->on = "shell/sound_on";
            st->off = "shell/sound_off";
            auto m = engine::ui::button(canvas, "Music", "", "shell/music_on").pos(100, 0).size(96, 96);
            auto* mt = m.add<ButtonMusicToggle>();
            mt->on = "shell/music_on";
            mt->off = "shell/music_off";
        });
    }
    // Clicks started in the frame of the last action.
    int clicks() { return audio().playCount("ui_click"); }
    // Gives an empty string when the object has no image or the image has no sprite, so a
    // comparison fails with a readable message. The path itself must name an existing object.
    std::string spriteOf(const char* path) {
        auto* image = host.find(path)->getComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->key : std::string();
    }
    // Local to the switch, so the sign alone tells the side: plus kSwitchTravel is on, minus
    // kSwitchTravel is off.
    float knobX() { return host.find("Canvas/MusicSwitch/Knob")->transform()->localPosition().x; }
};

TEST_F(SwitchesTest, SoundButtonClicksOnlyWhileSoundWasOn) {
    host.loadScene(0);
    host.advance(0.2f);
    EXPECT_EQ(spriteOf("Canvas/SoundButton"), "shell/sound_on");
    // Recorded sounds add up until they are cleared, so each count below starts from zero here.
    audio().clearEvents();

    ASSERT_TRUE(host.tap("Canvas/SoundButton"));
    EXPECT_EQ(clicks(), 1);  // heard: sound was still on
    // The stored number is the reverse of the field: 1 means off and 0 means on. Reading it as a
    // plain boolean would flip every saved choice. The fallback of -1 shows up a key that was
    // never written.
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
    EXPECT_FALSE(AudioManager::instance()->isSoundEnabled);
    EXPECT_EQ(spriteOf("Canvas/SoundButton"), "shell/sound_off");

    audio().clearEvents();
    ASSERT_TRUE(host.tap("Canvas/SoundButton"));
    // Sound was still off when this tap arrived, so turning it back on is silent, unlike the tap
    // before.
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 0);
    EXPECT_EQ(spriteOf("Canvas/SoundButton"), "shell/sound_on");

    // The stored switch shows after a restart.
    host.tap("Canvas/SoundButton");
    // The tap above, the third, left sound off. Reopening the settings and building the scene
    // again proves that the sprite comes from the store and not from a live object.
    host.reopenSettings();
    host.loadScene(0);
    host.advance(0.2f);
    EXPECT_EQ(spriteOf("Canvas/SoundButton"), "shell/sound_off");
}

TEST_F(SwitchesTest, MusicSwitchShowsTheStoredStateAndFlipsTheHomeMusic) {
    // In this key 1 means off, so the scene starts with its music switched off. It has to be
    // written before loadScene for the new switch to find it.
    engine::Prefs::SetInt("isMusicEnabled", 1);
    host.loadScene(0);
    EXPECT_FLOAT_EQ(knobX(), ButtonKit::kSwitchTravel);  // as built, until the stored state is read
    host.advance(0.2f);
    EXPECT_FLOAT_EQ(knobX(), -ButtonKit::kSwitchTravel);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    audio().clearEvents();

    // One tap turns 1 into 0, which is on, and the home music is playing at once, before any time
    // passes.
    ASSERT_TRUE(host.tap("Canvas/MusicSwitch"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 0);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));
    // The knob slides to its side rather than jumping, so its place is checked only after the
    // slide has had time to end.
    host.advance(0.6f);
    EXPECT_FLOAT_EQ(knobX(), ButtonKit::kSwitchTravel);

    // Dragged to the off side: off, stopped, and the games' switch untouched.
    engine::Vector2 knob = host.screenPointOf(host.find("Canvas/MusicSwitch/Knob"));
    // The drag starts on the knob's own screen point and ends 80 to the left, towards the minus
    // side, so it must switch off whatever the state was drawn as.
    host.drag(knob, knob - engine::Vector2{80, 0});
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 1);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    // The home switch writes isMusicEnabled and the level games use music_enabled; the missing key
    // shows that neither leaks into the other.
    EXPECT_FALSE(SecurePrefs::HasKey("music_enabled"));
}

// Unlike the home button, which is silent when sound comes back on, this toggle gives one click in
// both directions. The click that switches sound off is counted even though the source is muted by
// the end of the tap.
TEST_F(SwitchesTest, SoundToggleClicksExactlyOnceEitherWay) {
    host.loadScene(1);
    EXPECT_EQ(spriteOf("Canvas/Sound"), "shell/sound_on");
    audio().clearEvents();

    ASSERT_TRUE(host.tap("Canvas/Sound"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(Sound::IsEnabled());
    // The toggle shares isSoundEnabled with the home scene and keeps its reversed meaning, so
    // IsEnabled is false while the store holds 1.
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
    EXPECT_TRUE(Sound::instance->audioSource->mute());
    EXPECT_EQ(spriteOf("Canvas/Sound"), "shell/sound_off");

    audio().clearEvents();
    ASSERT_TRUE(host.tap("Canvas/Sound"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(Sound::IsEnabled());
    EXPECT_FALSE(Sound::instance->audioSource->mute());
    EXPECT_EQ(spriteOf("Canvas/Sound"), "shell/sound_on");

    // Read once when it starts: a stored off shows as off in the next scene.
    host.tap("Canvas/Sound");
    // Loading the scene again builds a new toggle, and its sprite is right without advancing any
    // time.
    host.loadScene(1);
    EXPECT_EQ(spriteOf("Canvas/Sound"), "shell/sound_off");
}

TEST_F(SwitchesTest, MusicToggleFlipsTheGamesMusicOnly) {
    host.loadScene(1);
    // The scene's music needs a moment to come in; the list is checked after 0.7 seconds for that
    // reason.
    host.advance(0.7f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_six_sided"));
    audio().clearEvents();

    ASSERT_TRUE(host.tap("Canvas/Music"));
    EXPECT_EQ(clicks(), 2);  // the base click and the toggle's own, at the same moment
    // The fallback is the opposite of the expected value, so a key that was never written fails
    // the check too. This key is not reversed: false means off.
    EXPECT_FALSE(SecurePrefs::GetBool("music_enabled", true));
    EXPECT_FALSE(engine::Prefs::HasKey("isMusicEnabled"));
    EXPECT_THAT(musicPlaying(), IsEmpty());
    EXPECT_EQ(spriteOf("Canvas/Music"), "shell/music_off");

    ASSERT_TRUE(host.tap("Canvas/Music"));
    // Music switched back on is not counted as playing after 0.3 seconds but is after 0.6, so both
    // checks are needed to pin down the fade.
    host.advance(0.3f);
    EXPECT_THAT(musicPlaying(), IsEmpty());  // fading in
    host.advance(0.3f);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_six_sided"));
    EXPECT_TRUE(SecurePrefs::GetBool("music_enabled", false));
}

}  // namespace
