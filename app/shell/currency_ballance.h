#pragma once
// A label that shows the coin balance and follows every spend.
#include "engine/core/game_object.h"

class CurrencyBallance : public engine::Component {
public:
    // Shows the balance, then follows CoinWallet::BalanceChanged until destroyed.
    void Start() override;
    void OnBalanceChanged() { Refresh(); }
    // Writes the balance's decimal text into this object's text label.
    void Refresh();
};
