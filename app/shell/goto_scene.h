#pragma once
// GotoScene: loads a scene when asked, or on a key shortcut while no dialog is showing.
#include "engine/core/game_object.h"
#include "engine/render/key.h"

class GotoScene : public engine::Component {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    engine::Key keyCode = engine::Key::Back;

    static void Methods(engine::MethodTable<GotoScene>& m) { m.add("LoadScene", &GotoScene::callLoadScene); }

    // The key went down this frame; for the back key, only a press no dialog used up.
    static bool KeyWentDown(engine::Key key);

    void Update() override;
    virtual void LoadScene();

private:
    void callLoadScene() { LoadScene(); }
};
