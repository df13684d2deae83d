/*
 * Plays the demo scene from first tap to last dialog. It taps the buttons by path, advances half a
 * second so the animations can end, and then reads the controller's current dialog and the dimmed
 * overlay. Refs to earlier dialogs tell a hidden one from a destroyed one.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/render/key.h"
#include "engine/ui/image.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_demo.h"

namespace {

// The walk-through as a player goes through it: open, stack, replace, come back, close with the back key.
TEST(DialogDemo, OpensStacksReplacesAndClosesWithButtonsAndTheBackKey) {
    engine::TestHost host;
    host.registerScene(0, "Home", buildDialogDemo);
    host.loadScene(0);
    auto dimmed = [&] { return host.find("DialogOverlay/Dim")->getComponent<engine::Image>()->enabled(); };
    // Looked up afresh on each call, since the current dialog changes with every step; null means
    // that no dialog is open.
    auto top = [&]() -> engine::GameObject* {
        Dialog* d = DialogController::instance->current.get();
        return d ? d->gameObject() : nullptr;
    };
    EXPECT_FALSE(dimmed());

    ASSERT_TRUE(host.tap("DialogDemoCanvas/Open"));
    host.advance(0.5f);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->name(), "YesNo(Clone)");
    EXPECT_TRUE(dimmed());
    engine::Ref<engine::GameObject> question = top();

    ASSERT_TRUE(host.tap(top()->find("Panel/Yes")));
    host.advance(0.5f);
    EXPECT_EQ(top()->name(), "Ok(Clone)");
    EXPECT_FALSE(question->activeSelf()) << "stacked below, hidden";
    engine::Ref<engine::GameObject> stacked = top();

    ASSERT_TRUE(host.tap(top()->find("Panel/Ok")));
    host.advance(0.5f);
    EXPECT_FALSE(stacked) << "replaced";
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->name(), "Ok(Clone)");

    // Back closes the second Ok dialog, which uncovers the question that was waiting below it.
    host.pressKey(engine::Key::Back);
    host.advance(0.5f);
    EXPECT_EQ(top(), question.get()) << "the question comes back";
    EXPECT_TRUE(question->activeSelf());
    EXPECT_TRUE(dimmed());

    // The question was the last entry, so this press empties the stack and the dimming goes off.
    host.pressKey(engine::Key::Back);
    host.advance(0.5f);
    EXPECT_EQ(top(), nullptr);
    EXPECT_FALSE(question);
    EXPECT_FALSE(dimmed());
}

}  // namespace
