#pragma once

#include "app/scenes/AppGameScene.h"

namespace Velk {

/// The stamps of the quests cleared in the current rank, played before the home opens.
class RankQuestStampScene : public AppGameScene {
public:
    class Parameter final : public Object {
    public:
        bool FromHome = false;
        bool ShowInFadeOut = false;
        /// Called when the screen completes.
        Action<> OnComplete;
    };

private:
    VELK_REFLECT(RankQuestStampScene);
    void StartImpl() override {
        VELK_PENDING("RankQuestStampScene");
        CloseAtOnce();
    }
    void FinishImpl() override;
};

} // namespace Velk
