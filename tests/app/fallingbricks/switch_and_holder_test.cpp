// The falling-bricks on/off switch of two buttons and the scene holder of the start-level pictures.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "fallingbricks/mono_utils.h"
#include "fallingbricks/toggle_button.h"
#include "game_fixture.h"

namespace bricks_test {
namespace {

using Drobix::MonoUtils;
using Drobix::ToggleButton;

class SwitchAndHolder : public GameTest {
protected:
    ToggleButton* makeSwitch() {
        engine::GameObject* root = host.world().createObject("Switch");
        auto* t = root->addComponent<ToggleButton>();
        engine::GameObject* on = host.world().createObject("On");
        engine::GameObject* off = host.world().createObject("Off");
        on->setParent(root);
        off->setParent(root);
        t->on = on->addComponent<engine::Button>();
        t->off = off->addComponent<engine::Button>();
        return t;
    }
    static bool onShown(ToggleButton* t) { return t->on->gameObject()->activeSelf(); }
    static bool offShown(ToggleButton* t) { return t->off->gameObject()->activeSelf(); }
};

TEST_F(SwitchAndHolder, TheSwitchShowsExactlyTheButtonOfItsState) {
    ToggleButton* t = makeSwitch();
    EXPECT_FALSE(t->IsOn());
    t->SetIsOn(true);
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(onShown(t));
    EXPECT_FALSE(offShown(t));
    t->Toggle();
    EXPECT_FALSE(t->IsOn());
    EXPECT_FALSE(onShown(t));
    EXPECT_TRUE(offShown(t));
    // Setting the state it already has still puts the buttons right.
    t->on->gameObject()->setActive(true);
    t->SetIsOn(false);
    EXPECT_FALSE(onShown(t));
    EXPECT_TRUE(offShown(t));
    t->Toggle();
    t->Toggle();
    EXPECT_FALSE(t->IsOn());
    // A switch missing one of its buttons still flips and shows the other.
    t->off = nullptr;
    t->Toggle();
    EXPECT_TRUE(t->IsOn());
    EXPECT_TRUE(onShown(t));
}

TEST_F(SwitchAndHolder, TheLastHolderCreatedIsTheInstanceUntilItGoes) {
    host.loadScene(Drobix::Scenes::kHome);
    MonoUtils* home = MonoUtils::instance.get();
    ASSERT_NE(home, nullptr);
    auto* later = host.world().createObject("Holder")->addComponent<MonoUtils>();
    EXPECT_EQ(MonoUtils::instance.get(), later);
    engine::destroy(later->gameObject());
    host.step();
    EXPECT_EQ(MonoUtils::instance.get(), nullptr);
    // A new home brings its own.
    host.loadScene(Drobix::Scenes::kHome);
    EXPECT_NE(MonoUtils::instance.get(), nullptr);
    host.loadScene(Drobix::Scenes::kGame);
    host.step();
    EXPECT_EQ(MonoUtils::instance.get(), nullptr);
}

}  // namespace
}  // namespace bricks_test
