/*
 * Sets up one level button from its sibling position and the stored progress, then turns a click
 * into a scene change. Start does all the display work once, so progress that changes later does
 * not show on a button that has already started.
 */
#include "slidingball/level_button.h"

#include "services/sound.h"
#include "shell/app_utils.h"
#include "slidingball/ball_progress.h"
#include "slidingball/level_flow.h"

namespace RilvoBall {

namespace {
// Lets a button leave out any of its star objects.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->setActive(on);
}
}  // namespace

void LevelButton::Start() {
    // The index counts from 0 and the label from 1: the first sibling is level 0 and reads "1".
    levelIndex = gameObject()->siblingIndex();
    if (levelName) levelName->setText(std::to_string(levelIndex + 1));
    const LevelButtonState s = LevelButtonFor(levelIndex, BallProgress::GetCurrentUnlockedLevel(),
                                              BallProgress::GetNumStar(BallProgress::GetCurrentWorld(), levelIndex));
    if (background)
        background->setSprite(s.look == LevelLook::Passed ? passed : s.look == LevelLook::Current ? current : locked);
    if (button) button->setInteractable(s.interactable);
    show(stars, s.showStarGroup);
    if (levelName) levelName->gameObject()->setActive(s.showNumber);
    show(starsBack, s.showNumber);
    // Stars fill from the left: with starsShown at 2, star1 and star2 are on and star3 is off.
    show(star1, s.starsShown > 0);
    show(star2, s.starsShown > 1);
    show(star3, s.starsShown > 2);
    if (button) listen(button->onClick, [this] { OnClick(); });
}

void LevelButton::OnClick() {
    // Stored before the load is requested, so the choice is in place when the play scene starts.
    BallProgress::SetCurrentLevel(levelIndex);
    AppUtils::LoadScene(kPlayScene, true);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}

}  // namespace RilvoBall
