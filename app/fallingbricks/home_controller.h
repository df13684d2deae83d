#pragma once
// HomeController: the falling-bricks home screen's controller. Play starts the game in the chosen mode; the
// back button (and the back key) returns to the app's home.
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
    void OnBackClick();

protected:
    void OnCreated() override;
};

// The falling-bricks home scene.
void BuildHomeScene(engine::World& world);
void RegisterHomeScene(engine::World& world);

}  // namespace Drobix
