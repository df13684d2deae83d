#pragma once
// RilvoBall.PauseDialog: continue, menu, and the music and sound switches, shared by the level games. The two
// static callbacks tell whoever listens (the falling-bricks game resumes on OnContinueClick); menu loads the
// scene at backSceneIndex through the fader once the dialog has closed.
#include "engine/core/event.h"
#include "shell/dialog.h"

namespace engine {
class World;
}

namespace RilvoBall {

class PauseDialog : public Dialog {
public:
    // Template path of the sliding-tile game's pause dialog (menu goes to its level selection, scene 4).
    static constexpr const char* kTemplate = "Dialogs/RilvoPause";
    static constexpr int kDefaultBackScene = 4;

    // "ContinueClick" and "MenuClick", bound to the template's buttons.
    static void Methods(engine::MethodTable<PauseDialog>& m);
    // Registers kTemplate (back to scene 4).
    static void Register(engine::World& world);
    // A new pause dialog whose menu loads backScene: the builder of a scene's own pause template, e.g.
    //   world.templates().add("Drobix/Pause", [](engine::World& w) { return PauseDialog::Build(w, 6); });
    static engine::GameObject* Build(engine::World& world, int backScene);

    int backSceneIndex = kDefaultBackScene;
    static inline engine::Event<> OnContinueClick;
    static inline engine::Event<> OnMenuClick;

    // The click, OnContinueClick, then the close.
    void ContinueClick();
    // The click, OnMenuClick, then the close; the scene loads when the close completes. Both are ignored once
    // the dialog is closing, so a second tap cannot raise a second event or queue a second load.
    void MenuClick();
};

}  // namespace RilvoBall
