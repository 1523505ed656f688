#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The rank quests of one rank.
struct QuestGroupModel final : Model {
    int32_t QuestGroupId = 0;
    int32_t Rank = 0;
    WireString Name;
    int32_t IconId = 0;
    QuestGroupBadge Badge{};
    bool IsReleased = false;
    DateTime EndAt;
};

/// A banner of the quest top screen.
struct PickUpQuestGroupModel final : Model {
    int32_t BannerId = 0;
    int32_t QuestGroupId = 0;
    Velk::QuestType QuestType{};
    bool IsPackage = false;
    int32_t QuestId = 0;
    WireString QuestName;
    int32_t Rank = 0;
    QuestDifficulty Difficulty{};

    /// The character that the banner of a single character's quest shows; otherwise null.
    Ptr<PlayableCharacterModel> GetTargetPlayableCharacter() const;
};

/// A labelled section of character quests.
struct CharacterQuestGroupContainerModel final : Model {
    Velk::CharacterQuestGroupLabel CharacterQuestGroupLabel{};
    WireArray<Ptr<CharacterQuestGroupModel>> CharacterQuestGroups;
};

/// The quests of one character or package.
struct CharacterQuestGroupModel final : Model {
    int32_t QuestGroupId = 0;
    WireString Name;
    int32_t ImageId = 0;
    Ptr<QuestNewPopEnemyModel> NewPopEnemyAfterClear;
    Ptr<GeneralItemModel> CompleteReward;
    WireArray<int32_t> RequiredPlayableCharacterIds;
    CharacterQuestGroupBadge Badge{};
    WireArray<Ptr<TriggerGroupModel>> TriggerGroups;
};

/// A stamp earned in the rank quests.
struct RankQuestStampModel final : Model {
    int32_t No = 0;
    int32_t IconId = 0;
};

} // namespace Velk
