/*
 * Checks that LogCapture holds lines logged during its own lifetime, even Warning and Debug lines
 * below the Error level set for stderr, and that a later capture starts empty.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLinesOnlyWhileAlive) {
    engine::setStderrLevel(engine::LogLevel::Error);
    engine::logInfo("before");
    {
        engine::LogCapture cap;
        engine::logWarning("Save Error: disk full");
        engine::logDebug("Save Error again");
        EXPECT_TRUE(cap.contains("Save Error"));
        EXPECT_EQ(cap.count("Save Error"), 2);
        EXPECT_FALSE(cap.contains("before"));
        ASSERT_EQ(cap.lines().size(), 2u);
        EXPECT_EQ(cap.lines()[0].level, engine::LogLevel::Warning);
    }
    engine::LogCapture later;
    EXPECT_TRUE(later.lines().empty());
}
