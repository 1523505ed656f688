/*
 * Declares the calls for character quests and regular event quests. The top call returns the group
 * containers, which can be searched by label, and the two list calls take a QuestGroupId and
 * return that group's quests. The response for a character's quests can also be read through
 * IQuestListParam.
 */
#pragma once

#include "data/account/AccountEnums.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/quests/QuestEnums.h"
#include "data/quests/QuestGroupRecords.h"
#include "data/quests/QuestModel.h"
#include "net/endpoints/Endpoint.h"
#include "net/endpoints/quests/QuestViews.h"

// The quests of single characters and of regular events.

namespace Velk {

struct CharacterQuestTopRequest final : Model {};
struct CharacterQuestTopResponse final : Model {
    WireArray<Ptr<CharacterQuestGroupContainerModel>> CharacterQuestGroupContainers;
    Ptr<GeneralItemDataSetModel> RewardDataSet;
    WireArray<TutorialType> TutorialTypes;

    /// The first container with that label, or null.
    Ptr<CharacterQuestGroupContainerModel> GetLabelContainer(CharacterQuestGroupLabel label) const;
};
using CharacterQuestTopApi =
    GetApi<"/api/character-quest/top", CharacterQuestTopRequest, CharacterQuestTopResponse, ApiFlags::SendsManifest>;

struct CharacterQuestListRequest final : Model {
    std::int32_t QuestGroupId = 0;
};
// Being an IQuestListParam as well as a record, the response can be passed directly to code that
// knows just that interface, without copying the title or the quests.
struct CharacterQuestListResponse final : Model, IQuestListParam {
    WireString Title;
    WireArray<Ptr<QuestModel>> Quests;
    Ptr<QuestNewPopEnemyModel> NewPopEnemyAfterClear;
    Ptr<GeneralItemModel> CompleteReward;
    // Qualified because the member and its type have the same name.
    Velk::CharacterQuestGroupBadge CharacterQuestGroupBadge{};
    Ptr<GeneralItemDataSetModel> RewardDataSet;
    WireArray<TutorialType> TutorialTypes;

    // Like GetQuests, this returns a reference and no copy, so the caller must not use the result
    // after the response is gone.
    const std::string& GetTitle() const override { return Title; }
    const WireArray<Ptr<QuestModel>>& GetQuests() const override { return Quests; }
};
using CharacterQuestListApi = PostApi<"/api/character-quest/list", CharacterQuestListRequest,
                                      CharacterQuestListResponse, ApiFlags::SendsManifest>;

struct RegularEventQuestListRequest final : Model {
    std::int32_t QuestGroupId = 0;
};
// Does not implement IQuestListParam: it has no title, and its quests are in EventQuests. Code
// written for that interface cannot take it.
struct RegularEventQuestListResponse final : Model {
    WireArray<Ptr<QuestModel>> EventQuests;
    Ptr<GeneralItemDataSetModel> RewardDataSet;
};
using RegularEventQuestListApi =
    PostApi<"/api/regular-event-quest/list", RegularEventQuestListRequest, RegularEventQuestListResponse>;

} // namespace Velk
