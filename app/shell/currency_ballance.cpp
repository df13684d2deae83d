/*
 * Writes the coin balance as label text once at start and again on each balance change event.
 */
#include "shell/currency_ballance.h"

#include <string>

#include "shell/coin_wallet.h"
#include "shell/text_utils.h"

void CurrencyBallance::Start() {
    Refresh();
    listen(CoinWallet::BalanceChanged, [this] { OnBalanceChanged(); });
}

void CurrencyBallance::Refresh() { TextUtils::SetText(gameObject(), std::to_string(CoinWallet::GetCoins())); }
