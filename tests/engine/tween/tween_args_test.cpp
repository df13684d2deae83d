/*
 * Fills a bag of tween arguments under string keys, from a list or by chained set calls, and reads
 * it back through typed getters. Number types convert into each other, while a value of the wrong
 * type gives a false result and a log line, so LogCapture is created before the bags whose
 * messages it records.
 */
#include "engine/tween/tween_args.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {

using engine::TweenArgs;
using engine::Vector3;

TEST(TweenArgs, KeysMatchWithoutRegardToCase) {
    TweenArgs a;
    a.set("IsLocal", true).set("EaseType", "easeInQuad").set("onComplete", "Done");
    EXPECT_EQ(a.getBool("islocal"), true);
    EXPECT_EQ(a.getBool("ISLOCAL"), true);
    EXPECT_EQ(a.ease(), engine::easeInQuad);
    EXPECT_EQ(a.getString("ONCOMPLETE"), "Done");
    EXPECT_FALSE(a.has("time"));
}

TEST(TweenArgs, ASecondSetReplacesTheValueWhateverTheCase) {
    // The list already holds the key twice in different case, so the set below is the third write
    // to one entry. Its int 3 reads back as 3.0.
    TweenArgs a{{"time", 1.f}, {"TIME", 2.f}};
    a.set("Time", 3);
    EXPECT_EQ(a.getFloat("time"), 3.f);
}

TEST(TweenArgs, NumbersConvertAndWrongTypesAreLoggedAndIgnored) {
    engine::LogCapture log;
    // A lone number fills all three axes, so scale 2 reads as (2, 2, 2). An int doesn't pass for a
    // bool: islocal 1 is logged and not read as true.
    TweenArgs a{{"time", 2}, {"speed", 0.5}, {"delay", "soon"}, {"scale", 2.f}, {"islocal", 1}};
    EXPECT_EQ(a.getFloat("time"), 2.f);
    EXPECT_EQ(a.getFloat("speed"), 0.5f);
    EXPECT_EQ(a.getVector3("scale"), Vector3(2, 2, 2));
    EXPECT_FALSE(a.getFloat("delay"));
    EXPECT_FALSE(a.getBool("islocal"));
    EXPECT_TRUE(log.contains("delay"));
    EXPECT_TRUE(log.contains("islocal"));
}

TEST(TweenArgs, EaseAndLoopTypeByNameOrValue) {
    engine::LogCapture log;
    // Each call builds a new TweenArgs, so the single "wobbly" line expected below has to hold
    // across separate bags.
    auto ease = [](engine::TweenValue v) { return TweenArgs().set("easetype", v).ease(); };
    auto loop = [](engine::TweenValue v) { return TweenArgs().set("looptype", v).loopType(); };
    EXPECT_EQ(TweenArgs().ease(), engine::easeOutExpo);
    EXPECT_EQ(ease(engine::easeOutBack), engine::easeOutBack);
    EXPECT_EQ(ease("EASEINOUTSINE"), engine::easeInOutSine);
    EXPECT_TRUE(log.lines().empty());

    // An unknown name moves evenly, and says so once however often it is asked for.
    EXPECT_EQ(ease("wobbly"), engine::easeLinear);
    EXPECT_EQ(ease("WOBBLY"), engine::easeLinear);
    EXPECT_EQ(log.count("wobbly"), 1);

    EXPECT_EQ(TweenArgs().loopType(), engine::LoopType::None);
    EXPECT_EQ(loop("PingPong"), engine::LoopType::PingPong);
    EXPECT_EQ(loop("loop"), engine::LoopType::Loop);
}

}  // namespace
