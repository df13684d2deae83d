/*
 * Checks the coin balance, the event raised when it changes and the passing of scores to the
 * leaderboard. The wallet is used through static calls, so every test gets its own host with a
 * fresh store and counts the events through a connection of its own. A spend either takes the full
 * price, saves and raises the event, or changes nothing.
 */
#include "shell/coin_wallet.h"

#include <gtest/gtest.h>

#include "engine/backend/null/test_host.h"
#include "shell/app_utils.h"
#include "shell/job_worker.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

class CoinWalletTest : public ::testing::Test {
protected:
    engine::TestHost host;
    int raised = 0;
    // The event is static and outlives the test; the scoped connection detaches the lambda when
    // the fixture goes.
    engine::ScopedConnection counter = CoinWallet::BalanceChanged.addScoped([this] { ++raised; });
    void TearDown() override { PrefsCipher::ForgetCachedKey(); }
};

TEST_F(CoinWalletTest, SpendsFromAFreshWallet) {
    // A negative setTo keeps the balance of the row before, and events is the running total.
    // SetCoins raises nothing: the third row sets 5, spends 5 and adds one event. A successful
    // spend of 0 raises one too.
    struct Step { int setTo; int spend; bool ok; int after; int events; };
    const Step steps[] = {
        {-1, 10, true, 0, 1},   // fresh install: 10 coins, spend all
        {-1, 1, false, 0, 1},   // short: nothing changes, no event
        {5, 5, true, 0, 2},     // exactly the balance
        {5, 6, false, 5, 2},
        {5, 0, true, 5, 3},
        {5, -3, false, 5, 3},   // a negative price never adds coins
    };
    for (const Step& s : steps) {
        if (s.setTo >= 0) CoinWallet::SetCoins(s.setTo);
        EXPECT_EQ(CoinWallet::TrySpendCoins(s.spend), s.ok) << s.spend;
        EXPECT_EQ(CoinWallet::GetCoins(), s.after) << s.spend;
        EXPECT_EQ(raised, s.events) << s.spend;
    }
}

TEST_F(CoinWalletTest, TheBalanceStartsAtTenAndIsSavedOnEverySpend) {
    EXPECT_EQ(CoinWallet::GetCoins(), 10);
    // Reading the starting balance does not store it; the key appears only with a write.
    EXPECT_FALSE(SecurePrefs::HasKey("coins"));
    ASSERT_TRUE(CoinWallet::TrySpendCoins(3));
    EXPECT_FALSE(host.settings().dirty());  // already on disk
    host.reopenSettings();
    PrefsCipher::ForgetCachedKey();
    EXPECT_EQ(CoinWallet::GetCoins(), 7);
}

TEST_F(CoinWalletTest, TheJobWorkerAddsScoresUntilItIsDestroyed) {
    host.registerScene(0, "Home", [](engine::World& w) { w.createObject("Jobs")->addComponent<JobWorker>(); });
    host.loadScene(0);
    CoinWallet::ScoreAdded.raise(40);
    CoinWallet::ScoreAdded.raise(2);
    EXPECT_EQ(AppUtils::GetLeaderboardScore(), 42);
    host.world().destroy(host.find("Jobs"));
    // The worker lets go of the event when it is destroyed, which is complete after this step.
    host.step();
    EXPECT_TRUE(CoinWallet::ScoreAdded.empty());
    CoinWallet::ScoreAdded.raise(100);  // reaches no freed worker
    EXPECT_EQ(AppUtils::GetLeaderboardScore(), 42);
}

}  // namespace
