/*
 * Walks sdk::NativeBridge on the desktop through the steps that request a store rating: find a
 * class, read a static object from it, pass that object to a static call. A step that fails gives
 * an empty or false result and a log line. The recorded calls, the rating count and the registered
 * classes are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "sdk/bridge/native_bridge.h"

namespace {

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() { sdk::NativeBridge::resetToDesktop(); }
    ~BridgeTest() override { sdk::NativeBridge::resetToDesktop(); }
    engine::LogCapture logs;
};

TEST_F(BridgeTest, DesktopRatingFlowRecordsTheActivity) {
    auto player = sdk::NativeBridge::findClass(sdk::NativeBridge::kPlayerClass);
    ASSERT_TRUE(player);
    auto activity = sdk::NativeBridge::getStaticObject(*player, "currentActivity");
    ASSERT_TRUE(activity);
    auto rate = sdk::NativeBridge::findClass("com.tavik.Rate");
    ASSERT_TRUE(rate);
    EXPECT_EQ(rate->text(), "class com.tavik.Rate");
    EXPECT_TRUE(sdk::NativeBridge::callStatic(*rate, "startRate", *activity));
    EXPECT_EQ(sdk::NativeBridge::rateRequests(), 1);
    EXPECT_EQ(sdk::NativeBridge::lastRateActivity(), activity->text);
    // Two findClass calls, one getStaticObject and one callStatic, in that order, which puts the
    // rating call at index 3.
    ASSERT_EQ(sdk::NativeBridge::calls().size(), 4u);
    EXPECT_EQ(sdk::NativeBridge::calls()[3],
              "callStatic(class com.tavik.Rate, startRate, " + activity->text + ")");
    EXPECT_TRUE(logs.contains("bridge: findClass(com.tavik.Rate) -> class com.tavik.Rate"));
    EXPECT_TRUE(logs.contains("startRate: store rating requested"));
}

TEST_F(BridgeTest, UnknownNamesAreLoggedAndIgnored) {
    EXPECT_FALSE(sdk::NativeBridge::findClass("com.example.Missing"));
    auto rate = sdk::NativeBridge::findClass("com.tavik.Rate");
    ASSERT_TRUE(rate);
    EXPECT_FALSE(sdk::NativeBridge::getStaticObject(*rate, "currentActivity"));
    EXPECT_FALSE(sdk::NativeBridge::callStatic(*rate, "rateLater", {"x", "x@1"}));
    EXPECT_FALSE(sdk::NativeBridge::callStatic({"com.example.Missing"}, "startRate", {"x", "x@1"}));
    EXPECT_EQ(sdk::NativeBridge::rateRequests(), 0);
    // Each of the four failed steps above logs one line with one of the two phrases, so only their
    // sum is fixed.
    EXPECT_EQ(logs.count("not found") + logs.count("no such method"), 4);

    // This removal is static state too; the fixture's reset keeps it from reaching the next test.
    sdk::NativeBridge::unregisterClass("com.tavik.Rate");
    EXPECT_FALSE(sdk::NativeBridge::findClass("com.tavik.Rate"));
}

}  // namespace
