/*
 * Sends events through the static sdk::Analytics calls and checks what arrives at the sinks that
 * are alive at that moment. No sink is ever handed to Analytics here: constructing a recorder or
 * file sink is enough to receive events, so the scope of the object decides which ones it sees.
 * The dependency check takes another route and answers through a callback that runs when the host
 * steps a frame. All of this state is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/analytics_file_sink.h"

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the recorder already exists when reset() is
    // called. The tests rely on reset() leaving it attached.
    AnalyticsTest() { sdk::Analytics::reset(); }
    ~AnalyticsTest() override { sdk::Analytics::reset(); }
    engine::TestHost host;
    sdk::AnalyticsRecorder recorder;
};

TEST_F(AnalyticsTest, EventsReachEverySinkWithTheirParameters) {
    sdk::AnalyticsRecorder second;
    sdk::Analytics::logEvent("select_content", {{"mode", "drobix"}});
    sdk::Analytics::logEvent("plain");
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(second.events().size(), 2u);
    EXPECT_EQ(recorder.events()[0].parameters, (std::vector<sdk::AnalyticsParameter>{{"mode", "drobix"}}));
    // A parameter that is absent comes back as a null pointer, so this must stop the test before
    // the next line dereferences it.
    ASSERT_NE(recorder.events()[0].parameter("mode"), nullptr);
    EXPECT_EQ(*recorder.events()[0].parameter("mode"), "drobix");
    EXPECT_EQ(recorder.events()[0].parameter("other"), nullptr);
    EXPECT_TRUE(recorder.events()[1].parameters.empty());
}

TEST_F(AnalyticsTest, CollectionOffDropsEventsAndNamelessEventsAreRefused) {
    sdk::Analytics::setCollectionEnabled(false);
    sdk::Analytics::logEvent("dropped");
    sdk::Analytics::setCollectionEnabled(true);
    // Collection is on again by now, so only the empty name can keep this event out.
    sdk::Analytics::logEvent("");
    sdk::Analytics::logEvent("kept");
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"kept"});
}

TEST_F(AnalyticsTest, DependencyCheckAnswersInALaterFrame) {
    std::vector<sdk::DependencyStatus> results;
    sdk::Analytics::checkAndFixDependencies([&](sdk::DependencyStatus s) { results.push_back(s); });
    // The callback must not run inside the call itself; the answer arrives with the next step.
    EXPECT_TRUE(results.empty());
    host.step();
    // Set after the first answer was delivered, so the first result stays Available and only the
    // second check sees the new value.
    sdk::Analytics::setDependencyCheckResult(sdk::DependencyStatus::UnavailableUpdateRequired);
    sdk::Analytics::checkAndFixDependencies([&](sdk::DependencyStatus s) { results.push_back(s); });
    host.step();
    EXPECT_EQ(results, (std::vector<sdk::DependencyStatus>{sdk::DependencyStatus::Available,
                                                          sdk::DependencyStatus::UnavailableUpdateRequired}));
    EXPECT_EQ(sdk::Analytics::dependencyChecks(), 2);
}

TEST_F(AnalyticsTest, FileSinkAppendsOneJsonObjectPerLineAndLogs) {
    auto file = host.dataDir() / "analytics.jsonl";
    {
        sdk::AnalyticsFileSink sink(file);
        sdk::Analytics::logEvent("screen_view", {{"screen_class", "MainScreen"}, {"screen_name", "MainScreen"}});
        // The quotes and the line break must be escaped when written. A raw line break would split
        // the record, and parse() below would throw on the halves.
        sdk::Analytics::logEvent("odd \"name\"\n");
    }
    {
        sdk::AnalyticsFileSink again(file);  // a later run appends
        sdk::Analytics::logEvent("share");
    }
    EXPECT_TRUE(host.logs().contains("analytics: screen_view {screen_class=MainScreen, screen_name=MainScreen}"));
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Two events from the first sink and one from the second; a sink that truncated the file on
    // opening would leave one.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "screen_view");
    EXPECT_EQ(lines[0]["params"]["screen_name"], "MainScreen");
    EXPECT_EQ(lines[1]["event"], "odd \"name\"\n");
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_TRUE(lines[2]["time"].is_number());
}

TEST_F(AnalyticsTest, FileSinkThatCannotOpenStillLogs) {
    // The parent folder does not exist, so the file cannot be opened. The event must still reach
    // the log, next to a message about the failure.
    sdk::AnalyticsFileSink sink(host.dataDir() / "missing-folder" / "a.jsonl");
    sdk::Analytics::logEvent("share");
    EXPECT_TRUE(host.logs().contains("analytics: share"));
    EXPECT_TRUE(host.logs().contains("cannot append"));
}

}  // namespace
