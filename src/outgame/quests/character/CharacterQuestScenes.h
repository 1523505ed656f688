#pragma once

#include "app/scenes/PlaceholderScene.h"
#include "ingame/quests/QuestRewardRecords.h"

// The character quests: their groups, and the quests of one group.

namespace Velk {

struct CharacterQuestListResponse;

/// The character quests' groups under their rarity tabs.
class CharacterQuestGroupListScene : public PlaceholderScene {
private:
    VELK_REFLECT(CharacterQuestGroupListScene);
};

/// What the quests of one character quest group are opened with: the list already fetched.
class CharacterQuestSelectSceneParam final : public Object {
public:
    Ptr<CharacterQuestListResponse> Resp;
    int32_t QuestGroupId = 0;
    std::optional<QuestOpenParam> SelectedQuestParam;
};

/// The quests of one character quest group.
class CharacterQuestSelectScene : public PlaceholderSceneOf<CharacterQuestSelectSceneParam> {
public:
    using Parameter = CharacterQuestSelectSceneParam;

private:
    VELK_REFLECT(CharacterQuestSelectScene);
};

} // namespace Velk
