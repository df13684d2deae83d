/*
 * Pins down how queued callbacks reach the thread that drains them. post stores a callback, drain
 * runs the batch waiting at that moment in post order and returns its size, and size tells what is
 * left. Further cases cover posts made inside a callback, a throwing callback, clear, and several
 * threads posting while one drains.
 */
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace {

using engine::MainThreadQueue;

TEST(MainThreadQueue, DrainRunsInPostOrderAndEmptiesTheQueue) {
    MainThreadQueue q;
    std::vector<int> ran;
    for (int i = 0; i < 3; ++i) q.post([&ran, i] { ran.push_back(i); });
    // An empty callback is not queued: size stays at 3, and drain has no empty function to call.
    q.post(nullptr);
    EXPECT_EQ(q.size(), 3u);
    EXPECT_TRUE(ran.empty());  // nothing runs inside post
    EXPECT_EQ(q.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(q.size(), 0u);
    EXPECT_EQ(q.drain(), 0u);
}

TEST(MainThreadQueue, PostsMadeDuringADrainWaitForTheNextOne) {
    MainThreadQueue q;
    std::vector<std::string> ran;
    q.post([&] {
        ran.push_back("first");
        q.post([&] { ran.push_back("posted by first"); });
        EXPECT_EQ(q.drain(), 0u);  // nested drain does nothing
    });
    q.post([&] { ran.push_back("second"); });
    q.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(q.size(), 1u);
    q.drain();
    EXPECT_EQ(ran.back(), "posted by first");
}

TEST(MainThreadQueue, ThrowingCallbackIsLoggedAndTheRestStillRun) {
    engine::setStderrLevel(engine::LogLevel::Error);
    engine::LogCapture log;
    MainThreadQueue q;
    int after = 0;
    q.post([] { throw std::runtime_error("ad network down"); });
    q.post([&] { ++after; });
    // A callback that throws still counts as run, so the result is 2.
    EXPECT_EQ(q.drain(), 2u);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains("ad network down"));
}

TEST(MainThreadQueue, ClearDropsWithoutRunning) {
    MainThreadQueue q;
    bool ran = false;
    q.post([&] { ran = true; });
    q.clear();
    q.drain();
    EXPECT_FALSE(ran);
}

TEST(MainThreadQueue, PostsFromManyThreadsAllArrive) {
    MainThreadQueue q;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<int> perThread(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&q, &perThread, t] {
            // The increment runs on the draining thread, so the counters need no lock.
            for (int i = 0; i < kEach; ++i) q.post([&perThread, t] { ++perThread[t]; });
        });
    size_t drained = 0;
    for (auto& th : threads) {
        drained += q.drain();  // drains race with posts; nothing may be lost or doubled
        th.join();
    }
    // The last thread may still post between the loop's final drain and its join. This collects
    // the rest, for 4 * 500 = 2000 in total.
    drained += q.drain();
    EXPECT_EQ(drained, size_t(kThreads * kEach));
    for (int n : perThread) EXPECT_EQ(n, kEach);
}

}  // namespace
