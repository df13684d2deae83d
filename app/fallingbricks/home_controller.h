#pragma once
// The falling-bricks home and level selection. HomeController: play in the chosen mode, back to the app's
// home. GameMode: the classic or challenge choice and the classic start level, each stored at once.
// SelectLevelController: the worlds one at a time with their level buttons (LevelButton), stars and lock.
#include <array>

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/render/sprite.h"
#include "fallingbricks/game_mode.h"
#include "shell/base_controller.h"

namespace Drobix {

class HomeController : public BaseController {
public:
    static inline engine::Ref<HomeController> instance;

    HomeController() {
        sceneName = "DrobixHome";
        music = MusicType::MainMusic;
    }

    void OnPlayClick();
    // Back to the app's home; the back key does the same while no dialog is up.
    void OnBackClick();
    void Update() override;
    // The game's page on the social network.
    void OnFacebookClick();
    // Nothing to buy here: logged as an error.
    void OnRemoveAdsClick();

protected:
    void OnCreated() override;
};

class SelectLevelController : public BaseController {
public:
    // Set by a game that could not open its level: the level selection tells the player once.
    static inline bool levelMissing = false;
    static constexpr float kNoticeSeconds = 3;

    SelectLevelController() {
        sceneName = "DrobixLevels";
        music = MusicType::MainMusic;
    }

    engine::Ref<engine::Text> worldName;
    engine::Ref<engine::Text> collectTxt;
    engine::Ref<engine::Text> totalStarTxt;
    engine::Ref<engine::GameObject> lockedContent;
    int world = 1;
    engine::Ref<engine::GameObject> levelContent;
    engine::GameObject* (*levelButtonPrefab)(engine::GameObject* parent) = nullptr;
    engine::Ref<engine::GameObject> notice;

    void OnPrevWorld();
    void OnNextWorld();
    void OnPlayClick();
    // Back to the game's home; the back key does the same while no dialog is up.
    void OnBackClick();
    void Update() override;
    // The shop dialog, in place of any dialog up.
    void OnShopClick();
    void UpdateInfor();
    void UpdateTotalStar();

protected:
    void OnStart() override;
};

class LevelButton : public engine::Component {
public:
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Image> image;
    const engine::Sprite* lockSprite = nullptr;
    const engine::Sprite* currentSprite = nullptr;
    const engine::Sprite* passSprite = nullptr;
    int level = 0;
    int unlockedLevel = 0;
    int world = 0;
    std::array<engine::Ref<engine::GameObject>, 3> stars;

    bool IsLocked() const;
    void UpdateLevelState();
    // Starts the level unless it is above the world's unlocked level.
    void OnClick();
};

// The shop's template, "Drobix/Shop": what coins are for, the balance, and a close button.
inline constexpr const char* kShopTemplate = "Drobix/Shop";

// The falling-bricks home scene and the level selection scene (and the shop's template).
void RegisterHomeScene(engine::World& world);

}  // namespace Drobix
