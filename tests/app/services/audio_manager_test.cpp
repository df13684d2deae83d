/*
 * Drives the home scene's audio manager through its sound and music switches and checks four
 * things after a change: the stored setting, the announced event, the music loop and whether
 * effects play. The stored integers are inverted, 1 for off and 0 for on, so a missing key can
 * read as on. The fixture listens to both status events from before a scene is loaded, which lets
 * the tests see announcements made while the manager starts. The last test covers the single
 * instance and how it is replaced across scene loads.
 */
#include "services/audio_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "audio_fixture.h"
#include "engine/storage/prefs.h"
#include "services/background_music.h"
#include "services/sound.h"
#include "services/sound_bank.h"
#include "shell/secure_prefs.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioManagerTest : public AudioTest {
protected:
    AudioManagerTest() {
        // The events are static and outlive the test, while the handlers point at this fixture.
        // The connections are kept so that the destructor can take the handlers off again.
        sound_ = AudioManager::OnSoundStatusChangedEvent.add([this](bool on) { soundEvents.push_back(on); });
        music_ = AudioManager::OnMusicStatusChangedEvent.add([this](bool on) { musicEvents.push_back(on); });
    }
    ~AudioManagerTest() override {
        AudioManager::OnSoundStatusChangedEvent.remove(sound_);
        AudioManager::OnMusicStatusChangedEvent.remove(music_);
    }
    std::vector<bool> soundEvents, musicEvents;

private:
    engine::Connection sound_, music_;
};

TEST_F(AudioManagerTest, FirstRunHasBothSwitchesOnTheMusicPlayingAndNoEvent) {
    host.loadScene(0);
    AudioManager* manager = AudioManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isSoundEnabled);
    EXPECT_TRUE(manager->isMusicEnabled);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));
    EXPECT_THAT(soundEvents, IsEmpty());
    EXPECT_THAT(musicEvents, IsEmpty());
}

TEST_F(AudioManagerTest, StoredOffSwitchesAreAnnouncedAndKeepTheMusicSilent) {
    // 1 means off here. Both values are written before the scene loads because the manager reads
    // them as it starts.
    engine::Prefs::SetInt("isMusicEnabled", 1);
    engine::Prefs::SetInt("isSoundEnabled", 1);
    host.loadScene(0);
    AudioManager* manager = AudioManager::instance();
    EXPECT_FALSE(manager->isMusicEnabled);
    EXPECT_FALSE(manager->isSoundEnabled);
    EXPECT_THAT(musicEvents, ElementsAre(false));
    EXPECT_THAT(soundEvents, ElementsAre(false));
    EXPECT_THAT(musicPlaying(), IsEmpty());

    manager->PlayButtonClickSound();
    manager->PlayOneShotClip(SoundBank::clip("block_place"));
    EXPECT_EQ(audio().playCount("ui_click"), 0);
    EXPECT_EQ(audio().playCount("block_place"), 0);
}

TEST_F(AudioManagerTest, SwitchesAreStoredInvertedAndFollowedByTheMusic) {
    host.loadScene(0);
    AudioManager* manager = AudioManager::instance();

    manager->ToggleMusicStatus(false);
    // The default of -1 tells a key that was never written from a stored 0, which is the value for
    // on.
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 1);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    manager->ToggleMusicStatus(true);
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 0);
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));
    EXPECT_THAT(musicEvents, ElementsAre(false, true));
    EXPECT_FALSE(SecurePrefs::HasKey("music_enabled"));  // the games' switch is another one

    manager->ToggleSoundStatus(false);
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
    EXPECT_FALSE(Sound::IsEnabled());
    EXPECT_THAT(soundEvents, ElementsAre(false));
    // Clicks from earlier in the test would still be counted, so the record is emptied before the
    // silent click and the audible ones are checked.
    audio().clearEvents();
    manager->PlayButtonClickSound();
    EXPECT_EQ(audio().playCount("ui_click"), 0);
    manager->ToggleSoundStatus(true);
    manager->PlayButtonClickSound();
    manager->PlayOneShotClip(SoundBank::clip("block_place"));
    EXPECT_EQ(audio().playCount("ui_click"), 1);
    EXPECT_EQ(audio().playCount("block_place"), 1);

    // Read back after a restart.
    manager->ToggleMusicStatus(false);
    // Settings are reopened and the scene is built anew, so the off state can only come from
    // storage. The old manager went with its scene, hence the fresh instance() call.
    host.reopenSettings();
    host.loadScene(0);
    EXPECT_FALSE(AudioManager::instance()->isMusicEnabled);
    EXPECT_THAT(musicPlaying(), IsEmpty());
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndALaterSceneFindsTheNewOne) {
    host.loadScene(0);
    AudioManager* first = AudioManager::instance();
    engine::GameObject* extra = host.world().createObject("Extra");
    auto* second = extra->addComponent<AudioManager>();
    // The second component is marked destroyed inside addComponent, but its object stays in the
    // world until the next step.
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(AudioManager::instance(), first);
    host.step();
    EXPECT_EQ(host.find("Extra"), nullptr);

    // The silent scene has no manager, so the instance drops to null, and the next home scene's
    // manager can take its place without removing itself.
    host.loadScene(2);
    EXPECT_EQ(AudioManager::instance(), nullptr);
    host.loadScene(0);
    ASSERT_NE(AudioManager::instance(), nullptr);
    EXPECT_NE(AudioManager::instance(), first);
    EXPECT_EQ(AudioManager::instance()->gameObject(), host.find("AudioManager"));
}

}  // namespace
