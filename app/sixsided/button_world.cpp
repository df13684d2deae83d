#include "sixsided/button_world.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "services/sound.h"
#include "shell/app_utils.h"
#include "sixsided/puzzle_state.h"
#include "sixsided/world_catalog.h"
#include "sixsided/world_progress_prefs.h"

namespace HivoPuzzle {

void ButtonWorld::Start() {
    world = gameObject()->siblingIndex() + 1;
    // The catalogue's count, not a fixed "/10" or "/60": one world holds all 250 levels. A world finished
    // (unlocked one past its last level) reads count/count.
    const int count = WorldCatalog::LevelCount(world);
    const int done = std::clamp(WorldProgressPrefs::GetUnlockedLevel(world) - 1, 0, std::max(count, 0));
    if (progressText) progressText->setText(std::to_string(done) + "/" + std::to_string(count));
    if (auto* button = getComponent<engine::Button>()) listen(button->onClick, [this] { OnClick(); });
}

void ButtonWorld::OnClick() {
    PuzzleState::currentWorld = world;
    AppUtils::LoadScene(2, true);
    Sound::PlayButtonSound(ButtonSoundType::Default);
}

}  // namespace HivoPuzzle
