#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "data/quests/QuestEnums.h"
#include "ingame/quests/QuestRewardRecords.h"

namespace Velk {

struct QuestTopResponse;

/// What the rank group list is opened with: the quest top's answer, which it reads and changes.
class QuestRankGroupListSceneParam final : public Object {
public:
    Ptr<QuestTopResponse> TopResponse;
    int32_t LastRank = 0;
    std::optional<QuestOpenParam> SelectedQuestParam;
    /// The difficulty to show first in place of the selected one.
    std::optional<QuestDifficulty> ForceSelectDifficulty;
};

/// The rank quests' groups, five to a page, of the difficulty chosen.
class QuestRankGroupListScene : public PlaceholderSceneOf<QuestRankGroupListSceneParam> {
public:
    using SceneParam = QuestRankGroupListSceneParam;

private:
    VELK_REFLECT(QuestRankGroupListScene);
};

} // namespace Velk
