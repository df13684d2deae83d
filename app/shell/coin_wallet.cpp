/*
 * Reads and writes the coin balance through SecurePrefs, keeping no copy in memory here.
 */
#include "shell/coin_wallet.h"

#include <string>

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

engine::Event<> CoinWallet::BalanceChanged;
engine::Event<int> CoinWallet::ScoreAdded;

int CoinWallet::GetCoins() { return SecurePrefs::GetInt("coins", kStartingCoins); }

void CoinWallet::SetCoins(int amount) {
    SecurePrefs::SetInt("coins", amount);
    SecurePrefs::Save();
}

bool CoinWallet::TrySpendCoins(int amount) {
    // Subtracting a negative amount would add coins: 10 - (-5) is 15.
    if (amount < 0) {
        engine::logWarning("CoinWallet TrySpendCoins: refused a negative amount " + std::to_string(amount));
        return false;
    }
    int balance = GetCoins();
    if (balance < amount) return false;
    SetCoins(balance - amount);
    // Raised after the new balance is stored, so listeners calling GetCoins see it.
    BalanceChanged.raise();
    return true;
}
