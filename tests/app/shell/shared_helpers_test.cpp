#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/tween/tween.h"
#include "shell/c_component.h"
#include "shell/common_extensions.h"
#include "shell/delayed_call.h"
#include "shell/prefs_cipher.h"
#include "shell/stored_number.h"
#include "shell/tween_args.h"
#include "shell/tween_shortcuts.h"
#include "shell/window_stack_events.h"

namespace {

struct Host : engine::Component {};

class HelpersTest : public ::testing::Test {
protected:
    engine::TestHost host;
    engine::GameObject* go = nullptr;
    Host* comp = nullptr;
    int calls = 0;
    void SetUp() override {
        host.registerScene(0, "S", [](engine::World&) {});
        host.loadScene(0);
        go = host.world().createObject("Host");
        comp = go->addComponent<Host>();
    }
    void TearDown() override { PrefsCipher::ForgetCachedKey(); }
    DelayedCall::Callback count() {
        return [this] { ++calls; };
    }
};

TEST_F(HelpersTest, ADelayOfZeroRunsOnTheNextFrameNotAtOnce) {
    DelayedCall::Schedule(comp, 0, count());
    EXPECT_EQ(calls, 0);
    host.step();
    EXPECT_EQ(calls, 1);
    host.step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(DelayedCall::lastHost.get(), comp);
}

TEST_F(HelpersTest, ADelayRunsOnTheFirstFrameThatReachesIt) {
    DelayedCall::Schedule(comp, 0.37f, count());
    host.step(22);  // 0.3667 s
    EXPECT_EQ(calls, 0);
    host.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, ADelayFollowsScaledTime) {
    engine::Time::setTimeScale(0.5f);
    DelayedCall::Schedule(comp, 0.5f, count());
    host.step(59);
    EXPECT_EQ(calls, 0);
    host.step(2);
    EXPECT_EQ(calls, 1);
    engine::Time::setTimeScale(1);
}

TEST_F(HelpersTest, TheCallDiesWithItsHost) {
    DelayedCall::Schedule(comp, 0.1f, count());
    host.world().destroy(go);
    host.step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(DelayedCall::lastHost);
}

TEST_F(HelpersTest, DeactivatingTheHostCancelsTheCallForGood) {
    DelayedCall::Schedule(comp, 0.1f, count());
    host.step();
    go->setActive(false);
    host.step(30);
    go->setActive(true);
    host.step(30);
    EXPECT_EQ(calls, 0);
    // Nor can one be scheduled on an inactive host.
    go->setActive(false);
    EXPECT_FALSE(DelayedCall::Schedule(comp, 0, count()).valid());
    EXPECT_FALSE(DelayedCall::Schedule(nullptr, 0, count()).valid());
}

TEST_F(HelpersTest, StoredNumberAddStoresAndRaisesChangedOnce) {
    StoredNumber<int> hint("hint", 5);
    int changed = 0;
    hint.changed.add([&] { ++changed; });
    EXPECT_EQ(hint.Value(), 5);
    hint.Add(1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SecurePrefs::GetInt("hint"), 6);
    EXPECT_TRUE(host.settings().dirty());  // Add leaves saving to the caller
    hint.Add(-6);
    EXPECT_EQ(hint.Value(), 0);

    StoredNumber<float> f("volume", 0.5f);
    f.Add(0.25f);
    EXPECT_EQ(f.Value(), 0.75f);
    StoredNumber<double> d("total_time", 0);
    d.Add(1767000000.5);
    EXPECT_EQ(host.settings().getString("total_time"), "1767000000.5");
    StoredNumber<int> big("big", INT_MAX);
    big.Add(1);  // saturates
    EXPECT_EQ(big.Value(), INT_MAX);
    StoredNumber<int> quiet("quiet", 0);
    quiet.Add(1);  // no listeners: fine
}

TEST(WindowStackEventsParse, ParseIntTable) {
    const struct { const char* text; int fallback; int want; } table[] = {
        {"12", 0, 12},         {" -7 ", 0, -7},         {"+5", 0, 5},         {"abc", -1, -1},
        {"", 1, 1},            {nullptr, 0, 0},          {"2147483647", 0, 2147483647},
        {"2147483648", -1, -1}, {"-2147483648", 0, -2147483647 - 1}, {"1.0", 0, 0},
        {"12abc", -1, -1},     {"+", 3, 3},             {"+-4", 3, 3},        {"\t42\n", 0, 42},
        {"- 4", 9, 9},         {"0x10", 9, 9},
    };
    for (auto& row : table)
        EXPECT_EQ(WindowStackEvents::ParseInt(row.text, row.fallback), row.want) << (row.text ? row.text : "null");
}

struct FakeTransition : engine::Component {
    static void Methods(engine::MethodTable<FakeTransition>& m) {
        m.add("OnWindowAdded", &FakeTransition::OnWindowAdded);
        m.add("OnWindowRemove", &FakeTransition::OnWindowRemove);
    }
    std::vector<std::string> got;
    void OnWindowAdded() { got.push_back("added"); }
    void OnWindowRemove() { got.push_back("remove"); }
};

TEST_F(HelpersTest, WindowNoticesReachTheTransitionWhenThereIsOne) {
    engine::GameObject* plain = host.world().createObject("MainScreen");
    EXPECT_FALSE(WindowStackEvents::OnWindowAdded(plain));
    EXPECT_FALSE(WindowStackEvents::OnWindowRemove(plain));
    EXPECT_FALSE(plain->isDestroyed());  // the caller destroys it
    EXPECT_TRUE(host.logs().contains("OnWindowRemove: MainScreen, transition: "));

    engine::GameObject* w = host.world().createObject("GamePlay");
    auto* t = w->addComponent<FakeTransition>();
    EXPECT_TRUE(WindowStackEvents::OnWindowAdded(w));
    EXPECT_TRUE(WindowStackEvents::OnWindowRemove(w));
    EXPECT_EQ(t->got, (std::vector<std::string>{"added", "remove"}));
    EXPECT_TRUE(host.logs().contains("OnWindowRemove: GamePlay, transition: GamePlay"));
    EXPECT_FALSE(WindowStackEvents::OnWindowRemove(nullptr));
}

struct Tint : engine::Component, engine::ColorTarget {
    engine::Color c{1, 0, 0, 1};
    engine::Color color() const override { return c; }
    void setColor(engine::Color v) override { c = v; }
};

TEST_F(HelpersTest, SettersChangeOneCoordinateOrChannel) {
    auto* tint = go->addComponent<Tint>();
    CommonExtensions::SetAlpha(tint, 0);
    EXPECT_EQ(tint->c, (engine::Color{1, 0, 0, 0}));
    go->transform()->setLocalPosition({1, 2, 3});
    CommonExtensions::SetLocalX(go->transform(), 9);
    CommonExtensions::SetLocalY(go->transform(), -4);
    EXPECT_EQ(go->transform()->localPosition(), (engine::Vector3{9, -4, 3}));
    CommonExtensions::SetAlpha(nullptr, 1);
    CommonExtensions::SetLocalX(nullptr, 1);
}

TEST_F(HelpersTest, DestroyIfExistAndTweenForwarders) {
    TweenShortcuts::Init(go);
    TweenShortcuts::ScaleTo(go, engine::TweenArgs{{"X", 2.f}, {"Y", 2.f}, {"Z", 2.f}, {"Time", 0.5f}});
    host.advance(1);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    TweenShortcuts::MoveTo(nullptr, engine::TweenArgs{{"x", 1.f}});

    CComponent::DestroyIfExist(nullptr);
    CComponent::DestroyIfExist(go->transform());
    EXPECT_TRUE(go->isDestroyed());

    TweenArgs defaults;
    EXPECT_EQ(defaults.speed, 0.7f);
    EXPECT_EQ(defaults.loopType, engine::LoopType::None);
    EXPECT_EQ(defaults.easeType, engine::easeLinear);
}

}  // namespace
