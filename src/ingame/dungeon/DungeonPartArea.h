#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "framework/futures/Future.h"
#include "ingame/dungeon/DungeonUtils.h"
#include "ingame/map/minimap/MiniMapAreaData.h"

namespace Velk {

class Character;
class DeadMountMonsterGimmickObject;
class DoorGimmickSetting;
struct DungeonGateConnectData;
class DungeonGeneralSetting;
class DungeonPartArea;
class DungeonParts;
class DungeonTeleportCoordinate;
class EnemyGroupState;
class EnemyPopState;
class GimmickSetting;
class MapIconInfo;
class PlayerUnit;
class StatusHolderGimmickSetting;
struct EnemyUnitModel;
struct MapEnemyGroupModel;

/// The data half of an area of a dungeon floor: its ids, bounds and map picture, its lock state on the map, its
/// teleport point and its live lists. It is the area's picture on the mini-map too.
class DungeonPartAreaData final : public MapAreaImageInfo {
public:
    /// An area of no part, for tests of what listens to areas.
    DungeonPartAreaData();
    /// From an installed part.
    explicit DungeonPartAreaData(const DungeonParts& part);

    uint64_t PartId = 0;
    std::string VisualName;
    std::string PartName;
    /// The installation's area id.
    int32_t PartAreaId = 0;
    std::vector<Ptr<DungeonGateConnectData>> GateConnects;
    Vector2 MapImageOffset;
    Vector2 MapImageFieldSize;
    /// The enemies of the area's current groups that are alive in the world.
    std::vector<Handle<Character>> EnemyCharacterList;
    std::vector<Handle<StatusHolderGimmickSetting>> StatusHolderGimmickList;
    std::vector<int32_t> HpEmptyMapEnemyIdList;

    const Ptr<DungeonTeleportCoordinate>& TeleportPoint() const { return m_TeleportPoint; }
    bool IsUnlocked() const { return LockState == MapAreaLockState::Unlocked; }
    bool IsExistEnemyCharacter() const { return !EnemyCharacterList.empty(); }
    /// Borders included; only x and z count.
    bool IsInsideInnerConnectPos(Vector3 position) const { return m_Bounds2DInnerConnectPos.IsInside(position); }
    bool IsInsideInnerDoors(Vector3 position) const { return m_Bounds2DInnerDoors.IsInside(position); }
    const DungeonUtils::BoundsSimple2D& InnerConnectBounds() const { return m_Bounds2DInnerConnectPos; }
    const DungeonUtils::BoundsSimple2D& InnerDoorBounds() const { return m_Bounds2DInnerDoors; }

    /// Locked becomes only visible.
    void VisibleOnly();
    /// Anything below unlocked becomes unlocked.
    void Unlock();
    void AddEnemy(const Handle<Character>& enemy);
    void RemoveEnemy(const Handle<Character>& enemy);
    void AddHpEmptyMapEnemy(int32_t mapEnemyId) { HpEmptyMapEnemyIdList.push_back(mapEnemyId); }
    bool IsExistHpEmptyMapEnemyId(int32_t mapEnemyId) const;
    void AddStatusHolderGimmick(const Handle<StatusHolderGimmickSetting>& setting);
    void RemoveStatusHolderGimmick(const Handle<StatusHolderGimmickSetting>& setting);

    int32_t AreaId() const override { return PartAreaId; }
    bool IsEqualsMapAreaId(uint64_t mapAreaId) const override { return static_cast<uint64_t>(PartAreaId) == mapAreaId; }
    uint64_t GetMapAreaId() const override { return static_cast<uint64_t>(PartAreaId); }
    std::string GetMapAreaName() const override { return PartName; }
    std::string GetMapAreaDungeonVisualName() const override { return VisualName; }

private:
    struct Placement;
    DungeonPartAreaData(const DungeonParts& part, const Placement& placement);

    DungeonUtils::BoundsSimple2D m_Bounds2DInnerConnectPos;
    DungeonUtils::BoundsSimple2D m_Bounds2DInnerDoors;
    Ptr<DungeonTeleportCoordinate> m_TeleportPoint;
};

/// A behaviour that an area carries for its part's category.
class DungeonPartAreaBehaviour : public Object {
public:
    explicit DungeonPartAreaBehaviour(Weak<DungeonPartArea> area) : m_PartArea(std::move(area)) {}
    Ptr<DungeonPartArea> PartArea() const { return m_PartArea.Pin(); }
    virtual void Dispose() {}
    virtual void OnAddGimmick(const Handle<GimmickSetting>& /*setting*/) {}

    /// A reward room's behaviour; none for other categories.
    static Ptr<DungeonPartAreaBehaviour> CreateCategoryBehaviour(const Ptr<DungeonPartArea>& area);

private:
    Weak<DungeonPartArea> m_PartArea;
};

/// Keeps a reward room's enemies unhurt and idle until the room's mission starts.
class DungeonPartAreaRewardRoomBehaviour final : public DungeonPartAreaBehaviour {
public:
    explicit DungeonPartAreaRewardRoomBehaviour(const Ptr<DungeonPartArea>& area);
    void Dispose() override;
    void OnAddGimmick(const Handle<GimmickSetting>& setting) override;

private:
    void OnCreateEnemy(const Handle<Character>& enemy);
    void OnReleaseEnemy(const Ptr<EnemyPopState>& popState);
    void OnStartMission();

    bool m_EnemyCreated = false;
    bool m_Started = false;
    Subscription m_OnCreate;
    Subscription m_OnRelease;
    Subscription m_OnStartMission;
};

/// The run-time area of one installed part of a dungeon floor: its enemy groups and when they spawn and vanish, the
/// hate between the party and its enemies, its gimmicks, doors and status holders, its teleport point and map icons,
/// and the events that rooms and missions listen to.
class DungeonPartArea : public Object {
public:
    VELK_MEMBER_ENUM(PlayerExistState, None = 0, Exist = 1, ExistInDoors = 2);

    /// An area of no part, for tests of what listens to areas.
    explicit DungeonPartArea(Ptr<DungeonPartAreaData> data);
    /// Registers its teleport point with the map and listens to the enemy manager.
    DungeonPartArea(Handle<DungeonParts> part, Ptr<DungeonGeneralSetting> setting);
    /// Adds the category behaviour; called right after construction.
    void Initialize();
    /// Stops listening, and disposes the behaviours.
    void OnRelease();

    const Ptr<DungeonPartAreaData>& AreaData() const { return m_AreaData; }
    const Handle<DungeonParts>& Part() const { return m_Part; }
    int32_t PartAreaId() const { return m_AreaData->PartAreaId; }
    DungeonPartCategory PartCategory() const;
    DungeonPartCategoryDetail PartCategoryDetail() const;
    DungeonPartType PartType() const;
    /// The part's gate of that number; none out of range or without part data.
    const DungeonGateData* FindGate(int32_t gateNo) const;
    bool IsActive() const { return m_IsActive; }
    PlayerExistState CurrentPlayerExistState() const { return m_CurrentPlayerExistState; }
    const std::vector<Ptr<PlayerUnit>>& ExistPlayerUnits() const { return m_ExistPlayerUnitList; }
    /// None until the first group was added, and again after the last one died.
    const std::vector<Ptr<MapEnemyGroupModel>>* CurrentEnemyGroupList() const { return m_CurrentEnemyGroupList.get(); }
    const std::vector<Ptr<MapEnemyGroupModel>>* WaitEnemyGroupList() const { return m_WaitEnemyGroupList.get(); }
    const std::vector<Ptr<MapEnemyGroupModel>>* EventEnemyGroupList() const { return m_EventEnemyGroupList.get(); }
    int32_t AreaDefeatEnemyCount() const { return m_AreaDefeatEnemyCount; }
    /// The spawn total of the area's groups less their defeats.
    int32_t AreaRemainedEnemyCount() const { return m_AreaRemainedEnemyCount; }
    void SetAreaRemainedEnemyCount(int32_t count) { m_AreaRemainedEnemyCount = count; }
    const std::vector<Handle<GimmickSetting>>& GimmickSettingList() const { return m_GimmickSettingList; }
    const std::vector<Handle<DoorGimmickSetting>>& DoorGimmickList() const { return m_DoorGimmickList; }
    const Ptr<MapIconInfo>& TeleportIcon() const { return m_TeleportIcon; }
    bool IsLocatedEventEnemies() const { return m_IsLocatedEventEnemies; }
    bool IsPopEnemyAtEntered() const { return m_IsPopEnemyAtEntered; }
    bool IsPopEnemyAuto() const { return m_IsPopEnemyAuto; }
    bool IsVanishPending() const;
    bool IsClosed = false;
    bool HasBossPopSetting = false;

    // Presence
    void EnterCurrentPlayer(const Ptr<PlayerUnit>& unit);
    void ExitCurrentPlayer(const Ptr<PlayerUnit>& unit);
    void ReflectExistCurrentPlayerPosition(Vector3 position);
    void EnterInnerDoorsCurrentPlayer();
    void ChangeCurrentPlayer(const Ptr<PlayerUnit>& prevUnit, const Ptr<PlayerUnit>& nextUnit);
    void EnterRemotePlayer(const Ptr<PlayerUnit>& unit);
    void ExitRemotePlayer(const Ptr<PlayerUnit>& unit);

    // Activation and map
    void Activate();
    void Inactivate();
    void Unlock();
    void VisualizeArea();
    void ResetMapIcon();
    void ActivateTeleport();

    // Enemies
    void AddEnemyGroups(const Ptr<EnemyGroupState>& groupState);
    void InitialPopCurrentEnemies();
    void PopCurrentEnemies() { PopCurrentEnemies(false); }
    void PopCurrentEnemies(bool isForce);
    /// One future per spawned group, completed with its state, in group order.
    Ptr<Future<std::vector<Ptr<EnemyGroupState>>>> ForcePopCurrentEnemies(bool isVisible, int32_t invincibleType);
    void VanishCurrentEnemies();
    void RunVanishEnemies(float waitTime, bool isForce);
    bool IsExistCurrentEnemies() const { return m_CurrentEnemyGroupList && !m_CurrentEnemyGroupList->empty(); }
    bool IsExistWaitEnemies() const { return m_WaitEnemyGroupList && !m_WaitEnemyGroupList->empty(); }
    bool HasMidBoss() const;
    void SetPopEnemyAtPlayerEntered(bool flag) { m_IsPopEnemyAtEntered = flag; }
    /// A reward room keeps it on.
    void SetPopEnemyAuto(bool flag);

    // Gimmicks and doors
    void AddGimmick(const Handle<GimmickSetting>& setting);
    void CloseDoor();
    void OpenDoor();

    // The enemy manager's events, for every enemy of the floor
    void OnCreateEnemy(const Handle<Character>& enemy);
    void OnReleaseEnemy(const Ptr<EnemyPopState>& popState);
    void OnHpEmptyEnemy(const Ptr<EnemyPopState>& popState);
    void OnDeadEnemyGroup(const Ptr<EnemyGroupState>& groupState);
    void OnDefeatEnemy(const Ptr<EnemyUnitModel>& unit);

    Action<> onHpEmptyAllEnemies;
    /// An enemy anywhere on the floor was defeated while this area has no current and no waiting group.
    Action<> onAnnihilated;
    Action<int32_t> onDefeatEnemyGroup;
    /// An enemy of a current group ran out of hit points or began to escape.
    Action<Handle<Character>, Ptr<EnemyUnitModel>> onHpEmptyEnemy;
    /// An enemy of a current group, or one it summoned, was created.
    Action<Handle<Character>> onCreateEnemy;
    Action<Ptr<EnemyPopState>> onReleaseEnemy;
    Action<> onActivateTeleport;
    Action<Handle<StatusHolderGimmickSetting>> onDiedStatusHolderGimmick;

private:
    bool IsCurrentGroupNo(int32_t groupNo) const;
    bool BelongsToCurrentGroup(const Ptr<EnemyPopState>& popState) const;
    void AddToCurrentEnemyList(const Ptr<MapEnemyGroupModel>& group);
    void OnHpEmptyAllEnemies();
    void RegisterHate(const Ptr<PlayerUnit>& unit, const Handle<Character>& enemy, bool isAdd) const;
    void RegisterUnitHate(const Ptr<PlayerUnit>& unit, bool isAdd) const;
    void RegisterStatusHolderHate(const Handle<Character>& enemy, bool isAdd) const;
    Routine VanishAfter(float waitTime, bool isForce);
    std::vector<Ptr<MapEnemyGroupModel>> SpawnableCurrentGroups() const;
    void ShowFastTravelIfStaying(bool show) const;

    Ptr<DungeonPartAreaData> m_AreaData;
    Handle<DungeonParts> m_Part;
    Ptr<DungeonGeneralSetting> m_GeneralSetting;
    bool m_IsActive = false;
    std::vector<Ptr<PlayerUnit>> m_ExistPlayerUnitList;
    std::unique_ptr<std::vector<Ptr<MapEnemyGroupModel>>> m_CurrentEnemyGroupList;
    std::unique_ptr<std::vector<Ptr<MapEnemyGroupModel>>> m_WaitEnemyGroupList;
    std::unique_ptr<std::vector<Ptr<MapEnemyGroupModel>>> m_EventEnemyGroupList;
    int32_t m_AreaDefeatEnemyCount = 0;
    int32_t m_AreaRemainedEnemyCount = 0;
    bool m_IsPopEnemyAtEntered = true;
    bool m_IsPopEnemyAuto = true;
    std::vector<Ptr<DungeonPartAreaBehaviour>> m_BehaviourList;
    std::vector<Handle<GimmickSetting>> m_GimmickSettingList;
    std::vector<Handle<DoorGimmickSetting>> m_DoorGimmickList;
    Ptr<MapIconInfo> m_TeleportIcon;
    Ptr<MapIconInfo> m_FloorWarpStaticIcon;
    RoutineHandle m_EnemyVanishWaitRoutine;
    PlayerExistState m_CurrentPlayerExistState = PlayerExistState::None;
    bool m_IsLocatedEventEnemies = false;
    std::vector<Subscription> m_EnemyManagerSubscriptions;
    std::vector<Subscription> m_StatusHolderSubscriptions;
};

} // namespace Velk
