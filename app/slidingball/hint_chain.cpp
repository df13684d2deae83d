/*
 * Builds the hint as a row of inactive child cells and moves it between hidden, being revealed and
 * shown with two flags. Build adds the children in path order, and both the reveal routine and
 * HideHint walk that child list, so child order is reveal order. While the hint is unearned, a
 * press only opens the dialog. Its confirmation leads to the ad, and the ad's reward event marks
 * the hint earned and starts the routine.
 */
#include "slidingball/hint_chain.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"
#include "services/ad_helper.h"
#include "services/sound.h"
#include "shell/dialog_controller.h"
#include "slidingball/main_controller.h"
#include "slidingball/rewarded_dialog.h"
#include "slidingball/tile_hint.h"

namespace RilvoBall {

void HintChain::RegisterTemplate(engine::World& world) {
    world.templates().add(kCellTemplate, [](engine::World&) {
        auto cell = engine::ui::node(nullptr, "TileHint").size(100, 100).image("slidingball/hint_cell")
                        .raycastTarget(false);
        cell.add<TileHint>()->image = cell.image();
        return cell.go();
    });
}

void HintChain::Build(const std::vector<Cell>& hintPath, float width) {
    const std::vector<std::vector<Cell>> offsets = HintChainOffsets(hintPath);
    if (offsets.empty()) engine::logWarning("HintChain: the hint path has fewer than two cells; no hint");
    // The count comes from offsets but the index also reads hintPath, so HintChainOffsets must not
    // return more entries than the path has cells.
    for (size_t i = 0; i < offsets.size(); ++i) {
        engine::GameObject* go = world().instantiate(cellTemplate, gameObject());
        if (!go) return;
        go->transform()->setLocalScale({1, 1, 1});
        auto* cell = go->getComponent<TileHint>();
        if (!cell) {
            engine::logWarning("HintChain: '" + cellTemplate + "' holds no TileHint");
            world().destroy(go);
            return;
        }
        cell->width = width;
        cell->position = hintPath[i];
        cell->paths = offsets[i];
        go->transform()->setLocalPosition(cell->localPosition());
        cell->UpdateUI();
    }
    // Ends the build with the cells inactive and both showing flags cleared.
    HideHint();
}

void HintChain::ShowHint() {
    const MainController* screen = MainController::instance.get();
    const Board* board = Board::instance.get();
    // Screen and board are both optional here: a missing one does not block the press.
    if (hintBeginShowing || (screen && screen->isComplete) || (board && board->IsComplete())) return;
    Sound::PlayButtonSound(ButtonSoundType::Default);
    if (hintShowing) {
        HideHint();
    } else if (usedHint) {
        startRoutine("ShowHintRoutine");
    } else if (DialogController* dialogs = DialogController::instance.get()) {
        dialogs->ShowDialog(DialogType::RewardedConfirm, DialogShow::REPLACE_CURRENT);
    }
}

void HintChain::HideHint() {
    // The routine stops first. Left running, it would go on activating cells and finally set
    // hintShowing on a hidden path.
    stopRoutine("ShowHintRoutine");
    hintBeginShowing = false;
    for (int i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->setActive(false);
    hintShowing = false;
}

engine::Routine HintChain::ShowHintRoutine() {
    // Stays up across the waits, so neither ShowHint nor a reward starts a second reveal. The last
    // cell is followed by a wait too: five cells keep it up for about 0.5 s.
    hintBeginShowing = true;
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->child(i)->setActive(true);
        co_await engine::WaitSeconds{kRevealStep};
    }
    hintBeginShowing = false;
    hintShowing = true;
}

void HintChain::ShowHintRewardedAd() {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    // With no ad ready nothing changes: usedHint stays false and the next press opens the dialog
    // again.
    if (ads && ads->IsRewardedAdReady()) ads->ShowRewardedAd();
}

void HintChain::OnHintRewardEarned() {
    usedHint = true;
    if (!hintShowing && !hintBeginShowing) startRoutine("ShowHintRoutine");
}

void HintChain::OnEnable() {
    confirm_ = RewardedDialog::OnConfirmClick.addScoped([this] { ShowHintRewardedAd(); });
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get())
        earned_ = ads->OnRewardAdUserEarned.addScoped([this] { OnHintRewardEarned(); });
}

void HintChain::OnDisable() {
    // The callbacks capture this, so they are disconnected while the component is disabled.
    confirm_.reset();
    earned_.reset();
}

}  // namespace RilvoBall
