/*
 * Checks which addresses sdk::Links agrees to open and what sdk::Reachability reports. An allowed
 * address goes to the opener installed with setOpener and onto the opened() list; a refused one is
 * only logged. Reachability follows a stored setting unless an override is set. Opener, list and
 * override are static, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/storage/prefs.h"
#include "sdk/links/links.h"
#include "sdk/links/reachability.h"

namespace {

TEST(Links, OnlyWebAndStoreLinksAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/quartet", true},
        {"HTTP://example.org", true},
        {"market://details?id=com.tavik.quartet", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"fb://page/123", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-https://example.org", false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(sdk::Links::isAllowed(c.url), c.allowed) << c.url;
}

TEST(Links, OpenHandsAllowedLinksToTheOpenerAndLogsRefusals) {
    engine::LogCapture logs;
    std::vector<std::string> handed;
    sdk::Links::setOpener([&](const std::string& u) {
        handed.push_back(u);
        return true;
    });
    sdk::Links::clearOpened();
    EXPECT_TRUE(sdk::Links::open("https://example.org/more"));
    EXPECT_FALSE(sdk::Links::open("fb://page/1"));
    EXPECT_EQ(handed, std::vector<std::string>{"https://example.org/more"});
    EXPECT_EQ(sdk::Links::opened(), handed);
    EXPECT_TRUE(logs.contains("refused to open 'fb://page/1'"));
    // The opener holds a reference to the local vector, so it must be removed before this function
    // returns.
    sdk::Links::setOpener({});
    sdk::Links::clearOpened();
}

TEST(Reachability, FromTheSettingReachableByDefault) {
    engine::TestHost host;
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Prefs::SetString(sdk::Reachability::kSettingKey, "none");
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::NotReachable);
    engine::Prefs::SetString(sdk::Reachability::kSettingKey, "carrier");
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::ReachableViaCarrierDataNetwork);
    // An unknown word counts as no setting at all: the default comes back and the log names the
    // accepted words.
    engine::Prefs::SetString(sdk::Reachability::kSettingKey, "sometimes");
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(host.logs().contains("is not none, carrier or lan"));
    // The stored word still gives the local network at this point, so NotReachable can only come
    // from the override.
    sdk::Reachability::setOverride(sdk::NetworkReachability::NotReachable);
    EXPECT_EQ(sdk::Reachability::current(), sdk::NetworkReachability::NotReachable);
    sdk::Reachability::setOverride(std::nullopt);
}

}  // namespace
