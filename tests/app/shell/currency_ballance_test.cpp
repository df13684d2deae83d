/*
 * Runs small shell components against a headless host. The label tests build a scene with a
 * "Coins" text, attach the balance component and step a frame, then spend from the static wallet
 * and read the text back. The camera test loads two scenes in turn and checks that a canvas kept
 * across the load follows the new main camera.
 */
#include "shell/currency_ballance.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/coin_wallet.h"
#include "shell/ddol_camera_ui.h"
#include "shell/prefs_cipher.h"
#include "shell/text_utils.h"

namespace {

class LabelTest : public ::testing::Test {
protected:
    engine::TestHost host;
    void SetUp() override {
        host.registerScene(0, "Home", [](engine::World& w) {
            w.createObject("Coins")->addComponent<engine::Text>();
        });
        host.loadScene(0);
    }
    void TearDown() override { PrefsCipher::ForgetCachedKey(); }
    engine::Text* coinsLabel() { return host.find("Coins")->getComponent<engine::Text>(); }
};

TEST_F(LabelTest, TheBalanceLabelShowsTenThenFollowsSpends) {
    host.find("Coins")->addComponent<CurrencyBallance>();
    host.step();
    EXPECT_EQ(coinsLabel()->text(), "10");
    ASSERT_TRUE(CoinWallet::TrySpendCoins(10));
    EXPECT_EQ(coinsLabel()->text(), "0");
    // Spending 1 from 0 is refused, so the label must stay at "0" and not go negative.
    EXPECT_FALSE(CoinWallet::TrySpendCoins(1));
    EXPECT_EQ(coinsLabel()->text(), "0");
}

TEST_F(LabelTest, ADestroyedLabelIsNoLongerCalled) {
    engine::GameObject* go = host.world().createObject("Other");
    go->addComponent<engine::Text>();
    go->addComponent<CurrencyBallance>();
    host.step();
    // Counted after a frame has run, so the new label's handler is already in; destroying the
    // object must take out exactly that one.
    size_t before = CoinWallet::BalanceChanged.size();
    host.world().destroy(go);
    host.step();
    EXPECT_EQ(CoinWallet::BalanceChanged.size(), before - 1);
    // This spend raises the balance event again, which would run any handler left behind by the
    // destroyed label.
    EXPECT_TRUE(CoinWallet::TrySpendCoins(1));
}

TEST_F(LabelTest, SetTextIgnoresObjectsWithoutALabel) {
    TextUtils::SetText(host.find("Coins"), "hello");
    EXPECT_EQ(coinsLabel()->text(), "hello");
    TextUtils::SetText(host.world().createObject("Bare"), "x");
    TextUtils::SetText(static_cast<engine::GameObject*>(nullptr), "x");
    TextUtils::SetText(static_cast<engine::Text*>(nullptr), "x");
}

TEST(DDOLCameraUITest, AKeptCanvasDrawsWithEachNewScenesMainCamera) {
    engine::TestHost host;
    auto scene = [](engine::World& w) {
        engine::GameObject* cam = w.createObject("Main Camera");
        cam->setTag(engine::kMainCameraTag);
        cam->addComponent<engine::Camera>();
    };
    host.registerScene(0, "A", scene);
    host.registerScene(1, "B", scene);
    host.loadScene(0);
    engine::GameObject* kept = host.world().createObject("KeptCanvas");
    auto* canvas = kept->addComponent<engine::Canvas>();
    kept->addComponent<DDOLCameraUI>();
    host.world().dontDestroyOnLoad(kept);

    // Held as a Ref because it turns false once the old scene's camera is destroyed; a raw pointer
    // would dangle.
    engine::Ref<engine::Camera> first = engine::Camera::main();
    host.loadScene(1);
    engine::Camera* second = engine::Camera::main();
    ASSERT_TRUE(second);
    EXPECT_FALSE(first);  // the old scene's camera is gone
    EXPECT_EQ(canvas->worldCamera(), second);
}

}  // namespace
