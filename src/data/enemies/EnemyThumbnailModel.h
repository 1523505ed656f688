#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/monsters/MonsterEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// An enemy as lists show it.
struct EnemyThumbnailModel final : Model {
    int64_t EnemyId = 0;
    WireString Name;
    int32_t IconId = 0;
    int32_t MonsterModelId = 0;
    Velk::MonsterIndexStatus MonsterIndexStatus{};
    bool IsLocked = false;
    bool IsBoss = false;
    bool IsThreat = false;
    bool IsRare = false;
    bool IsDefeatedThisTime = false;
    bool IsDefeatedInCurrentDungeonFloor = false;

    bool IsAlreadyDefeated() const;
    bool IsNewInDungeon() const;
};

/// A group of the enemies that a quest holds.
struct PopEnemyListModel final : Model {
    WireString Description;
    WireArray<Ptr<EnemyThumbnailModel>> EnemyThumbnails;
};

/// The notice of a monster that starts to appear after a clear.
struct QuestNewPopEnemyModel final : Model {
    WireString Title;
    WireString Message;
    WireString Detail;
    WireString Name;
    int32_t IconId = 0;
    Velk::MountType MountType{};
    Velk::ElementalType ElementalType{};
    int32_t Grade = 0;
};

} // namespace Velk
