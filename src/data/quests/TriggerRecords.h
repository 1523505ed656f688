#pragma once

#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A condition that unlocks a quest. At most the parameter of its own type is set.
struct TriggerModel final : Model {
    WireString Message;
    Velk::TriggerType TriggerType{};
    bool IsFired = false;
    Ptr<TriggerParamPlayableCharacterObtainModel> PlayableCharacterObtain;
    Ptr<TriggerParamMountMonsterObtainModel> MountMonsterObtain;
    Ptr<TriggerParamBreederRankAchieveModel> BreederRankAchieve;
};

struct TriggerGroupModel final : Model {
    WireString Message;
    Velk::TriggerType TriggerType{};
    WireArray<Ptr<TriggerModel>> Triggers;
};

struct TriggerParamPlayableCharacterObtainModel final : Model {
    int32_t PlayableCharacterId = 0;
};

struct TriggerParamMountMonsterObtainModel final : Model {
    Ptr<MountMonsterQuestDropModel> ObtainTargetMountMonsterQuestDrop;
    WireArray<Ptr<MountMonsterQuestDropModel>> BreedTargetMountMonsterQuestDrops;
};

struct TriggerParamBreederRankAchieveModel final : Model {
    WireString Name;
    int32_t IconId = 0;
};

/// The quests in which a mount monster drops.
struct MountMonsterQuestDropModel final : Model {
    Ptr<MountMonsterModel> MountMonster;
    WireArray<WireString> ProbabilityTexts;
    WireArray<Ptr<ModifiedQuestModel>> DropQuests;
    WireArray<WireString> QuestNames;
};

} // namespace Velk
