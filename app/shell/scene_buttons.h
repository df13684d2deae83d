#pragma once
// The scene buttons: each plays the shared button sound (MyButton) before it acts.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/key.h"
#include "shell/dialog_show.h"
#include "shell/dialog_type.h"
#include "shell/my_button.h"

// Loads a scene; also clicked by a key shortcut while no dialog is showing.
class ButtonGotoScene : public MyButton {
public:
    int sceneIndex = 0;
    bool useScreenFader = true;
    bool useKeyCode = false;
    engine::Key keyCode = engine::Key::Back;

    void Update() override;
    void OnButtonClick() override;
};

class ButtonPlay : public MyButton {
public:
    int gotoIndex = 1;
    bool useScreenFader = true;
    void OnButtonClick() override;
};

// Reloads the active scene, after a yes/no question when showConfirmDialog is set.
class ButtonReplay : public MyButton {
public:
    bool showConfirmDialog = false;
    bool useScreenFader = true;
    void OnButtonClick() override;
    void OnReplayConfirmed() { Replay(); }
    void Replay();
};

class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::YesNo;
    DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;
    void OnButtonClick() override;
};

class ButtonRate : public MyButton {
public:
    void OnButtonClick() override;
};

// Opens the configured developer page.
class ButtonMoreGames : public MyButton {
public:
    void OnButtonClick() override;
};

// Only the button sound: the pause dialog is opened by a ButtonOpenDialog beside it.
class ButtonPause : public MyButton {};

// The clips a scene's buttons may play, by kind.
class ButtonSound : public engine::Component {
public:
    enum Kind { Def = 0, Gratz = 1 };
    std::vector<engine::ClipPtr> audioClips;
};
