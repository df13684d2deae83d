#include "shell/job_worker.h"

#include <climits>

#include "shell/app_utils.h"
#include "shell/coin_wallet.h"

engine::Ref<JobWorker> JobWorker::instance;

void JobWorker::Start() {
    listen(CoinWallet::ScoreAdded, [this](int amount) { OnScoreAdded(amount); });
}

void JobWorker::OnScoreAdded(int amount) {
    long long total = static_cast<long long>(AppUtils::GetLeaderboardScore()) + amount;
    if (total > INT_MAX) total = INT_MAX;
    if (total < INT_MIN) total = INT_MIN;
    AppUtils::SetLeaderboardScore(static_cast<int>(total));
}
