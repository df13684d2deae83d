/*
 * Builds the win dialog as a template and fills the table from which the scene's DialogController
 * takes its dialogs by type. The table holds template names only, so Register must have run before
 * a dialog is opened. buildWin gives the title, stars and buttons to the WinDialog on the root,
 * and the round buttons call back into that component.
 */
#include "slidingball/game_dialogs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/ui_builder.h"
#include "shell/dialog_animation.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_overlay.h"
#include "shell/dialog_templates.h"
#include "slidingball/ball_look.h"
#include "slidingball/pause_dialog.h"
#include "slidingball/rewarded_dialog.h"
#include "slidingball/win_dialog.h"

namespace RilvoBall::GameDialogs {

namespace {

using engine::ui::Node;

constexpr float kPanelWidth = 600, kPanelHeight = 560;

// Three buttons take 3 * 128 + 2 * 42 = 468 of the panel's 600 units; with Replay hidden, the
// other two take 298.
constexpr float kWinButtonSize = 128, kWinButtonGap = 42;

// A round button of the win dialog's button row that calls handler once tapped.
Node winButton(WinDialog* dialog, Node row, std::string name, std::string_view sprite, std::string_view icon,
               void (WinDialog::*handler)()) {
    // No position is set here, because the layout group of the row places its buttons.
    auto b = look::iconButton(row, std::move(name), sprite, icon, kWinButtonSize);
    engine::Ref<WinDialog> self(dialog);
    dialog->listen(b.get<engine::Button>()->onClick, [self, handler] {
        if (WinDialog* d = self.get()) (d->*handler)();
    });
    return b;
}

engine::GameObject* buildWin(engine::World& world) {
    auto root = engine::ui::canvas(world, "Win", nullptr, 1001);
    root.get<engine::CanvasScaler>()->setScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    // Frame, ribbon, stars and buttons all hang under this one canvas group, so its alpha applies
    // to them together.
    auto panel = engine::ui::node(root, "Panel").size(kPanelWidth, kPanelHeight).canvasGroup(1);
    engine::ui::node(panel, "Frame").stretch().sliced("slidingball/panel");
    auto ribbon = engine::ui::node(panel, "Ribbon").anchor({0.5f, 1}).pos(0, 6).size(420, 110)
                      .sliced("slidingball/ribbon").raycastTarget(false);
    auto title = engine::ui::node(ribbon, "Title").stretch(30, 8, 30, 22).text("level 1", 50, look::ink)
                     .font(look::kBoldFont).bestFit(28, 50).noWrap().raycastTarget(false);
    engine::ui::node(panel, "Note").anchor({0.5f, 1}).pos(0, -130).size(500, 50)
        .text("Solved!", 36, look::muted).font(look::kBoldFont).raycastTarget(false);
    // The two rows have the same star size, gap and place, so a full star covers its empty one
    // exactly and hiding it uncovers the empty one. Anything that moves a star, like the lift of
    // the middle one below, has to be done to both rows.
    auto backs = look::starRow(panel, "StarsBack", "slidingball/star_empty", 120, 16);
    backs.anchor({0.5f, 1}).pos(0, -250);
    auto stars = look::starRow(panel, "Stars", "slidingball/star", 120, 16);
    stars.anchor({0.5f, 1}).pos(0, -250);
    // The middle star stands a little higher, as on a podium.
    for (Node row : {backs, stars}) row->find("Star2")->getComponent<engine::RectTransform>()->setAnchoredPosition({0, 18});

    root.add<engine::Animator>(DialogAnimation::controller());
    auto* d = root.add<WinDialog>();
    d->dialogType = DialogType::Win;
    d->hidingAnimation = DialogAnimation::kHideSeconds;
    d->title = title.go();
    d->levelName = title.text();
    // Only the full stars go to the dialog. The nodes count from 1 and the array from 0, so
    // stars[0] is "Star1".
    for (int i = 0; i < 3; ++i) d->stars[size_t(i)] = stars->find("Star" + std::to_string(i + 1));
    // A row that closes up when Replay hides after three stars, so Menu and Next stay centred.
    auto buttons = engine::ui::node(panel, "Buttons").anchor({0.5f, 0}).pos(0, 104).size(kPanelWidth, kWinButtonSize);
    auto* row = buttons.add<engine::HorizontalLayoutGroup>();
    row->setSpacing(kWinButtonGap);
    row->setChildAlignment(engine::TextAnchor::MiddleCenter);
    winButton(d, buttons, "Menu", "slidingball/button_grey", "slidingball/icon_menu", &WinDialog::OnMenuClick);
    d->replayButton =
        winButton(d, buttons, "Replay", "slidingball/button_blue", "slidingball/icon_replay", &WinDialog::OnReplayClick)
            .go();
    d->nextButton =
        winButton(d, buttons, "Next", "slidingball/button_green", "slidingball/icon_next", &WinDialog::OnNextClick).go();
    return root.go();
}

}  // namespace

void Register(engine::World& world) {
    // Each test looks for one name before registering, so sets another scene has already
    // registered aren't added twice.
    if (!world.templates().has("Ok")) DialogTemplates::Register(world);
    if (!world.templates().has(PauseDialog::kTemplate)) PauseDialog::Register(world);
    if (!world.templates().has(RewardedDialog::kTemplate)) RewardedDialog::Register(world);
    world.templates().add(kWinTemplate, buildWin);
}

void BuildController(engine::World& world) {
    auto* c = world.createObject("DialogController")->addComponent<DialogController>();
    // The index is the numeric value of the DialogType, and types without a template here keep an
    // empty name. Indexing isn't bounds-checked, so a type added to this table must have a value
    // below 16, or the table must grow.
    c->baseDialogs.assign(16, "");
    c->baseDialogs[size_t(DialogType::RilvoPause)] = PauseDialog::kTemplate;
    c->baseDialogs[size_t(DialogType::Win)] = kWinTemplate;
    c->baseDialogs[size_t(DialogType::RewardedConfirm)] = RewardedDialog::kTemplate;
    c->baseDialogs[size_t(DialogType::Ok)] = "Ok";
    c->baseDialogs[size_t(DialogType::YesNo)] = "YesNo";
    BuildDialogOverlay(world, look::dim);
}

}  // namespace RilvoBall::GameDialogs
