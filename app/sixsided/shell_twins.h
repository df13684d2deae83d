#pragma once
// The six-sided game's twins of the shell's classes. Those that behave the same in every respect are the shell's
// classes under this namespace; the two that differ are small classes of their own. The scene-controller base
// is in sixsided/base_controller.h.
#include <vector>

#include "blockpuzzle/guide_controller.h"
#include "engine/ui/text.h"
#include "shell/config_controller.h"
#include "shell/ddol_camera_ui.h"
#include "shell/dialog.h"
#include "shell/dialog_overlay.h"
#include "shell/first_scene_controller.h"
#include "shell/ok_dialog.h"
#include "shell/quit_game_dialog.h"
#include "shell/tab_dialog.h"
#include "shell/yes_no_dialog.h"

namespace HivoPuzzle {

using FirstSceneController = ::FirstSceneController;
using ConfigController = ::ConfigController;
using DialogOverlay = ::DialogOverlay;
using YesNoDialog = ::YesNoDialog;
using QuitGameDialog = ::QuitGameDialog;
using OkDialog = ::OkDialog;
using TabDialog = ::TabDialog;
using GuideController = ::GuideController;

// Also draws with the main camera from its first frame, before any scene load.
class DDOLCameraUI : public ::DDOLCameraUI {
public:
    void Start() override { AttachMainCamera(); }
};

// The hint shop's labels; buying does nothing.
class ShopDialog : public Dialog {
public:
    static void Methods(engine::MethodTable<ShopDialog>& m) {
        Dialog::Methods(m);
        m.add("OnBuyProduct", &ShopDialog::OnBuyProduct);
    }

    std::vector<engine::Ref<engine::Text>> numHintTexts;
    std::vector<engine::Ref<engine::Text>> priceTexts;

    void OnBuyProduct(int index) { (void)index; }
};

}  // namespace HivoPuzzle
