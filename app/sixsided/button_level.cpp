/*
 * Takes the level number from the button's place in the hierarchy, styles the button by comparing
 * that number with the unlocked level, and on a click stores it in PuzzleState before the scene
 * load. PuzzleState::currentWorld must be set before Start, which reads the unlocked level for it.
 */
#include "sixsided/button_level.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/world_progress_prefs.h"

namespace HivoPuzzle {

void ButtonLevel::Start() {
    level = gameObject()->siblingIndex() + 1;
    if (levelText) levelText->setText(std::to_string(level));
    const int unlocked = WorldProgressPrefs::GetUnlockedLevel(PuzzleState::currentWorld);
    // With level 5 unlocked, buttons 1 to 4 show pass, 5 shows current and 6 onwards show locked.
    if (auto* image = getComponent<engine::Image>())
        image->setSprite(level < unlocked ? pass : level == unlocked ? current : locked);
    if (levelText) levelText->setColor(level == unlocked ? currentTextColor : unlockTextColor);
    auto* button = getComponent<engine::Button>();
    if (level > unlocked) {
        if (levelText) levelText->gameObject()->setActive(false);
        if (button) button->setInteractable(false);
    }
    if (button) listen(button->onClick, [this] { OnClick(); });
}

void ButtonLevel::OnClick() {
    PuzzleState::currentLevel = level;
    AppUtils::LoadScene(3, true);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}

}  // namespace HivoPuzzle
