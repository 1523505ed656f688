#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class FreeWalkQuestItemViewModel;

/// What the opening of quests in a list is given.
class QuestUnlockRankupQuestParameter final : public Object {
public:
    /// Once the popup is gone.
    Action<> OnComplete;
    /// The items of the free-walk quests opened.
    std::vector<Ptr<FreeWalkQuestItemViewModel>> FreeWalkItemViewModel;
};

/// Plays the opening of quests over their frames in a list.
class QuestUnlockRankupQuestScene : public UIScene<QuestUnlockRankupQuestParameter> {
public:
    using Parameter = QuestUnlockRankupQuestParameter;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

private:
    VELK_REFLECT(QuestUnlockRankupQuestScene);

    void StartImpl() override {
        VELK_PENDING("QuestUnlockRankupQuestScene");
        CloseAtOnce();
    }
    void FinishImpl() override {
        if (const Ptr<Parameter> param = Param())
            param->OnComplete.Invoke();
    }
};

} // namespace Velk
