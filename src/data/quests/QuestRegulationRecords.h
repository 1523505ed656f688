#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/quests/QuestEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// What a party must be like to enter a quest.
struct QuestEntranceRegulationModel final : Model {
    WireArray<Ptr<QuestEntranceRegulationContentModel>> Contents;
};

/// One rule of a regulation. `RegulationTypes` says which of the other fields count.
struct QuestEntranceRegulationContentModel final : Model {
    RegulationRequestType RequestType{};
    WireArray<QuestEntranceRegulationType> RegulationTypes;
    WireArray<int32_t> CharacterProfileIds;
    WireArray<int32_t> PlayableCharacterIds;
    WireArray<Ptr<UnitRegulationModel>> UnitRegulations;
    WireArray<ElementalType> ElementalTypes;
    WireArray<WeaponType> WeaponTypes;
    int32_t UnitNumber = 0;
    int32_t CombatPower = 0;
    int32_t MountMonsterGrade = 0;
    WireArray<int64_t> MountMonsterIds;
};

/// A unit that a rule names.
struct UnitRegulationModel final : Model {
    int32_t CharacterProfileId = 0;
    int32_t PlayableCharacterId = 0;
    int64_t MountMonsterId = 0;
    WireArray<int64_t> OptionMonsterIds;

    /// A character matches by its profile or by its exact id.
    bool Matches(const Ptr<UserCharacterModel>& character) const;
};

} // namespace Velk
