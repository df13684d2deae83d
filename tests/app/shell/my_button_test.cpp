// The button family, played in a level-game scene with its Sound.
#include "shell/my_button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/services/audio_fixture.h"
#include "engine/ui/camera.h"
#include "engine/ui/widget_builder.h"
#include "services/sound.h"
#include "shell/c_button.h"
#include "shell/radio_group.h"
#include "shell/secure_prefs.h"
#include "shell/t_button.h"

namespace {

using audio_test::AudioTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down, at the moment it acts, how many clicks had started.
class ActionButton : public MyButton {
public:
    // Points to a list owned by the test. It stays null on an object without a Button, where
    // OnButtonClick is not reached and the pointer is not used.
    std::vector<int>* clicksAtAction = nullptr;
    void OnButtonClick() override {
        MyButton::OnButtonClick();
        // Read after the base handler has run, so the click belonging to this very tap must
        // already be counted: the first tap writes 1, not 0.
        clicksAtAction->push_back(engine::recordedAudio(world())->playCount("ui_click"));
    }
};

// Scene 3 is registered once, but its content comes from the build function, which load() swaps
// before each load. One test can therefore load several layouts, and pointers into an earlier one
// must be looked up again.
class ButtonFamilyTest : public AudioTest {
protected:
    ButtonFamilyTest() {
        host.registerScene(3, "Buttons", [this](engine::World& w) {
            buildSceneAudio(w, SoundBank::kSlidingTileMusic);
            canvas = engine::ui::canvas(w, "Canvas", engine::ui::mainCamera(w, engine::Color::black()));
            build(canvas);
        });
    }
    void load(std::function<void(engine::ui::Node)> b) {
        // Stored before loading, because the scene builder registered in the constructor calls
        // whatever build holds at that moment.
        build = std::move(b);
        host.loadScene(3);
        // Drops what the loading itself played, so clicks() counts from 0 after each load, also
        // when a test loads more than once.
        audio().clearEvents();
    }
    int clicks() { return audio().playCount("ui_click"); }
    // The path must name an existing object, since the result of find is used directly. An object
    // without an Image, or an Image without a sprite, gives an empty string.
    std::string spriteOf(const char* path) {
        auto* image = host.find(path)->getComponent<engine::Image>();
        return image && image->sprite() ? image->sprite()->key : std::string();
    }

    engine::ui::Node canvas;
    std::function<void(engine::ui::Node)> build;
};

TEST_F(ButtonFamilyTest, EveryClickSoundsBeforeTheButtonActs) {
    std::vector<int> clicksAtAction;
    load([&](engine::ui::Node c) {
        engine::ui::button(c, "Go", "Go").pos(0, 200).size(200, 90).add<ActionButton>()->clicksAtAction = &clicksAtAction;
        // Has a filled area that can be tapped but no Button for MyButton to hook on to.
        engine::ui::node(c, "Plain").pos(0, -200).size(200, 90).fill(engine::Color::white()).add<ActionButton>();
    });
    ASSERT_TRUE(host.tap("Canvas/Go"));
    ASSERT_TRUE(host.tap("Canvas/Go"));
    EXPECT_THAT(clicksAtAction, ElementsAre(1, 2));

    // No Button on the object: nothing is hooked, nothing sounds, nothing breaks.
    ASSERT_TRUE(host.tap("Canvas/Plain"));
    EXPECT_EQ(clicks(), 2);

    // Sound off: the button still acts, silently.
    Sound::SetEnabled(false);
    ASSERT_TRUE(host.tap("Canvas/Go"));
    // The third entry repeats 2: the action ran once more while the number of clicks stood still.
    EXPECT_THAT(clicksAtAction, ElementsAre(1, 2, 2));
}

TEST_F(ButtonFamilyTest, TButtonFlipsWithAClickAndShowsItsSprite) {
    load([](engine::ui::Node c) {
        // The starting sprite is neither the on nor the off one, so a refresh, or the lack of one,
        // can be told from the sprite alone.
        auto* t = engine::ui::button(c, "Toggle", "", "demo/star").size(96, 96).add<TButton>();
        t->isOn = true;
        t->on = "shell/music_on";
        t->off = "shell/music_off";
    });
    host.step();
    EXPECT_EQ(spriteOf("Canvas/Toggle"), "demo/star");  // not refreshed when it starts
    auto* t = host.find("Canvas/Toggle")->getComponent<TButton>();

    ASSERT_TRUE(host.tap("Canvas/Toggle"));
    EXPECT_FALSE(t->IsOn());
    EXPECT_EQ(spriteOf("Canvas/Toggle"), "shell/music_off");
    EXPECT_EQ(clicks(), 1);
    host.tap("Canvas/Toggle");
    EXPECT_TRUE(t->IsOn());
    EXPECT_EQ(spriteOf("Canvas/Toggle"), "shell/music_on");

    // Writing the current value still refreshes the sprite.
    host.find("Canvas/Toggle")->getComponent<engine::Image>()->setSprite("demo/star");
    t->SetIsOn(true);
    EXPECT_EQ(spriteOf("Canvas/Toggle"), "shell/music_on");
}

TEST_F(ButtonFamilyTest, CButtonLooks) {
    const engine::Color activeInk = engine::Color::hex("#fdfbf6"), inactiveInk = engine::Color::hex("#b7bdd6");
    // A third ink, different from both button colours, so that a label left alone cannot be
    // mistaken for a recoloured one.
    const engine::Color labelInk = engine::Color::hex("#123456");
    struct Case {
        const char* name;
        engine::Color active, inactive;
        // What is expected: the label changes colour only when both colours are set. A single
        // clear one switches recolouring off in both directions.
        bool recolours;
    };
    const Case cases[] = {
        {"both colours", activeInk, inactiveInk, true},
        {"active colour left clear", engine::Color::clear(), inactiveInk, false},
        {"inactive colour left clear", activeInk, engine::Color::clear(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        load([&](engine::ui::Node c) {
            auto b = engine::ui::button(c, "Save", "Save", "shell/button_active").size(240, 90);
            b->find("Text")->getComponent<engine::Text>()->setColor(labelInk);
            auto icon = engine::ui::node(b, "Icon").pos(-80, 0).size(40, 40).image("shell/sound_on");
            auto* cb = b.add<CButton>();
            // The three lists go together by position: entry 0 is the background, entry 1 the
            // icon.
            cb->images = {b.image(), icon.image()};
            cb->activeSprites = {"shell/button_active", "shell/sound_on"};
            cb->inactiveSprites = {"shell/button_inactive", "shell/sound_off"};
            cb->activeTextColor = k.active;
            cb->inActiveTextColor = k.inactive;
            cb->button = b.get<engine::Button>();
            cb->buttonText = b->find("Text");
            // Supplies the click sound, so clicks() shows whether a tap got through to the button.
            b.add<MyButton>();
        });
        auto* cb = host.find("Canvas/Save")->getComponent<CButton>();
        auto* label = host.find("Canvas/Save/Text")->getComponent<engine::Text>();
        EXPECT_TRUE(cb->IsActive());

        cb->SetActiveSprite(false);
        EXPECT_FALSE(cb->IsActive());
        EXPECT_EQ(spriteOf("Canvas/Save"), "shell/button_inactive");
        EXPECT_EQ(spriteOf("Canvas/Save/Icon"), "shell/sound_off");
        EXPECT_EQ(label->color(), k.recolours ? inactiveInk : labelInk);
        host.tap("Canvas/Save");
        EXPECT_EQ(clicks(), 0);  // not interactable

        cb->SetActiveSprite(true);
        EXPECT_EQ(spriteOf("Canvas/Save"), "shell/button_active");
        EXPECT_EQ(spriteOf("Canvas/Save/Icon"), "shell/sound_on");
        EXPECT_EQ(label->color(), k.recolours ? activeInk : labelInk);
        host.tap("Canvas/Save");
        EXPECT_EQ(clicks(), 1);

        cb->SetText("Saved");
        EXPECT_EQ(label->text(), "Saved");
    }
}

TEST_F(ButtonFamilyTest, CButtonWithTooFewSpritesSkipsTheRestAndSaysSo) {
    load([](engine::ui::Node c) {
        auto b = engine::ui::node(c, "Wide").size(240, 90).image("shell/button_active");
        auto icon = engine::ui::node(b, "Icon").size(40, 40).image("shell/sound_on");
        auto* cb = b.add<CButton>();
        // Image 1 has no inactive sprite, so it keeps its old picture and is logged. Image 2 lacks
        // a sprite too, but as the image itself is null it is passed over in silence.
        cb->images = {b.image(), icon.image(), nullptr};
        cb->activeSprites = {"shell/button_active", "shell/sound_on"};
        cb->inactiveSprites = {"shell/button_inactive"};
    });
    auto* cb = host.find("Canvas/Wide")->getComponent<CButton>();
    cb->SetActiveSprite(false);  // no button and no label: only the sprites change
    EXPECT_EQ(spriteOf("Canvas/Wide"), "shell/button_inactive");
    EXPECT_EQ(spriteOf("Canvas/Wide/Icon"), "shell/sound_on");
    EXPECT_TRUE(host.logs().contains("CButton Wide: no inactive sprite for image 1"));
    EXPECT_FALSE(host.logs().contains("image 2"));  // a missing image has nothing to show
}

class RadioGroupTest : public ButtonFamilyTest {
protected:
    static constexpr const char* kKey = "choice_index";
    // Three choices, each a button that selects itself.
    void loadGroup() {
        load([](engine::ui::Node c) {
            auto row = engine::ui::node(c, "Group").size(600, 100);
            auto* group = row.add<RadioGroup>();
            // The key is set while the scene is being built, so it is in place when the group
            // reads its stored index.
            group->preferenceKey = kKey;
            for (int i = 0; i < 3; ++i) {
                auto item = engine::ui::button(row, "Item" + std::to_string(i), "").pos(-200.f + 200.f * float(i), 0).size(180, 90);
                // Highlights are added in the order of the items, so index i lights the highlight
                // inside Item i.
                group->highlights.push_back(engine::ui::node(item, "Highlight").stretch().image("shell/radio_highlight").image());
                // Captures the pointer and the index by value, because the click comes long after
                // this loop is over.
                item.get<engine::Button>()->onClick.add([group, i] { group->OnItemClick(i); });
            }
        });
        // Looked up again after each load, since a reload builds a new group. The local variable
        // of the same name in the builder does not set this field.
        group = host.find("Canvas/Group")->getComponent<RadioGroup>();
    }
    std::vector<bool> shown() {
        std::vector<bool> out;
        for (int i = 0; i < 3; ++i)
            out.push_back(host.find("Canvas/Group/Item" + std::to_string(i) + "/Highlight")->activeSelf());
        return out;
    }
    RadioGroup* group = nullptr;
};

TEST_F(RadioGroupTest, TheChoiceIsStoredOnlyBySaveChanged) {
    loadGroup();
    EXPECT_THAT(shown(), ElementsAre(true, false, false));  // fresh store: 0
    ASSERT_TRUE(host.tap("Canvas/Group/Item2"));
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    EXPECT_EQ(group->GetSelectedIndex(), 2);
    // Choosing only moves the highlight and the index in memory. The key must still be absent, not
    // merely hold an old value.
    EXPECT_FALSE(SecurePrefs::HasKey(kKey));

    group->SaveChanged();
    EXPECT_EQ(SecurePrefs::GetInt(kKey, -1), 2);
    // Chosen but not saved, so after the settings are reopened the group must come back with 2,
    // the last index that SaveChanged wrote.
    host.tap("Canvas/Group/Item1");
    host.reopenSettings();  // an unsaved choice is gone after a restart
    loadGroup();
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    EXPECT_EQ(group->GetSelectedIndex(), 2);
}

TEST_F(RadioGroupTest, AStoredIndexOutsideTheChoicesShowsNoneButIsReported) {
    // Written before the group is loaded, as that is when it reads the key. The 7 is kept as it
    // is, not clamped to 2 or put back to 0, and simply matches no highlight.
    SecurePrefs::SetInt(kKey, 7);
    loadGroup();
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    EXPECT_EQ(group->GetSelectedIndex(), 7);
}

}  // namespace
