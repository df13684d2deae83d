#pragma once
// The holder of app-level hook events, and the running score total ("leaderboard_score"). Only onLink2Store
// is raised (by AppUtils::RateApp); the others are attachment points.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class JobWorker : public engine::Component {
public:
    static engine::Ref<JobWorker> instance;

    engine::Event<std::string> onEnterScene;
    engine::Event<> onLink2Store;
    engine::Event<> onDailyGiftReceived;
    engine::Event<> onShowBanner;
    engine::Event<> onCloseBanner;
    engine::Event<> onShowFixedBanner;
    engine::Event<> onShowInterstitial;

    void Awake() override { instance = this; }
    // Listens to CoinWallet::ScoreAdded until destroyed.
    void Start() override;

    // Adds amount to the stored running total.
    void OnScoreAdded(int amount);
    void ReportScore(int /*score*/) {}
    void ShowLeaderboard() {}
};
