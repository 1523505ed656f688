#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A passive skill that a character can train.
struct PassiveSkillTrainingModel final : Model {
    Velk::MountType MountType{};
    int32_t PassiveSkillId = 0;

    Ptr<PassiveSkillModel> PassiveSkill() const;
};

/// The costs of training passive skills.
struct PassiveSkillTrainingDataSetModel final : Model {
    WireArray<Ptr<PassiveSkillTrainingRarityDependenceModel>> RarityDependences;
    int32_t CoolTimeReductionRequiredGoldPerMinutes = 0;
};

/// What training a skill of one rarity costs.
struct PassiveSkillTrainingRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    int32_t MoneyCost = 0;
    int32_t CoolTime = 0;
};

/// A character that automatic training would use.
struct PassiveSkillTrainingCharacterModel final : Model {
    Velk::Rarity Rarity{};
    WireString UserCharacterId;
};

/// When an owned character can train again.
struct UserPassiveSkillTrainingModel final : Model {
    WireString UserCharacterId;
    DateTime EndAt;

    Ptr<UserCharacterModel> UserCharacter() const;
};

/// How long skill training takes, and what shortens it.
struct SkillTrainingDataSetModel final : Model {
    WireArray<Ptr<SkillTrainingRarityDependenceModel>> RarityDependences;
    Ptr<GeneralItemModel> BaseReduceTimeItem;
    int32_t BaseReduceTime = 0;
};

struct SkillTrainingRarityDependenceModel final : Model {
    Velk::Rarity Rarity{};
    int32_t Time = 0;
};

/// A training place of the farm, which pairs a mount monster with a character.
struct UserSkillTrainingModel final : Model {
    WireString UserSkillTrainingId;
    int32_t No = 0;
    WireString UserMountMonsterId;
    WireString UserCharacterId;
    Velk::Rarity Rarity{};
    bool IsTraining = false;
    DateTime EndAt;
    bool IsLocked = false;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
    Ptr<UserCharacterModel> UserCharacter() const;
};

} // namespace Velk
