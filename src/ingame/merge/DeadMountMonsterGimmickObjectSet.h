#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "data/maps/MapEnums.h"
#include "engine/core/Object.h"
#include "ingame/merge/IMergeSituationActivator.h"

namespace Nivora {
class LockHandle;
}

namespace Velk {

class DeadMountMonsterGimmickObject;
class DungeonGeneralSetting;
class DungeonParts;
struct GimmickModel;

/// The merge points of the current map. It follows the map's battle state: the merge HUD hides during a fight, and
/// a boss's merge chance is announced once the fight is over.
class DeadMountMonsterGimmickObjectSet final : public Object, public IMergeSituationActivator {
public:
    /// A map enemy whose merge point is about to come, and that point once it has.
    struct NotNotifiedInfo {
        int32_t mapEnemyId = -1;
        Handle<DeadMountMonsterGimmickObject> gimmick;
    };

    DeadMountMonsterGimmickObjectSet() { m_NotNotifiedGimmickList.reserve(1); }

    /// Forgets the points and the announcements; listeners stay.
    void Clear();
    void NotifyScheduledMergeMapEnemyId(int32_t mapEnemyId);
    /// Holds the point until it has finished or is destroyed, and pairs it with the announcements of its enemy.
    void Add(const Handle<DeadMountMonsterGimmickObject>& point);
    /// A held point that has not started merging; with `successOnly`, a successful one.
    bool IsExistMergeGimmicks(bool successOnly) const;
    bool IsExistMergeGimmick(const Handle<DeadMountMonsterGimmickObject>& point) const;
    /// Appends the successful points, merging or not.
    void GetSuccessMergeGimmicks(std::vector<Handle<DeadMountMonsterGimmickObject>>* list) const;
    /// Listens to the battle state: the dungeon's enemies in the current area, or the field's battle flag.
    void RegisterEvents();
    void RemoveEvents(MapType lastMapType);
    /// Runs the merge of every held point one after another, each behind a confirmation, then calls back. Points
    /// no longer held or already merging are passed over; on a map other than a dungeon none is placed.
    void RunMergePerformanceAllGimmicksStepByStep(Action<> onComplete);
    /// Locks input and makes the player invincible for one merge; skipped while all points merge.
    void SetupMergeSituation() override;
    void ReleaseMergeSituation() override;
    bool IsRunningAllMergePerformance() const { return m_IsRunningAllMergePerformance; }
    /// What a change of the battle state does; an unchanged state does nothing.
    void OnUpdateBattle(bool isInBattle);

    const std::vector<Handle<DeadMountMonsterGimmickObject>>& GimmickList() const { return m_GimmickList; }
    const std::vector<NotNotifiedInfo>& NotNotifiedGimmickList() const { return m_NotNotifiedGimmickList; }

    /// Puts the point at the part's middle and the player at the part's last start point, facing as it does; in a
    /// reward room, or a part without a start point, the player stands where the dungeon's setting says, before the
    /// monster, and faces the middle.
    static void PlaceInPart(const Handle<DeadMountMonsterGimmickObject>& point, const DungeonParts& part,
                            DungeonPartCategory category, const Ptr<DungeonGeneralSetting>& setting);

private:
    void EvaluateNotNotified();
    void Remove(const Handle<DeadMountMonsterGimmickObject>& point);
    Routine MergeAllStepByStep(Action<> onComplete);
    Routine MergeOne(Handle<DeadMountMonsterGimmickObject> point);
    void PlaceForPerformance(const Handle<DeadMountMonsterGimmickObject>& point) const;

    static Ptr<GimmickModel> LastStartPoint(const DungeonParts& part);

    std::vector<Handle<DeadMountMonsterGimmickObject>> m_GimmickList;
    std::vector<NotNotifiedInfo> m_NotNotifiedGimmickList;
    bool m_IsInBattle = false;
    Action<bool> m_OnUpdateBattle;
    Ptr<LockHandle> m_InputLock;
    Ptr<LockHandle> m_InputUILock;
    bool m_IsRunningAllMergePerformance = false;
};

} // namespace Velk
