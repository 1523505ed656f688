#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The ranking quests' schedule.
namespace RankingQuestSchedule {

/// The last original ranking quest has ended by the server's time now.
bool IsLastOriginalRankingQuestExpired();

} // namespace RankingQuestSchedule

/// The ranking quests on offer.
class RankingQuestTopScene : public AppGameScene {
public:
    class Parameter final : public Object {
    public:
        bool ForceFadeIn = false;
        bool FromHome = false;
        bool FromHomeScene = false;
        std::optional<int32_t> HistoryRankingQuestScheduleId;
        /// Called when the screen completes.
        Action<> OnComplete;
    };

private:
    VELK_REFLECT(RankingQuestTopScene);
    void StartImpl() override {
        VELK_PENDING("RankingQuestTopScene");
        CloseAtOnce();
    }
    void FinishImpl() override;
};

/// The results of past ranking quests.
class RankingQuestHistoryScene : public AppGameScene {
public:
    class Parameter final : public Object {
    public:
        bool ForceFadeIn = false;
        bool FromHome = false;
        bool FromHomeScene = false;
        /// Called when the screen finishes.
        Action<> OnFinish;
    };

private:
    VELK_REFLECT(RankingQuestHistoryScene);
    void StartImpl() override {
        VELK_PENDING("RankingQuestHistoryScene");
        CloseAtOnce();
    }
    void FinishImpl() override;
};

} // namespace Velk
