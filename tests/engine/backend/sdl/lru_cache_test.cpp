/*
 * Checks a cache with a cost budget that frees entries from the least recently used end and
 * reports each freed value to a callback.
 */
#include "engine/backend/sdl/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LruCache, EvictsLeastRecentlyUsedBeyondBudget) {
    std::vector<int> freed;
    LruCache<std::string, int> c(10, [&](int& v) { freed.push_back(v); });
    c.insert("a", 1, 4);
    c.insert("b", 2, 4);
    ASSERT_NE(c.find("a"), nullptr);  // a is now newer than b
    c.insert("c", 3, 4);              // 12 > 10: b goes
    EXPECT_EQ(freed, std::vector<int>{2});
    EXPECT_EQ(c.find("b"), nullptr);
    EXPECT_EQ(*c.find("a"), 1);
    EXPECT_EQ(c.cost(), 8u);
}

TEST(LruCache, ReplacingAKeyFreesTheOldValueAndAnOversizeEntryStays) {
    std::vector<int> freed;
    LruCache<std::string, int> c(10, [&](int& v) { freed.push_back(v); });
    c.insert("a", 1, 2);
    c.insert("a", 5, 3);
    EXPECT_EQ(freed, std::vector<int>{1});
    EXPECT_EQ(c.cost(), 3u);
    // 3 + 50 is over 10, so the old entry goes. The new one is over the budget by itself but
    // stays, as the newest.
    c.insert("huge", 9, 50);
    EXPECT_EQ(c.size(), 1u);
    EXPECT_EQ(*c.find("huge"), 9);
    c.clear();
    // In order: replaced, evicted, cleared.
    EXPECT_EQ(freed, (std::vector<int>{1, 5, 9}));
}

}  // namespace
}  // namespace engine
