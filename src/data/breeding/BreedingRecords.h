#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// The egg from which a monster was born.
struct MonsterEggModel final : Model {
    int32_t MonsterEggId = 0;
    Velk::Rarity Rarity{};
    int32_t ModelId = 0;
    int32_t IconId = 0;
    Velk::ElementalType ElementalType{};

    /// The icon of an egg that has none of its own.
    static constexpr int32_t DefaultIconId() { return 90000; }
};

/// An egg as an item.
struct MountMonsterEggModel final : Model {
    int32_t MountMonsterEggId = 0;
    WireString Name;
    Velk::Rarity Rarity{};
    int32_t IconId = 0;
};

/// How many eggs the user holds.
struct UserMountMonsterEggStatusModel final : Model {
    WireString UserId;
    int32_t EggCount = 0;
};

/// What hatched or was bred.
struct MountMonsterBornResultModel final : Model {
    WireString UserMountMonsterId;
    Ptr<MonsterEggModel> Egg;
    WireString NewMountMonsterEncounterText;
    WireArray<int32_t> LevelUpPlayerSkillIds;
    WireArray<int32_t> LevelUpPassiveSkillIds;
    /// The user had no monster of this kind before.
    bool IsNew = false;
    WireArray<Rarity> NewPassiveSkillRarities;
    WireArray<Rarity> DowngradePassiveSkillRarities;
    WireArray<Ptr<BreedingPassiveSkillResultModel>> LearnPassiveSkills;
    WireArray<Ptr<BreedingPassiveSkillResultModel>> NotLearnPassiveSkills;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
};

/// What became of one passive skill of a parent.
struct BreedingPassiveSkillResultModel final : Model {
    WireString ParentUserMountMonsterId;
    Ptr<PassiveSkillStatusModel> PassiveSkill;
    bool IsDowngrade = false;
};

/// Two parents that the breeding search suggests.
struct BreedingSearchPairModel final : Model {
    WireArray<WireString> UserMountMonsterIds;
};

/// One monster of a family tree.
struct MountMonsterFamilyTreeNodeModel final : Model {
    WireString UserMountMonsterId;
    WireString UserName;
    bool IsFriend = false;
    Ptr<MountMonsterThumbnailModel> Thumbnail;
    WireArray<WireString> ParentUserMountMonsterIds;

    Ptr<UserMountMonsterModel> UserMountMonster() const;
};

/// The daily limits of breeding with friends.
struct FarmBreedingDataSetModel final : Model {
    int32_t FriendBreedingLimitDailySameUser = 0;
    int32_t FriendBreedingLimitDailyTotal = 0;
};

} // namespace Velk
