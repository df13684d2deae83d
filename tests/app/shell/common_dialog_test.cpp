// The block puzzle's message window: its buttons go back one window through the touch gate, with the click
// first and the gate's touch effect after.
#include "shell/common_dialog.h"

#include <gtest/gtest.h>

#include "blockpuzzle/input_manager.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/game_controller.h"

namespace {

// Builds the window with the dialog on its root and returns that root, as a template has to.
engine::GameObject* messageWindow(engine::World&) {
    auto root = engine::ui::node(nullptr, "Message").stretch();
    auto* dialog = root.add<CommonDialog>();
    dialog->MessageText = engine::ui::node(root, "Text").size(500, 100).text("No Space to fit any block!", 36)
                              .get<engine::Text>();
    for (const char* name : {"Ok", "Close"}) {
        // The first letter tells the two names apart: Ok sits at -150 and Close at 150, each bound
        // to its own method by name.
        auto button = engine::ui::button(root, name, name).pos(0, name[0] == 'O' ? -150.f : 150.f).size(200, 80);
        std::string method = name[0] == 'O' ? "OnOkButtonPressed" : "OnCloseButtonPressed";
        // The reference can be tested for a destroyed dialog, which a raw pointer captured in the
        // click handler could not.
        engine::Ref<CommonDialog> target = dialog;
        button.get<engine::Button>()->onClick.add([target, method] {
            if (target) target->callMethod(method);
        });
    }
    return root.go();
}

// Each test starts with the message window open on the stack, the touch gate open and no recorded
// sounds.
class CommonDialogTest : public ::testing::Test {
protected:
    CommonDialogTest() {
        // The flag is static, so it is set here instead of relying on what an earlier test left
        // behind.
        InputManager::isTouchAvailable = true;
        host.world().templates().add("UIScreens/MainScreen", [](engine::World&) {
            return engine::ui::node(nullptr, "MainScreen").stretch().go();
        });
        // Both screens are registered before the scene loads, so the controller can find them by
        // name when it spawns a window.
        host.world().templates().add("UIScreens/Message", messageWindow);
        host.registerScene(0, "Home", [](engine::World& w) {
            buildHomeAudio(w);
            auto* gate = w.createObject("InputManager")->addComponent<InputManager>();
            gate->ClickSound = SoundBank::clip(SoundBank::kTap);
            gate->audioSource = gate->gameObject()->addComponent<engine::AudioSource>();
            auto canvas = engine::ui::canvas(w, "UICanvas");
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
        host.loadScene(0);
        GameController::instance->SpawnUIScreen("Message", true);
        host.step();
        // Drops the sounds of opening, leaving only what a button causes.
        engine::recordedAudio(host.world())->clearEvents();
    }
    size_t stackSize() const { return GameController::instance->WindowStack.size(); }
    // Keeps the clips in the order they were started and leaves out other kinds of audio event, so
    // a comparison checks the order as well as the names.
    std::vector<std::string> played() {
        std::vector<std::string> out;
        for (auto& e : engine::recordedAudio(host.world())->events())
            if (e.kind == engine::AudioEvent::Kind::Play) out.push_back(e.clip);
        return out;
    }
    engine::TestHost host;
};

TEST_F(CommonDialogTest, EachButtonClicksClosesTheTopWindowThenPlaysTheTouchEffect) {
    for (const char* button : {"UICanvas/Message/Close", "UICanvas/Message/Ok"}) {
        SCOPED_TRACE(button);
        // The first button closed the window, so the second round opens another and clears the
        // sounds that came with it.
        if (!host.find("UICanvas/Message")) {
            GameController::instance->SpawnUIScreen("Message", true);
            host.advance(1.f);
            engine::recordedAudio(host.world())->clearEvents();
        }
        // Compared with the size before the tap, so the check holds however many windows lie
        // beneath.
        const size_t before = stackSize();
        ASSERT_TRUE(host.tap(button));
        EXPECT_EQ(stackSize(), before - 1);
        // A closed window may be gone or merely inactive; either counts as closed.
        EXPECT_FALSE(host.find("UICanvas/Message") && host.find("UICanvas/Message")->activeInHierarchy());
        EXPECT_EQ(played(), (std::vector<std::string>{"ui_click", "ui_tap"}));
    }
}

TEST_F(CommonDialogTest, AShutGateDoesNothing) {
    // No time is advanced afterwards, so the gate is still shut for the call below.
    InputManager::instance->DisableTouchForDelay(5.f);
    auto* dialog = host.find("UICanvas/Message")->getComponent<CommonDialog>();
    const size_t before = stackSize();
    // Called directly and not through a tap, so the button's own click cannot appear in the list.
    // Any sound there would have come from the dialog or the gate.
    dialog->OnCloseButtonPressed();
    EXPECT_EQ(stackSize(), before);
    EXPECT_TRUE(played().empty());
}

}  // namespace
