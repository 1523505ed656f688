/*
 * Declares the calls behind the monster dictionary: a top call, a thumbnail list for mount
 * monsters and one for option monsters, and a detail call for each kind. The detail requests take
 * the id of one monster, and their responses gather its models, drop quests and skills. The top
 * and thumbnail calls set SendsManifest, but the detail calls do not.
 */
#pragma once

#include "data/monsters/MonsterEnums.h"
#include "data/monsters/MonsterIndexRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/quests/QuestModel.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "net/endpoints/Endpoint.h"

// The monster dictionary.

namespace Velk {

struct MonsterIndexTopRequest final : Model {};
// Request and response are both empty, yet both types are still needed as arguments of the alias.
struct MonsterIndexTopResponse final : Model {};
using MonsterIndexTopApi =
    GetApi<"/api/monster-index/top", MonsterIndexTopRequest, MonsterIndexTopResponse, ApiFlags::SendsManifest>;

struct MonsterIndexMountMonsterRequest final : Model {};
struct MonsterIndexMountMonsterResponse final : Model {
    WireArray<Ptr<MountMonsterThumbnailModel>> Thumbnails;
};
using MonsterIndexMountMonsterApi = PostApi<"/api/monster-index/mount-monster", MonsterIndexMountMonsterRequest,
                                            MonsterIndexMountMonsterResponse, ApiFlags::SendsManifest>;

struct MonsterIndexOptionMonsterRequest final : Model {};
struct MonsterIndexOptionMonsterResponse final : Model {
    // The element type differs from that of the mount monster call, so the two Thumbnails lists
    // cannot be handled as one type.
    WireArray<Ptr<OptionMonsterThumbnailModel>> Thumbnails;
};
using MonsterIndexOptionMonsterApi = PostApi<"/api/monster-index/option-monster", MonsterIndexOptionMonsterRequest,
                                             MonsterIndexOptionMonsterResponse, ApiFlags::SendsManifest>;

struct MonsterIndexMountMonsterDetailRequest final : Model {
    // This id has 64 bits. Passing it through a 32-bit variable would cut off large values.
    std::int64_t MountMonsterId = 0;
};
struct MonsterIndexMountMonsterDetailResponse final : Model {
    Ptr<MountMonsterModel> MountMonster;
    Ptr<MonsterModel> Monster;
    WireArray<Ptr<ModifiedQuestModel>> DropQuests;
    WireArray<Ptr<MonsterDescriptionModel>> Descriptions;
    // Holds enum values rather than Ptr, so unlike the model lists around it, this one cannot
    // contain a null entry.
    WireArray<MonsterTrainedStatusType> StrongStatusTypes;
    WireArray<MonsterTrainedStatusType> WeakStatusTypes;
    WireArray<Ptr<PlayerSkillModel>> DefaultPlayerSkills;
    WireArray<Ptr<PlayerSkillModel>> RareDefaultPlayerSkills;
    WireArray<Ptr<PassiveSkillModel>> DefaultPassiveSkills;
    // The parents come in two separate lists. Nothing in the record pairs their entries or makes
    // their lengths equal, so do not use an index from one list in the other.
    WireArray<Ptr<MountMonsterThumbnailModel>> ParentMountMonsterThumbnails1;
    WireArray<Ptr<MountMonsterThumbnailModel>> ParentMountMonsterThumbnails2;
    bool HasOtherBreedingRecipe = false;
};
using MonsterIndexMountMonsterDetailApi =
    PostApi<"/api/monster-index/mount-monster-detail", MonsterIndexMountMonsterDetailRequest,
            MonsterIndexMountMonsterDetailResponse>;

struct MonsterIndexOptionMonsterDetailRequest final : Model {
    std::int64_t OptionMonsterId = 0;
};
struct MonsterIndexOptionMonsterDetailResponse final : Model {
    Ptr<OptionMonsterModel> OptionMonster;
    Ptr<MonsterModel> Monster;
    WireArray<Ptr<ModifiedQuestModel>> DropQuests;
    // One description, which may be null, where the mount monster's response has a list that may
    // be empty. Code shared by both has to cover the two cases.
    Ptr<MonsterDescriptionModel> Description;
    Ptr<OptionMonsterSkillModel> OptionMonsterSkill;
};
using MonsterIndexOptionMonsterDetailApi =
    PostApi<"/api/monster-index/option-monster-detail", MonsterIndexOptionMonsterDetailRequest,
            MonsterIndexOptionMonsterDetailResponse>;

} // namespace Velk
