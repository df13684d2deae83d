#pragma once
// The player's coin balance, stored under "coins" (through SecurePrefs, saved on every change).
#include "engine/core/event.h"

class CoinWallet {
public:
    static constexpr int kStartingCoins = 10;

    // Raised after a successful spend.
    static engine::Event<> BalanceChanged;
    // Listened to by the job worker; nothing raises it yet.
    static engine::Event<int> ScoreAdded;

    static int GetCoins();
    // Stores and saves.
    static void SetCoins(int amount);
    // False, changing nothing, when the balance is short or the amount is negative; else stores balance -
    // amount, saves, raises BalanceChanged and returns true.
    static bool TrySpendCoins(int amount);
};
