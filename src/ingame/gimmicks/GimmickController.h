#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "data/gimmicks/GimmickEnums.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapEnums.h"
#include "data/record/ModelTable.h"
#include "engine/scene/Transform.h"
#include "framework/core/Locker.h"
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"
#include "ingame/gimmicks/DynamicGimmickType.h"

#include <map>

namespace Velk {

class Character;
class DeadMountMonsterGimmickObject;
class DeadMountMonsterGimmickObjectSet;
struct DropItemModel;
class AttackInteractionObject;
class DynamicGimmickObject;
class GimmickSetting;
class InteractiveObject;
class IRendererObject;
class MergeMountMonsterSequenceData;
class PositionNodeGimmickSetting;
class StatusHolderGimmickSetting;

/// Owns the gimmicks of the loaded map: the server's records, and an object placed from its kind's template for
/// each. Towns and fields place them under "GimmickRoot"; dungeons leave them to their areas.
class GimmickController final : public Object, public ILockerHandler {
public:
    static constexpr const char* GIMMICK_ROOT_NAME = "GimmickRoot";
    using SettingList = std::vector<Handle<GimmickSetting>>;

    GimmickController();

    /// Releases what is placed, and makes a new root under `parent`.
    void Initialize(const Handle<Transform>& parent);
    void UpdateGimmickTable(const std::vector<Ptr<GimmickModel>>& records);
    void UpdateGimmickTable(const Ptr<GimmickModel>& record);
    void TruncateGimmickTable();
    /// Forgets the templates that the placing passes of the map have loaded; the map's release does it.
    void ReleaseTemplates();
    /// Places every record of the table that has a template, one after the other; each template loads once a map.
    Routine CreateGimmickByRegisteredModels();
    /// Merges the record, then places it; tells `onComplete` the setting, or none.
    Routine AddCreateGimmick(Ptr<GimmickModel> record, Action<Handle<GimmickSetting>> onComplete);
    /// The merge points follow the battle state of the map entered, and stop following that of the map left.
    void RegisterEvents();
    void RemoveEvents(MapType lastMapType);

    /// None for id 0; the latest placed of that id.
    Handle<GimmickSetting> GetGimmickSetting(uint64_t id) const;
    bool IsExistGimmickSetting(uint64_t id) const { return static_cast<bool>(GetGimmickSetting(id)); }
    Handle<GimmickSetting> GetGimmickSetting(GimmickType kind) const;
    bool IsExistGimmickSetting(GimmickType kind) const { return static_cast<bool>(GetGimmickSetting(kind)); }
    Handle<PositionNodeGimmickSetting> GetPositionNode(PositionNodeGroup group, int32_t no) const;
    SettingList GetGimmickSettings(GimmickType kind) const;
    std::vector<IRendererObject*> GetRendererGimmickSettings() const;
    std::optional<Vector3> GetWarpPosition(uint64_t toMapId) const;
    std::optional<Vector3> GetFirstMapWarpPosition() const;

    /// False for a missing setting.
    bool EnableGimmick(const Handle<GimmickSetting>& setting, bool enable);
    bool EnableGimmick(uint64_t id, bool enable) { return EnableGimmick(GetGimmickSetting(id), enable); }
    void SetActiveAllGimmick(bool active);
    void AddAttackInteractiveGimmick(const Handle<AttackInteractionObject>& target);
    /// Keeps the object's local transform values.
    void AddGimmickRoot(const Handle<SceneObject>& object);

    /// Pauses every interactive gimmick until the handle is disposed; locks count.
    [[nodiscard]] Ptr<LockHandle> HandledLock() { return m_MapGimmickPauseLocker->HandledLock(); }
    bool IsPaused() const { return m_MapGimmickPauseLocker->IsLocked(); }
    void Pause();
    void Resume();

    /// Loads the templates of the dynamic gimmicks that attacks set up. The pool keeps them for good, so the
    /// holders handed over are none.
    Routine LoadDynamicGimmick(std::vector<DynamicGimmickType> types,
                               Action<std::vector<Ptr<AssetHolderBase>>> onLoaded);
    void RegisterDynamicGimmickObject(const Handle<DynamicGimmickObject>& object);
    void RemoveDynamicGimmickObject(const Handle<DynamicGimmickObject>& object);
    void ReleaseStatusHolderGimmicks();
    /// The defended objects of the map, nearest to the player first, each numbered by its rank.
    std::vector<Ptr<DungeonStatusHolderGimmickInfo>> GetStatusHolderGimmickInfo() const;

    /// Makes the merge point that a defeated mount monster's body becomes, where it fell; none without the merge
    /// performance's settings.
    Handle<DeadMountMonsterGimmickObject> CreateMergeGimmickObject(const Handle<Character>& character,
                                                                   int32_t mapEnemyId, bool isSuccess,
                                                                   const Ptr<DropItemModel>& mergeDropItem);
    /// A merge point that has not started merging; with `successOnly`, a successful one.
    bool IsExistMergeMoumonGimmick(bool successOnly) const;
    /// That merge point still waits.
    bool IsExistMergeMoumonGimmick(const Handle<DeadMountMonsterGimmickObject>& mergePoint) const;
    /// The merge points whose merge succeeds, merging or not.
    std::vector<Handle<DeadMountMonsterGimmickObject>> GetSuccessMergeMoumonGimmicks() const;
    /// A merge point for the map enemy is coming (a defeated boss).
    void NotifyScheduleMergeMapEnemyId(int32_t mapEnemyId);
    /// Plays the merge of every merge point one after another, then calls back.
    void StartMergePerformanceForce(Action<> onComplete);
    const Ptr<DeadMountMonsterGimmickObjectSet>& DeadMoumonGimmickSet() const { return m_DeadMoumonGimmickSet; }
    const Ptr<MergeMountMonsterSequenceData>& MergeSequenceData() const { return m_MergeSequenceData; }
    /// For a controller made before its settings could load.
    void SetMergeSequenceData(Ptr<MergeMountMonsterSequenceData> data) { m_MergeSequenceData = std::move(data); }

    /// The template name of the record's kind; empty for a kind that is not placed.
    static std::string GetGimmickAssetName(const GimmickModel& record);

    const ModelTable<GimmickModel>& Gimmicks() const { return m_Gimmicks; }
    std::vector<Ptr<GimmickModel>> GimmickModels() const { return m_Gimmicks.All(); }
    const SettingList& GimmickSettingList() const { return m_GimmickSettingList; }
    const std::vector<Handle<InteractiveObject>>& InteractiveObjectList() const { return m_InteractiveObjectList; }
    const std::vector<Handle<AttackInteractionObject>>& AttackInteractableGimmickList() const {
        return m_AttackInteractableGimmickList;
    }
    const std::vector<Handle<StatusHolderGimmickSetting>>& StatusHolderGimmickList() const {
        return m_StatusHolderGimmickList;
    }
    const Handle<Transform>& GimmickRoot() const { return m_GimmickRoot; }

private:
    struct TemplateCache final : Object {
        std::map<std::string, Ptr<SceneObject>> templates;
    };

    void OnLocked(Locker& locker) override;
    void OnUnlocked(Locker& locker) override;
    void ReleaseGimmickObject();
    Routine CreateGimmick(Ptr<GimmickModel> record, Ptr<TemplateCache> cache,
                          Action<Handle<GimmickSetting>> onComplete);
    /// Loads every named template into the cache once; one that fails is cached as none.
    Routine LoadTemplates(std::vector<std::string> names, Ptr<TemplateCache> cache);

    ModelTable<GimmickModel> m_Gimmicks;
    /// The templates of the map in play, kept from one placing pass to the next.
    Ptr<TemplateCache> m_MapTemplates = Make<TemplateCache>();
    SettingList m_GimmickSettingList;
    std::vector<Handle<InteractiveObject>> m_InteractiveObjectList;
    std::vector<Handle<AttackInteractionObject>> m_AttackInteractableGimmickList;
    std::vector<Handle<StatusHolderGimmickSetting>> m_StatusHolderGimmickList;
    Ptr<Locker> m_MapGimmickPauseLocker;
    Ptr<DeadMountMonsterGimmickObjectSet> m_DeadMoumonGimmickSet;
    Ptr<MergeMountMonsterSequenceData> m_MergeSequenceData;
    Handle<Transform> m_GimmickRoot;
    Handle<SceneObject> m_GimmickRootObject;
};

} // namespace Velk
