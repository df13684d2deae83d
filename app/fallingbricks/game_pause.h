#pragma once
// GamePause: the game screen's pause. The pause button (and the back key while playing with no dialog up)
// pauses the game and opens the pause dialog; the dialog's continue resumes it, and so does a close of the
// dialog by any other way while the game is still paused, so a game never stays paused behind no dialog. After
// the end the back key goes home like the menu button.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"

namespace Drobix {

class MainController;

class GamePause : public engine::Component {
public:
    static constexpr const char* kDialogTemplate = "Drobix/Pause";

    engine::Ref<MainController> controller;

    // Makes the object a pause button of the controller.
    static void Wire(engine::ui::Node button, MainController* mc);
    // The scene's dialog controller with the pause dialog in its slot.
    static void AddDialogs(engine::World& world);
    static void RegisterTemplates(engine::World& world);

    void Start() override;
    void Update() override;
    void Pause();
};

}  // namespace Drobix
