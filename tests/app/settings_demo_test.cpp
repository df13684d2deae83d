// The demonstration scene's settings panel, played as the program builds scene 0.
#include "settings_demo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/services/audio_fixture.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "shell/c_button.h"
#include "shell/home_scene_spine.h"
#include "shell/secure_prefs.h"
#include "ui_demo.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The real scene builders run here in the constructor, so each test begins with the home scene
// loaded, the music playing and the settings panel closed.
class SettingsDemoTest : public AudioTest {
protected:
    SettingsDemoTest() {
        host.registerScene(0, "Home", [](engine::World& w) {
            buildHomeSceneSpine(w);
            buildUiDemo(w);
            buildSettingsDemo(w);
        });
        host.loadScene(0);
        // Two frames let the new objects start before a test touches them.
        host.step(2);
    }
    // Ends in a slash so that an item's path can be appended, nested ones such as Speed/Fast
    // included.
    static constexpr const char* kCard = "SettingsCanvas/Content/Panel/Card/";
    bool tapCard(const std::string& item) { return host.tap(kCard + item); }
    int clicks() { return audio().playCount("ui_click"); }
};

TEST_F(SettingsDemoTest, ThePanelSwitchesSoundAndMusicAndSavesTheChoice) {
    EXPECT_THAT(musicPlaying(), ElementsAre("music_home"));
    EXPECT_FALSE(host.find("SettingsCanvas/Content/Panel")->activeSelf());
    audio().clearEvents();
    ASSERT_TRUE(host.tap("SettingsCanvas/Content/Settings"));
    EXPECT_EQ(clicks(), 1);
    // The panel is given 0.3 seconds to open before its items are tapped.
    host.advance(0.3f);
    ASSERT_TRUE(host.find("SettingsCanvas/Content/Panel")->activeInHierarchy());

    ASSERT_TRUE(tapCard("Music"));
    // Stored 1 means off, for music here and for sound below.
    EXPECT_EQ(engine::Prefs::GetInt("isMusicEnabled", -1), 1);
    EXPECT_THAT(musicPlaying(), IsEmpty());
    ASSERT_TRUE(tapCard("Sound"));
    EXPECT_EQ(engine::Prefs::GetInt("isSoundEnabled", -1), 1);
    // The count was not cleared since the panel opened: one click for Settings, one for Music, one
    // for Sound makes 3.
    EXPECT_EQ(clicks(), 3);  // the switch's and the sound button's, heard before it went off

    // The choice: Save lights up only while it differs from the stored one.
    auto* save = host.find(std::string(kCard) + "Save")->getComponent<CButton>();
    auto* saveText = host.find(std::string(kCard) + "Save/Text")->getComponent<engine::Text>();
    EXPECT_FALSE(save->IsActive());
    ASSERT_TRUE(tapCard("Speed/Fast"));
    EXPECT_TRUE(save->IsActive());
    EXPECT_EQ(saveText->text(), "Save");
    // Picking a speed changes only the panel; the store is written when Save is tapped, where Fast
    // becomes 2.
    EXPECT_FALSE(SecurePrefs::HasKey("demo_speed"));
    ASSERT_TRUE(tapCard("Save"));
    EXPECT_EQ(SecurePrefs::GetInt("demo_speed", -1), 2);
    EXPECT_FALSE(save->IsActive());
    EXPECT_EQ(saveText->text(), "Saved");
    tapCard("Save");  // greyed out: nothing
    // Sound has been off since the third click, so Fast and both taps on Save leave the count at
    // 3. The greyed button is proved by IsActive, not by this count.
    EXPECT_EQ(clicks(), 3);

    ASSERT_TRUE(tapCard("Close"));
    EXPECT_FALSE(host.find("SettingsCanvas/Content/Panel")->activeSelf());

    // With sound off the demo's Play button is silent too.
    ASSERT_TRUE(host.tap("DemoCanvas/Content/Play"));
    EXPECT_EQ(clicks(), 3);
}

TEST_F(SettingsDemoTest, TheDimmedScreenTakesTheTapsBeneathThePanel) {
    host.tap("SettingsCanvas/Content/Settings");
    host.advance(0.3f);
    auto* percent = host.find("DemoCanvas/Content/Progress/Percent")->getComponent<engine::Text>();
    // The tap goes to a screen point and not to the object by its path, so whatever lies on top
    // there receives it. The percent label keeping its text shows that Play was not reached.
    host.tap(host.screenPointOf(host.find("DemoCanvas/Content/Play")));
    EXPECT_EQ(percent->text(), "72%");
}

}  // namespace
