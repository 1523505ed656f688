#pragma once

#include "data/RecordsFwd.h"

namespace Velk {

/// The clear screen of a story quest, which the in-game scene opens once the quest's episode has been watched.
class ScenarioQuestClearDialogScene {
public:
    class SceneParam final : public Object {
    public:
        SceneParam(std::string questName, Ptr<QuestRewardModel> questRewardModel, Action<> onFinish, Action<> onFadeIn)
            : questName(std::move(questName)), questRewardModel(std::move(questRewardModel)),
              onFinish(std::move(onFinish)), onFadeIn(std::move(onFadeIn)) {}

        std::string questName;
        /// None when the quest gave nothing.
        Ptr<QuestRewardModel> questRewardModel;
        Ptr<UserCurrentQuestModel> userCurrentQuest;
        /// When the screen starts to close.
        Action<> onFinish;
        /// When its fade-in has ended.
        Action<> onFadeIn;
    };
};

} // namespace Velk
