/*
 * Builds the settings panel in code and wires its buttons to one another. The gear and Close share
 * one button class that shows or hides the panel; the choices and Save share a RadioGroup, and
 * after each of their clicks refreshSave compares its selection with the stored value to set
 * Save's look. The nodes are created first and the references between them filled in as they
 * become available, and the panel is hidden at the end.
 */
#include "settings_demo.h"

#include <array>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "services/music_button.h"
#include "services/sound_button.h"
#include "shell/button_kit.h"
#include "shell/c_button.h"
#include "shell/my_button.h"
#include "shell/radio_group.h"
#include "shell/secure_prefs.h"

using namespace engine;

namespace {

namespace palette {
const Color ink = Color::hex("#fdfbf6");
const Color muted = Color::hex("#b7bdd6");
const Color dim = Color(0.05f, 0.06f, 0.1f, 0.6f);
}  // namespace palette

// Both the RadioGroup and refreshSave reach the stored choice through this key, by way of the
// group's preferenceKey.
constexpr const char* kChoiceKey = "demo_speed";

// Shows or hides the panel.
class PanelButton : public MyButton {
public:
    Ref<GameObject> panel;
    // True makes the button show the panel, false makes it hide it.
    bool open = true;

    void OnButtonClick() override {
        MyButton::OnButtonClick();
        GameObject* p = panel.get();
        if (!p) return;
        p->setActive(open);
        // Hiding needs no animation, so only opening goes on to the card.
        if (!open) return;
        if (GameObject* card = p->find("Card")) {
            // Set back to 0.9 on every opening, so the card grows to full size each time; without
            // this a second opening would start at 1 and show no movement.
            card->transform()->setLocalScale({0.9f, 0.9f, 1});
            scaleTo(card, TweenArgs().set("scale", Vector3{1, 1, 1}).set("time", 0.25f).set("easetype", "easeOutBack"));
        }
    }
};

// Save is offered while the choice differs from the stored one.
void refreshSave(RadioGroup* group, CButton* save) {
    if (!group || !save) return;
    // With nothing stored the comparison uses 0, so the first choice counts as saved. With 0
    // stored, picking index 2 gives "Save"; picking 0 again gives "Saved".
    bool changed = group->GetSelectedIndex() != SecurePrefs::GetInt(group->preferenceKey, 0);
    save->SetActiveSprite(changed);
    save->SetText(changed ? "Save" : "Saved");
}

class ChoiceButton : public MyButton {
public:
    Ref<RadioGroup> group;
    Ref<CButton> save;
    int index = 0;

    void OnButtonClick() override {
        MyButton::OnButtonClick();
        // The group takes the new selection before refreshSave reads it; the other way round, Save
        // would lag one click behind.
        if (RadioGroup* g = group.get()) g->OnItemClick(index);
        refreshSave(group.get(), save.get());
    }
};

class SaveButton : public MyButton {
public:
    Ref<RadioGroup> group;

    void OnButtonClick() override {
        MyButton::OnButtonClick();
        if (RadioGroup* g = group.get()) g->SaveChanged();
        // The CButton is looked up on this same object, so SaveButton has to sit on the node that
        // carries it. Refreshing after SaveChanged compares against the store as it is after
        // saving.
        refreshSave(group.get(), getComponent<CButton>());
    }
};

// Position and width are fixed across, so the labels form a column and y alone picks the row. The
// text takes no raycasts.
ui::Node label(GameObject* parent, const char* name, const char* text, float y) {
    return ui::node(parent, name).pos(-110, y).size(260, 60)
        .text(text, 34, palette::ink, TextAnchor::MiddleLeft).font("OpenSans-Bold").raycastTarget(false);
}

}  // namespace

void buildSettingsDemo(World& world) {
    auto canvas = ui::canvas(world, "SettingsCanvas", world.findObjectOfType<Camera>(), 10);
    canvas.get<CanvasScaler>()->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    auto content = ui::node(canvas, "Content").size(720, 1280);

    // A child of the content and not of the panel, so it stays available while the panel is
    // hidden.
    auto gear = ui::button(content, "Settings", "", "shell/settings").anchor({1, 1}).pos(-62, -62).size(80, 80);

    // The panel over a dimmed screen that takes every tap beneath it.
    auto panel = ui::node(content, "Panel").stretch(-400, -400, -400, -400);
    ui::node(panel, "Dim").stretch().fill(palette::dim);
    auto card = ui::node(panel, "Card").size(560, 600).sliced("demo/card");
    // Anchor and pivot are both at the top centre, so the title's upper edge sits 30 units below
    // the card's.
    ui::node(card, "Title").anchor({0.5f, 1}).pivot({0.5f, 1}).pos(0, -30).size(480, 60)
        .text("Settings", 44, palette::ink).font("OpenSans-Bold").raycastTarget(false);

    label(card, "SoundLabel", "Sound", 150);
    // This sprite is only the starting picture; SoundButton replaces it with the one for the
    // actual switch shortly after it is enabled.
    auto sound = ui::button(card, "Sound", "", "shell/sound_on").pos(178, 150).size(84, 84);
    auto* soundButton = sound.add<SoundButton>();
    soundButton->onSprite = "shell/sound_on";
    soundButton->offSprite = "shell/sound_off";

    label(card, "MusicLabel", "Music", 50);
    ButtonKit::slidingSwitch<MusicButton>(card, "Music").pos(160, 50);

    label(card, "SpeedLabel", "Speed", -40);
    auto choices = ui::node(card, "Speed").pos(0, -110).size(500, 64);
    auto* group = choices.add<RadioGroup>();
    group->preferenceKey = kChoiceKey;

    auto save = ui::button(card, "Save", "Saved", "shell/button_inactive", 34, palette::muted).pos(-125, -222).size(220, 84);
    save->find("Text")->getComponent<Text>()->setFont("OpenSans-Bold");
    auto* saveLook = save.add<CButton>();
    // The image and its two sprites are lists of one entry each, matched by position.
    saveLook->images = {save.image()};
    saveLook->activeSprites = {"shell/button_active"};
    saveLook->inactiveSprites = {"shell/button_inactive"};
    saveLook->activeTextColor = palette::ink;
    saveLook->inActiveTextColor = palette::muted;
    saveLook->button = save.get<Button>();
    saveLook->buttonText = save->find("Text");
    // Called once the fields above are filled, since it works on them. The inactive look goes with
    // the initial "Saved" caption.
    saveLook->SetActiveSprite(false);
    save.add<SaveButton>()->group = group;

    static constexpr std::array<const char*, 3> names = {"Slow", "Normal", "Fast"};
    // The centres fall at -165, 0 and 165; at a width of 150 that leaves gaps of 15 between the
    // items.
    for (int i = 0; i < 3; ++i) {
        auto item = ui::node(choices, names[size_t(i)]).pos(-165.f + 165.f * float(i), 0).size(150, 64)
                        .sliced("shell/radio_item");
        item.get<Button>();
        // Pushed in loop order, so a highlight's position in the list equals the index its
        // ChoiceButton passes to the group.
        group->highlights.push_back(ui::node(item, "Highlight").stretch().sliced("shell/radio_highlight")
                                        .raycastTarget(false).image());
        ui::node(item, "Text").stretch().text(names[size_t(i)], 28, palette::ink).font("OpenSans-Bold")
            .raycastTarget(false);
        auto* choice = item.add<ChoiceButton>();
        choice->group = group;
        choice->save = saveLook;
        choice->index = i;
    }

    auto close = ui::button(card, "Close", "Close", "demo/button", 34, palette::ink).pos(125, -222).size(220, 84);
    close->find("Text")->getComponent<Text>()->setFont("OpenSans-Bold");
    close.add<PanelButton>()->panel = panel.go();
    // Overrides the default of true; the gear below keeps that default and so opens the same
    // panel.
    close.get<PanelButton>()->open = false;
    gear.add<PanelButton>()->panel = panel.go();
    panel.active(false);
}
