/*
 * Registers eggs, breeding results, suggested pairs and family tree nodes. Results and nodes name
 * a monster by its id, and their accessors fetch it from the registry's user monsters when asked.
 */
#include "data/breeding/BreedingRecords.h"

#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

// Despite the similar names, this and the egg below are separate tables with separate keys; only
// this one has a model and an element.
VELK_RECORD(MonsterEggModel, MonsterEggId, Rarity, ModelId, IconId, ElementalType).Key("MonsterEggId");
VELK_RECORD(MountMonsterEggModel, MountMonsterEggId, Name, Rarity, IconId).Key("MountMonsterEggId");
VELK_RECORD(UserMountMonsterEggStatusModel, UserId, EggCount).Key("UserId");
VELK_RECORD(MountMonsterBornResultModel, UserMountMonsterId, Egg, NewMountMonsterEncounterText, LevelUpPlayerSkillIds,
            LevelUpPassiveSkillIds, IsNew, NewPassiveSkillRarities, DowngradePassiveSkillRarities, LearnPassiveSkills,
            NotLearnPassiveSkills);
VELK_RECORD(BreedingPassiveSkillResultModel, ParentUserMountMonsterId, PassiveSkill, IsDowngrade);
VELK_RECORD(BreedingSearchPairModel, UserMountMonsterIds);
// Parents are listed by the same kind of id that keys a node, so the tree is followed through ids,
// not pointers.
VELK_RECORD(MountMonsterFamilyTreeNodeModel, UserMountMonsterId, UserName, IsFriend, Thumbnail,
            ParentUserMountMonsterIds)
    .Key("UserMountMonsterId");
VELK_RECORD(FarmBreedingDataSetModel, FriendBreedingLimitDailySameUser, FriendBreedingLimitDailyTotal);

// The result holds no copy of the monster, so what this finds depends on the registry at the time
// of the call.
Ptr<UserMountMonsterModel> MountMonsterBornResultModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

Ptr<UserMountMonsterModel> MountMonsterFamilyTreeNodeModel::UserMountMonster() const {
    return Database::I().UserMountMonsters().FindByKey(UserMountMonsterId);
}

} // namespace Velk
