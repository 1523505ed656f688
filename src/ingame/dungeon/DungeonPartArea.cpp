/*
 * Runs one installed part of a dungeon floor: its map data, the units staying in it, its enemy
 * groups, doors and gimmicks. The enemy manager's events reach each area built from a part, and
 * handlers compare group numbers to decide what concerns them. A group starts in the current,
 * event or wait list; defeats move waiting groups to the current list, and when both current and
 * waiting groups are gone the teleport opens and the lists are dropped. Entering, leaving and
 * activating the area decide when current groups pop or vanish. Presence and spawn handlers both
 * register hate, so the pairs match whichever side arrives first.
 */
#include "ingame/dungeon/DungeonPartArea.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/InvincibleModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/hate/HateModule.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "data/battle/BattleRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/challenge/DungeonAnnihilationGimmick.h"
#include "ingame/dungeon/DungeonController.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/gimmicks/defense/StatusHolderGimmickSetting.h"
#include "ingame/gimmicks/doors/DoorGimmick.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

namespace {

// Null while the UI manager is not up, so callers test the handle before they add or change an
// icon.
Handle<UIMiniMap> MiniMap() {
    return UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
}

Ptr<PlayerUnit> CurrentUnit() {
    if (!CharacterManager::IsValid() || !CharacterManager::I()->PlayerUnitSet())
        return nullptr;
    return CharacterManager::I()->PlayerUnitSet()->Current();
}

template <class T>
void EraseAll(std::vector<T>& list, const T& item) {
    // Removes each equal entry, not just the first: a unit that was pushed twice is gone after one
    // exit.
    std::erase(list, item);
}

void SetAIEnabled(const Handle<Character>& enemy, bool enabled) {
    if (!enemy)
        return;
    // A character without an AI component is left as it is.
    if (const Handle<AI::AIController> ai = enemy->GetSceneObject()->GetComponent<AI::AIController>())
        ai->SetEnabled(enabled);
}

} // namespace

// The data

struct DungeonPartAreaData::Placement {
    // World x and z in a Vector2, so its y holds the world z. Stays at the default when the part
    // has no model.
    Vector2 mapCenter;
    Vector2 mapSize;
    int32_t angle = 0;

    explicit Placement(const DungeonParts& part) {
        const Ptr<DungeonPartInstallData>& install = part.InstallData();
        // Install data, part data and model may each be missing. Without install data the angle is
        // 0 and the position the default, and the model alone still gives a size.
        const Ptr<DungeonPartData>& data = part.PartsData();
        const Ptr<DungeonPartModelData> model = data ? data->ModelData() : nullptr;
        angle = install ? install->AngleY : 0;
        const Vector3 position = install ? install->Position : Vector3();
        if (model) {
            // The image offset is local to the part, so it is turned by the installed angle before
            // the world position is added. Adding first would swing the part's position around the
            // world origin.
            mapCenter =
                QuaternionByFixedAngle::Rotate(angle, model->MapImageOffset()) + Vector2(position.x, position.z);
            // Extents are half sizes: extents of (10, 15) give a map size of (20, 30).
            mapSize = model->MapImageFieldExtents() * 2.0f;
        }
    }
};

DungeonPartAreaData::DungeonPartAreaData() : MapAreaImageInfo({}, {}, 0) {}

// Works out the placement first and delegates, because the base class needs centre, size and angle
// in its initialiser, before any statement of a constructor body can run.
DungeonPartAreaData::DungeonPartAreaData(const DungeonParts& part) : DungeonPartAreaData(part, Placement(part)) {}

DungeonPartAreaData::DungeonPartAreaData(const DungeonParts& part, const Placement& placement)
    : MapAreaImageInfo(placement.mapCenter, placement.mapSize, static_cast<float>(placement.angle)),
      MapImageOffset(placement.mapCenter), MapImageFieldSize(placement.mapSize) {
    const Ptr<DungeonPartInstallData>& install = part.InstallData();
    const Ptr<DungeonPartData>& data = part.PartsData();
    const Ptr<DungeonPartModelData> model = data ? data->ModelData() : nullptr;
    const Vector3 position = install ? install->Position : Vector3();
    if (data) {
        PartId = data->Id();
        PartName = data->Name();
    }
    if (install) {
        PartAreaId = install->AreaId;
        GateConnects = install->GateConnects;
        // The install data's name is only a fallback for part data that is missing or has an empty
        // name.
        if (PartName.empty())
            PartName = install->PartName;
    }
    // Everything below needs the model. Without one the area keeps its ids and gates, but gets no
    // bounds and no teleport point. A model also implies that data is set, which is why *data
    // needs no test of its own further down.
    if (!model)
        return;
    VisualName = DungeonUtils::CreateVisualName(model->VisualId(), model->EventId());
    m_Bounds2DInnerConnectPos =
        DungeonUtils::BoundsSimple2D(model->Center(), model->Bounds(), position, placement.angle);
    Vector3 doorCenter, doorExtents;
    // Narrower test area than the bounds above: this one decides when the player counts as inside
    // the doors, which is what makes enemies pop on entry.
    DungeonUtils::CalcPartBoundsInDoors(*data, doorCenter, doorExtents);
    m_Bounds2DInnerDoors = DungeonUtils::BoundsSimple2D(doorCenter, doorExtents, position, placement.angle);
    // Follows the angle held by the computed door bounds instead of copying placement.angle.
    Angle = static_cast<float>(m_Bounds2DInnerDoors.angle);
    if (const Ptr<DungeonTeleportCoordinate> teleport = model->TeleportPoint()) {
        m_TeleportPoint = teleport->ToWorldCoordinate(position, static_cast<float>(placement.angle));
        // Only Trans parts keep the direction that came from the installed angle; elsewhere the
        // point keeps its world position and its angle is set to 0.
        if (model->Category() != DungeonPartCategory::Trans)
            m_TeleportPoint->Reset(m_TeleportPoint->Position(), 0);
        if (const Handle<MapSettingFadeParam>& fade = part.FadeParam())
            m_TeleportPoint->SetFadeParamName(fade->GetSceneObject()->Name());
    }
}

void DungeonPartAreaData::VisibleOnly() {
    // Moves forward only: an area that is already unlocked does not fall back to being merely
    // visible.
    if (LockState == MapAreaLockState::Locked)
        SetMapAreaState(MapAreaLockState::OnlyVisible);
}

void DungeonPartAreaData::Unlock() {
    // Works from both the locked and the visible-only state, so an area need not have been made
    // visible first.
    if (LockState != MapAreaLockState::Unlocked)
        SetMapAreaState(MapAreaLockState::Unlocked);
}

void DungeonPartAreaData::AddEnemy(const Handle<Character>& enemy) {
    EnemyCharacterList.push_back(enemy);
}

void DungeonPartAreaData::RemoveEnemy(const Handle<Character>& enemy) {
    EraseAll(EnemyCharacterList, enemy);
}

bool DungeonPartAreaData::IsExistHpEmptyMapEnemyId(int32_t mapEnemyId) const {
    return std::ranges::find(HpEmptyMapEnemyIdList, mapEnemyId) != HpEmptyMapEnemyIdList.end();
}

void DungeonPartAreaData::AddStatusHolderGimmick(const Handle<StatusHolderGimmickSetting>& setting) {
    StatusHolderGimmickList.push_back(setting);
}

void DungeonPartAreaData::RemoveStatusHolderGimmick(const Handle<StatusHolderGimmickSetting>& setting) {
    std::erase_if(StatusHolderGimmickList, [&](const Handle<StatusHolderGimmickSetting>& held) {
        // Matches by id as well as by handle, so a different handle to a setting with the same id
        // also removes the entry. Ids are compared only when both handles are set.
        return held == setting || (held && setting && held->Id() == setting->Id());
    });
}

// Category behaviours

Ptr<DungeonPartAreaBehaviour> DungeonPartAreaBehaviour::CreateCategoryBehaviour(const Ptr<DungeonPartArea>& area) {
    // Reward is the one category with a behaviour of its own; for the others the result is null
    // and the caller adds nothing.
    if (area && area->PartCategory() == DungeonPartCategory::Reward)
        return Make<DungeonPartAreaRewardRoomBehaviour>(area);
    return nullptr;
}

DungeonPartAreaRewardRoomBehaviour::DungeonPartAreaRewardRoomBehaviour(const Ptr<DungeonPartArea>& area)
    : DungeonPartAreaBehaviour(area) {
    // Listens to the area's own events, not the enemy manager's, so it hears only of enemies that
    // the area has already accepted as its own.
    m_OnCreate = area->onCreateEnemy.Subscribe(this, &DungeonPartAreaRewardRoomBehaviour::OnCreateEnemy);
    m_OnRelease = area->onReleaseEnemy.Subscribe(this, &DungeonPartAreaRewardRoomBehaviour::OnReleaseEnemy);
}

void DungeonPartAreaRewardRoomBehaviour::Dispose() {
    m_OnCreate.Dispose();
    m_OnRelease.Dispose();
    m_OnStartMission.Dispose();
}

void DungeonPartAreaRewardRoomBehaviour::OnCreateEnemy(const Handle<Character>& enemy) {
    // Until the mission starts, enemies stand in the room invincible and with their AI off. Those
    // that spawn after the start skip this and fight at once.
    if (!m_Started && enemy) {
        if (const Ptr<InvincibleModule> invincible = enemy->GetInvincibleModule())
            invincible->AddInvincibleCount(InvincibleType::Other);
        SetAIEnabled(enemy, false);
    }
    m_EnemyCreated = true;
}

void DungeonPartAreaRewardRoomBehaviour::OnReleaseEnemy(const Ptr<EnemyPopState>& popState) {
    if (!popState || !popState->Enemy)
        return;
    if (const Ptr<InvincibleModule> invincible = popState->Enemy->GetInvincibleModule())
        invincible->SubInvincibleCount(InvincibleType::Other);
    SetAIEnabled(popState->Enemy, true);
}

void DungeonPartAreaRewardRoomBehaviour::OnAddGimmick(const Handle<GimmickSetting>& setting) {
    // Only the first annihilation gimmick is listened to; a live subscription makes later ones
    // return here.
    if (!setting || setting->GimmickType() != GimmickType::DungeonAnnihilation || m_OnStartMission)
        return;
    const Handle<DungeonAnnihilationGimmickObject> room =
        setting->GetSceneObject()->GetComponent<DungeonAnnihilationGimmickObject>();
    if (room)
        m_OnStartMission = room->onStartMission.Subscribe(this, &DungeonPartAreaRewardRoomBehaviour::OnStartMission);
}

void DungeonPartAreaRewardRoomBehaviour::OnStartMission() {
    // One start is enough, so the handler unsubscribes itself before it releases the enemies.
    m_OnStartMission.Dispose();
    if (m_EnemyCreated)
        if (const Ptr<DungeonPartArea> area = PartArea())
            for (const Handle<Character>& enemy : area->AreaData()->EnemyCharacterList) {
                if (!enemy)
                    continue;
                if (const Ptr<InvincibleModule> invincible = enemy->GetInvincibleModule())
                    invincible->SubInvincibleCount(InvincibleType::Other);
                SetAIEnabled(enemy, true);
            }
    m_Started = true;
}

// The area

DungeonPartArea::DungeonPartArea(Ptr<DungeonPartAreaData> data) : m_AreaData(std::move(data)) {}

// The part must not be null, since it is dereferenced for the area data. That data has to be built
// before the handle is moved into m_Part; members are initialised in the order of their
// declaration, so m_AreaData must stay declared ahead of m_Part.
DungeonPartArea::DungeonPartArea(Handle<DungeonParts> part, Ptr<DungeonGeneralSetting> setting)
    : m_AreaData(Make<DungeonPartAreaData>(*part)), m_Part(std::move(part)), m_GeneralSetting(std::move(setting)) {
    // The id handed out by the map manager is stored in the teleport point itself. Without a map
    // manager the point simply gets none.
    if (const Ptr<DungeonTeleportCoordinate>& teleport = m_AreaData->TeleportPoint())
        if (MapManager::IsValid())
            teleport->SetWarpId(MapManager::I()->AddTeleportStartPoint(*teleport));
    if (!EnemyManager::IsValid())
        return;
    EnemyManager& enemies = *EnemyManager::I();
    m_EnemyManagerSubscriptions.push_back(enemies.onCreateEnemy.Subscribe(this, &DungeonPartArea::OnCreateEnemy));
    m_EnemyManagerSubscriptions.push_back(enemies.onReleaseEnemy.Subscribe(
        this, [this](const Ptr<EnemyPopState>& popState, const Handle<DeadMountMonsterGimmickObject>&) {
            OnReleaseEnemy(popState);
        }));
    m_EnemyManagerSubscriptions.push_back(enemies.onDeadEnemyGroup.Subscribe(this, &DungeonPartArea::OnDeadEnemyGroup));
    m_EnemyManagerSubscriptions.push_back(enemies.onHpEmptyEnemy.Subscribe(this, &DungeonPartArea::OnHpEmptyEnemy));
    // An enemy that starts to escape takes the same path as one whose hp ran out, so it counts as
    // defeated and can bring in waiting groups.
    m_EnemyManagerSubscriptions.push_back(enemies.onBeginEscapeEnemy.Subscribe(this, &DungeonPartArea::OnHpEmptyEnemy));
    m_EnemyManagerSubscriptions.push_back(enemies.onDefeatEnemy.Subscribe(this, &DungeonPartArea::OnDefeatEnemy));
}

void DungeonPartArea::Initialize() {
    // Needs m_Part for the category, and has to run before gimmicks are added: AddGimmick tells
    // only the behaviours already in the list.
    if (const Ptr<DungeonPartAreaBehaviour> behaviour = DungeonPartAreaBehaviour::CreateCategoryBehaviour(this))
        m_BehaviourList.push_back(behaviour);
}

void DungeonPartArea::OnRelease() {
    m_EnemyManagerSubscriptions.clear();
    m_StatusHolderSubscriptions.clear();
    m_EnemyVanishWaitRoutine.Stop();
    // The list is emptied before the first Dispose, so a behaviour that reaches back into the area
    // while being disposed finds no behaviours and cannot disturb this loop.
    for (const Ptr<DungeonPartAreaBehaviour>& behaviour : std::exchange(m_BehaviourList, {}))
        behaviour->Dispose();
}

DungeonPartCategory DungeonPartArea::PartCategory() const {
    // An area made from data alone has no part. It reports None here, as do the detail and type
    // queries below.
    if (!m_Part || !m_Part->PartsData() || !m_Part->PartsData()->ModelData())
        return DungeonPartCategory::None;
    return m_Part->PartsData()->ModelData()->Category();
}

DungeonPartCategoryDetail DungeonPartArea::PartCategoryDetail() const {
    if (!m_Part || !m_Part->PartsData() || !m_Part->PartsData()->ModelData())
        return DungeonPartCategoryDetail::None;
    return m_Part->PartsData()->ModelData()->CategoryDetail();
}

DungeonPartType DungeonPartArea::PartType() const {
    if (!m_Part || !m_Part->PartsData() || !m_Part->PartsData()->ModelData())
        return DungeonPartType::None;
    return m_Part->PartsData()->ModelData()->Type();
}

// Gives a pointer into the model's own gate list, or null for a number outside it. With 3 gates, 0
// to 2 are valid and -1 or 3 give null. The caller does not own the gate.
const DungeonGateData* DungeonPartArea::FindGate(int32_t gateNo) const {
    if (!m_Part || !m_Part->PartsData() || !m_Part->PartsData()->ModelData())
        return nullptr;
    const std::vector<DungeonGateData>& gates = m_Part->PartsData()->ModelData()->Gates();
    return gateNo >= 0 && gateNo < static_cast<int32_t>(gates.size()) ? &gates[static_cast<std::size_t>(gateNo)]
                                                                      : nullptr;
}

bool DungeonPartArea::IsVanishPending() const {
    return m_EnemyVanishWaitRoutine.IsRunning();
}

// Hate

void DungeonPartArea::RegisterHate(const Ptr<PlayerUnit>& unit, const Handle<Character>& enemy, bool isAdd) const {
    if (!unit || !enemy)
        return;
    // One direction of the relation: from may target to. Missing characters and characters without
    // a hate module are skipped, so a unit with no option monsters needs no special case.
    const auto link = [isAdd](const Handle<Character>& from, const Handle<Character>& to) {
        if (!from || !to)
            return;
        if (const Ptr<HateModule> hate = from->Hate())
            isAdd ? hate->RegisterTargetableCharacter(to) : hate->UnRegisterTargetableCharacter(to);
    };
    // Player and enemy can target each other, but for the option monsters only the enemy's side is
    // recorded here.
    link(unit->Player, enemy);
    link(enemy, unit->Player);
    link(enemy, unit->OptionMonsterLeft);
    link(enemy, unit->OptionMonsterRight);
}

void DungeonPartArea::RegisterUnitHate(const Ptr<PlayerUnit>& unit, bool isAdd) const {
    // Walks a copy, so a change to the enemy list while hate is being registered cannot invalidate
    // the loop.
    for (const Handle<Character>& enemy : std::vector(m_AreaData->EnemyCharacterList))
        RegisterHate(unit, enemy, isAdd);
}

void DungeonPartArea::RegisterStatusHolderHate(const Handle<Character>& enemy, bool isAdd) const {
    if (!enemy || !enemy->Hate())
        return;
    for (const Handle<StatusHolderGimmickSetting>& holder : m_AreaData->StatusHolderGimmickList) {
        if (!holder || !holder->Chara())
            continue;
        // The target flag is tested only when adding. Removal goes through for each holder with a
        // character, so an entry is still taken out if the flag was cleared in the meantime.
        if (isAdd && !(holder->ObjectModel() && holder->ObjectModel()->IsTargetForEnemy))
            continue;
        isAdd ? enemy->Hate()->RegisterTargetableCharacter(holder->Chara())
              : enemy->Hate()->UnRegisterTargetableCharacter(holder->Chara());
    }
}

// Presence

void DungeonPartArea::EnterCurrentPlayer(const Ptr<PlayerUnit>& unit) {
    m_ExistPlayerUnitList.push_back(unit);
    // Inside the area but not yet past its doors. Enemies that pop on entry wait for
    // ReflectExistCurrentPlayerPosition to see the player within the inner bounds.
    m_CurrentPlayerExistState = PlayerExistState::Exist;
    RegisterUnitHate(unit, true);
}

void DungeonPartArea::ReflectExistCurrentPlayerPosition(Vector3 position) {
    // The state test makes entry a single event per stay: once inside the doors, later positions
    // do nothing until the player leaves the area and comes back.
    if (m_CurrentPlayerExistState != PlayerExistState::ExistInDoors && m_AreaData->IsInsideInnerDoors(position))
        EnterInnerDoorsCurrentPlayer();
}

void DungeonPartArea::EnterInnerDoorsCurrentPlayer() {
    if (IsExistCurrentEnemies() && m_IsPopEnemyAtEntered && m_IsPopEnemyAuto) {
        // A running wait means the enemies of the last visit have not been taken away yet, so
        // cancelling it is enough. With a wait of 5 seconds, a player back after 3 meets the same
        // enemies; one back after 8 makes them pop again.
        if (m_EnemyVanishWaitRoutine.IsRunning())
            m_EnemyVanishWaitRoutine.Stop();
        else
            PopCurrentEnemies(false);
    }
    m_CurrentPlayerExistState = PlayerExistState::ExistInDoors;
    // Covers a door that closed while the player was elsewhere, when CloseDoor left the display
    // alone because this was not the staying area.
    if (IsClosed)
        UIMiniMap::SetActiveFastTravel(false);
}

void DungeonPartArea::ExitCurrentPlayer(const Ptr<PlayerUnit>& unit) {
    EraseAll(m_ExistPlayerUnitList, unit);
    m_CurrentPlayerExistState = PlayerExistState::None;
    // Starts the countdown that EnterInnerDoorsCurrentPlayer may still cancel. Without a general
    // setting there is no wait.
    RunVanishEnemies(m_GeneralSetting ? m_GeneralSetting->EnemyVanishWaitTime() : 0, false);
    RegisterUnitHate(unit, false);
}

void DungeonPartArea::ChangeCurrentPlayer(const Ptr<PlayerUnit>& prevUnit, const Ptr<PlayerUnit>& nextUnit) {
    // A swap of units within the same area: hate moves from the old unit to the new one, while the
    // exist state and any pending vanish stay untouched, so enemies neither pop again nor
    // disappear.
    EraseAll(m_ExistPlayerUnitList, prevUnit);
    RegisterUnitHate(prevUnit, false);
    m_ExistPlayerUnitList.push_back(nextUnit);
    RegisterUnitHate(nextUnit, true);
}

void DungeonPartArea::EnterRemotePlayer(const Ptr<PlayerUnit>& unit) {
    // Remote units count for hate only. They do not touch the exist state, and their coming and
    // going neither pops nor vanishes enemies.
    m_ExistPlayerUnitList.push_back(unit);
    RegisterUnitHate(unit, true);
}

void DungeonPartArea::ExitRemotePlayer(const Ptr<PlayerUnit>& unit) {
    EraseAll(m_ExistPlayerUnitList, unit);
    RegisterUnitHate(unit, false);
}

// Activation and map

void DungeonPartArea::Activate() {
    m_IsActive = true;
    // Groups set to pop neither on entry nor automatically appear here, as soon as the area
    // becomes active. Groups that pop on entry are left to EnterInnerDoorsCurrentPlayer.
    if (!m_IsPopEnemyAtEntered && !m_IsPopEnemyAuto && IsExistCurrentEnemies())
        PopCurrentEnemies(false);
    if (!IsExistCurrentEnemies())
        ActivateTeleport();
}

void DungeonPartArea::Inactivate() {
    m_IsActive = false;
    // Groups that pop on entry are not vanished here; ExitCurrentPlayer already runs the delayed
    // vanish for them.
    if (!m_IsPopEnemyAtEntered && IsExistCurrentEnemies())
        VanishCurrentEnemies();
}

void DungeonPartArea::Unlock() {
    // The icons are marked as found only on the change to unlocked. Later calls end here and do
    // not reach icons added since.
    if (m_AreaData->IsUnlocked())
        return;
    m_AreaData->Unlock();
    if (m_TeleportIcon)
        m_TeleportIcon->Found();
    if (m_FloorWarpStaticIcon)
        m_FloorWarpStaticIcon->Found();
    for (const Handle<GimmickSetting>& gimmick : m_GimmickSettingList)
        if (gimmick && gimmick->HasMapIcon() && gimmick->MapIcon())
            gimmick->MapIcon()->Found();
}

void DungeonPartArea::VisualizeArea() {
    m_AreaData->VisibleOnly();
}

void DungeonPartArea::ActivateTeleport() {
    if (!m_TeleportIcon)
        return;
    // Only the plain "off" icon is switched. The warp icon types that ResetMapIcon may choose keep
    // their look when the teleport opens.
    if (m_TeleportIcon->IconType == MapIconType::GimmickRoomTeleportOff)
        if (const Handle<UIMiniMap> miniMap = MiniMap())
            miniMap->ChangeMapIcon(m_TeleportIcon, MapIconType::GimmickRoomTeleportOn);
    if (m_Part)
        m_Part->ActivateTeleportPoint();
    onActivateTeleport();
}

void DungeonPartArea::ResetMapIcon() {
    const Handle<UIMiniMap> miniMap = MiniMap();
    if (const Ptr<DungeonTeleportCoordinate>& teleport = m_AreaData->TeleportPoint()) {
        // The field is emptied before the old icon is cleared, so without a mini map it ends up
        // null instead of holding a cleared icon.
        if (const Ptr<MapIconInfo> old = std::exchange(m_TeleportIcon, nullptr))
            old->Clear();
        Vector3 target = teleport->Position();
        // A waiting group also keeps the teleport off, as more enemies are still to come.
        MapIconType type = IsExistCurrentEnemies() || IsExistWaitEnemies() ? MapIconType::GimmickRoomTeleportOff
                                                                           : MapIconType::GimmickRoomTeleportOn;
        for (const Handle<GimmickSetting>& gimmick : m_GimmickSettingList) {
            if (!gimmick)
                continue;
            // A floor warp replaces both the type and the target, whatever the enemies' state. The
            // first gimmick that matches either test ends the search, so their order in the list
            // decides when both kinds are present.
            if (gimmick->GimmickType() == GimmickType::DungeonFloorWarp) {
                type = MapIconType::DungeonFloorWarp;
                target = gimmick->GetTransform()->Position();
                break;
            }
            if (gimmick->GimmickType() == GimmickType::DungeonWarpInFloor &&
                PartCategory() == DungeonPartCategory::Trans &&
                PartCategoryDetail() == DungeonPartCategoryDetail::RewardTrans) {
                type = MapIconType::DungeonTreasureWarp;
                target = gimmick->GetTransform()->Position();
                break;
            }
        }
        if (miniMap)
            m_TeleportIcon = miniMap->AddDungeonTeleportIcon("テレポートポイント", false, type, teleport, target);
        return;
    }
    // Reached only by areas without a teleport point. Each floor warp replaces the icon of the one
    // before, so with two of them the last one's icon remains.
    for (const Handle<GimmickSetting>& gimmick : m_GimmickSettingList) {
        if (!gimmick || gimmick->GimmickType() != GimmickType::DungeonFloorWarp)
            continue;
        if (const Ptr<MapIconInfo> old = std::exchange(m_FloorWarpStaticIcon, nullptr))
            old->Clear();
        if (miniMap)
            m_FloorWarpStaticIcon =
                miniMap->AddStaticIcon("", MapIconType::DungeonFloorWarp, gimmick->GetTransform()->Position(), false);
    }
}

// Enemies

std::vector<Ptr<MapEnemyGroupModel>> DungeonPartArea::SpawnableCurrentGroups() const {
    // Returns a copy, so the pop and vanish loops go on undisturbed when the enemy manager's
    // events change the current list meanwhile.
    std::vector<Ptr<MapEnemyGroupModel>> groups;
    if (m_CurrentEnemyGroupList)
        for (const Ptr<MapEnemyGroupModel>& group : *m_CurrentEnemyGroupList)
            if (group && group->PopType != EnemyGroupPopType::Event)
                groups.push_back(group);
    return groups;
}

void DungeonPartArea::AddEnemyGroups(const Ptr<EnemyGroupState>& groupState) {
    if (!groupState || !groupState->EnemyGroupModel)
        return;
    const Ptr<MapEnemyGroupModel>& group = groupState->EnemyGroupModel;
    // The current list exists after this call even when the group goes to another one, so an area
    // with only waiting groups has an empty current list, not a null one.
    if (!m_CurrentEnemyGroupList)
        m_CurrentEnemyGroupList = std::make_unique<std::vector<Ptr<MapEnemyGroupModel>>>();
    const auto add = [&group](std::unique_ptr<std::vector<Ptr<MapEnemyGroupModel>>>& list) {
        if (!list)
            list = std::make_unique<std::vector<Ptr<MapEnemyGroupModel>>>();
        list->push_back(group);
    };
    // Default groups are ready at once and event groups are kept apart. Any other pop type waits
    // for a condition that OnHpEmptyEnemy or OnDeadEnemyGroup checks.
    if (group->PopType == EnemyGroupPopType::Default) {
        add(m_CurrentEnemyGroupList);
    } else if (group->PopType == EnemyGroupPopType::Event) {
        add(m_EventEnemyGroupList);
        m_IsLocatedEventEnemies = true;
    } else {
        add(m_WaitEnemyGroupList);
    }
    if (group->Behavior != EnemyGroupBehavior::None)
        HasBossPopSetting = true;
    m_AreaRemainedEnemyCount += groupState->GetEnemyCount();
}

void DungeonPartArea::InitialPopCurrentEnemies() {
    if (IsExistCurrentEnemies())
        PopCurrentEnemies(true);
}

void DungeonPartArea::PopCurrentEnemies(bool isForce) {
    if (!EnemyManager::IsValid())
        return;
    for (const Ptr<MapEnemyGroupModel>& group : SpawnableCurrentGroups())
        EnemyManager::I()->ManualEnemyGroupPop(group->No, isForce);
}

void DungeonPartArea::VanishCurrentEnemies() {
    if (!EnemyManager::IsValid())
        return;
    for (const Ptr<MapEnemyGroupModel>& group : SpawnableCurrentGroups())
        EnemyManager::I()->ManualEnemyGroupVanish(group->No);
}

// Starts one spawn routine per spawnable group and returns a future over all their states. The
// routines run on the map manager, and each callback holds its own future, so the result does not
// depend on this function's locals. With nothing to spawn, the future already holds an empty list.
Ptr<Future<std::vector<Ptr<EnemyGroupState>>>> DungeonPartArea::ForcePopCurrentEnemies(bool isVisible,
                                                                                       int32_t invincibleType) {
    std::vector<Ptr<Future<Ptr<EnemyGroupState>>>> spawns;
    if (EnemyManager::IsValid() && MapManager::IsValid())
        for (const Ptr<MapEnemyGroupModel>& group : SpawnableCurrentGroups()) {
            const auto spawned = Make<Future<Ptr<EnemyGroupState>>>();
            MapManager::I()->StartRoutine(EnemyManager::I()->ForceEnemyGroupPop(
                group->No, isVisible, static_cast<InvincibleType>(invincibleType),
                {spawned, [spawned](const Ptr<EnemyGroupState>& state) { spawned->Success(state); }}));
            spawns.push_back(spawned);
        }
    if (spawns.empty())
        return Future<std::vector<Ptr<EnemyGroupState>>>::FromValue({});
    return Future<>::Combine(spawns);
}

void DungeonPartArea::RunVanishEnemies(float waitTime, bool isForce) {
    // At most one vanish is pending: a new request replaces the old one and starts its wait from
    // the beginning.
    m_EnemyVanishWaitRoutine.Stop();
    if (MapManager::IsValid())
        m_EnemyVanishWaitRoutine = MapManager::I()->StartRoutine(VanishAfter(waitTime, isForce));
}

Routine DungeonPartArea::VanishAfter(float waitTime, bool isForce) {
    // isForce skips this test, not the wait. The test is made once, before waiting; the groups
    // themselves are read afterwards, so one defeated during the wait is no longer among them.
    if (!isForce && !(IsExistCurrentEnemies() && m_IsPopEnemyAtEntered))
        co_return;
    if (waitTime > 0)
        co_await WaitSeconds(waitTime);
    VanishCurrentEnemies();
}

bool DungeonPartArea::HasMidBoss() const {
    // Reads the lists as they are now. A current group leaves its list when it dies, and all three
    // are dropped once the area is cleared, so the answer can turn from true to false during play.
    for (const auto* list : {m_CurrentEnemyGroupList.get(), m_EventEnemyGroupList.get(), m_WaitEnemyGroupList.get()})
        if (list && std::ranges::any_of(*list, [](const Ptr<MapEnemyGroupModel>& group) {
                return group && group->Behavior == EnemyGroupBehavior::MidBoss;
            }))
            return true;
    return false;
}

void DungeonPartArea::SetPopEnemyAuto(bool flag) {
    // Reward rooms ignore the flag and stay automatic.
    m_IsPopEnemyAuto = PartCategory() == DungeonPartCategory::Reward ? true : flag;
}

// Gimmicks and doors

void DungeonPartArea::AddGimmick(const Handle<GimmickSetting>& setting) {
    if (!setting)
        return;
    m_GimmickSettingList.push_back(setting);
    if (setting->GimmickType() == GimmickType::Door)
        if (const Handle<DoorGimmickSetting> door = setting.As<DoorGimmickSetting>())
            m_DoorGimmickList.push_back(door);
    if (setting->GimmickType() == GimmickType::StatusHolderObject) {
        const Handle<StatusHolderGimmickSetting> holder = setting.As<StatusHolderGimmickSetting>();
        if (!holder || !holder->Chara()) {
            VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] 不正なStatusHolderギミックです。setting: {0}, chara: {1}",
                           setting->GetSceneObject()->Name(),
                           holder && holder->Chara() ? holder->Chara()->GetSceneObject()->Name() : std::string("null"));
        } else {
            m_AreaData->AddStatusHolderGimmick(holder);
            // The handler has to dispose its own subscription, which exists only once Subscribe
            // has returned. Sharing it through a pointer lets the lambda capture it beforehand and
            // use the value assigned later.
            auto subscription = std::make_shared<Subscription>();
            *subscription = holder->onDied.Subscribe(this, [this, holder, subscription] {
                subscription->Dispose();
                // Taken off the list before the event is raised, so subscribers no longer find the
                // dead holder in the area data.
                m_AreaData->RemoveStatusHolderGimmick(holder);
                onDiedStatusHolderGimmick(holder);
            });
        }
    }
    for (const Ptr<DungeonPartAreaBehaviour>& behaviour : m_BehaviourList)
        behaviour->OnAddGimmick(setting);
}

void DungeonPartArea::ShowFastTravelIfStaying(bool show) const {
    if (!CurrentUnit() || !MapManager::IsValid())
        return;
    const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController();
    const Ptr<DungeonPartArea> staying = dungeon ? dungeon->GetCurrentArea() : nullptr;
    // The fast travel display is shared by the whole floor, so a door that opens or closes in
    // another area must not change it.
    if (staying.Get() == this)
        UIMiniMap::SetActiveFastTravel(show);
}

void DungeonPartArea::CloseDoor() {
    IsClosed = true;
    ShowFastTravelIfStaying(false);
}

void DungeonPartArea::OpenDoor() {
    IsClosed = false;
    ShowFastTravelIfStaying(true);
}

// The enemy manager's events

bool DungeonPartArea::IsCurrentGroupNo(int32_t groupNo) const {
    return m_CurrentEnemyGroupList && std::ranges::any_of(*m_CurrentEnemyGroupList, [groupNo](const auto& group) {
               return group && group->No == groupNo;
           });
}

bool DungeonPartArea::BelongsToCurrentGroup(const Ptr<EnemyPopState>& popState) const {
    if (!popState)
        return false;
    // An enemy belongs here through its own group or through its summoner's. If group 7 is current
    // and one of its enemies summons another, the summoned one is accepted too. Only the direct
    // summoner is looked at.
    const Ptr<EnemyUnitModel> unit = popState->EnemyUnitModel();
    if (unit && IsCurrentGroupNo(unit->GroupNo))
        return true;
    const Ptr<EnemyPopState> master = popState->SummonMaster();
    const Ptr<EnemyUnitModel> masterUnit = master ? master->EnemyUnitModel() : nullptr;
    return masterUnit && IsCurrentGroupNo(masterUnit->GroupNo);
}

void DungeonPartArea::OnCreateEnemy(const Handle<Character>& enemy) {
    if (!enemy || !EnemyManager::IsValid())
        return;
    if (!BelongsToCurrentGroup(EnemyManager::I()->GetPopStateEnemyList(enemy)))
        return;
    // The list comes first and the event second, because the reward room's start handler walks
    // this list. Hate is registered for the units here now; those who arrive later get theirs
    // through RegisterUnitHate.
    m_AreaData->AddEnemy(enemy);
    onCreateEnemy(enemy);
    for (const Ptr<PlayerUnit>& unit : std::vector(m_ExistPlayerUnitList))
        RegisterHate(unit, enemy, true);
    RegisterStatusHolderHate(enemy, true);
}

void DungeonPartArea::OnReleaseEnemy(const Ptr<EnemyPopState>& popState) {
    if (!popState || !popState->Enemy || !BelongsToCurrentGroup(popState))
        return;
    // Keeps its own handle, so the hate removal below still has the enemy if a subscriber changes
    // the pop state.
    const Handle<Character> enemy = popState->Enemy;
    m_AreaData->RemoveEnemy(enemy);
    onReleaseEnemy(popState);
    for (const Ptr<PlayerUnit>& unit : std::vector(m_ExistPlayerUnitList))
        RegisterHate(unit, enemy, false);
    RegisterStatusHolderHate(enemy, false);
}

void DungeonPartArea::OnHpEmptyEnemy(const Ptr<EnemyPopState>& popState) {
    const Ptr<EnemyUnitModel> unit = popState ? popState->EnemyUnitModel() : nullptr;
    if (!unit)
        return;
    // Only the enemy's own group counts here, unlike in BelongsToCurrentGroup, so a summoned enemy
    // does not add to the defeat count through its summoner.
    if (IsCurrentGroupNo(unit->GroupNo)) {
        // Raised before the waiting groups are looked at, so the present defeat already counts
        // towards their conditions.
        ++m_AreaDefeatEnemyCount;
        --m_AreaRemainedEnemyCount;
        if (!m_AreaData->EnemyCharacterList.empty() && popState->Enemy) {
            m_AreaData->RemoveEnemy(popState->Enemy);
            for (const Ptr<PlayerUnit>& player : std::vector(m_ExistPlayerUnitList))
                RegisterHate(player, popState->Enemy, false);
            RegisterStatusHolderHate(popState->Enemy, false);
        }
        onHpEmptyEnemy(popState->Enemy, unit);
        m_AreaData->AddHpEmptyMapEnemy(unit->MapEnemyId);
    }
    // Enemies of event groups are recorded as out of hp, but do not change the area's defeat
    // count.
    if (m_EventEnemyGroupList && std::ranges::any_of(*m_EventEnemyGroupList, [&unit](const auto& group) {
            return group && group->No == unit->GroupNo;
        }))
        m_AreaData->AddHpEmptyMapEnemy(unit->MapEnemyId);
    if (!m_WaitEnemyGroupList)
        return;
    // Runs backwards because AddToCurrentEnemyList erases the entry from this very list. The group
    // is held by a copied pointer, as a reference into the list would not survive that.
    for (std::size_t index = m_WaitEnemyGroupList->size(); index-- > 0;) {
        const Ptr<MapEnemyGroupModel> group = (*m_WaitEnemyGroupList)[index];
        if (!group)
            continue;
        if (group->PopType == EnemyGroupPopType::RoomDefeatCount) {
            // Counts defeats over the whole area: a group with a DefeatCount of 3 joins at the
            // third.
            if (m_AreaDefeatEnemyCount >= group->DefeatCount)
                AddToCurrentEnemyList(group);
        } else if (group->PopType == EnemyGroupPopType::OtherDefeatCount && group->PopTriggerNo == unit->GroupNo) {
            // Counts only defeats in the trigger group, which need not be one of this area's
            // groups. With a DefeatCount of 2, the first defeat raises the counter to 1 and the
            // group keeps waiting; the second brings it in.
            if (++group->TriggerDefeatedCount >= group->DefeatCount)
                AddToCurrentEnemyList(group);
        }
        // Popping a group can lead back into this area and drop the lists through
        // OnHpEmptyAllEnemies, so the pointer is tested again before the next round.
        if (!m_WaitEnemyGroupList)
            return;
    }
}

void DungeonPartArea::AddToCurrentEnemyList(const Ptr<MapEnemyGroupModel>& group) {
    if (!m_CurrentEnemyGroupList)
        m_CurrentEnemyGroupList = std::make_unique<std::vector<Ptr<MapEnemyGroupModel>>>();
    m_CurrentEnemyGroupList->push_back(group);
    if (m_WaitEnemyGroupList)
        EraseAll(*m_WaitEnemyGroupList, group);
    // In an inactive area the group only joins the list and pops with the others on a later
    // activation or entry.
    if (m_IsActive && EnemyManager::IsValid())
        EnemyManager::I()->ManualEnemyGroupPop(group->No, false);
}

void DungeonPartArea::OnDeadEnemyGroup(const Ptr<EnemyGroupState>& groupState) {
    if (!groupState || !groupState->EnemyGroupModel)
        return;
    const int32_t groupNo = groupState->EnemyGroupModel->No;
    if (!IsCurrentGroupNo(groupNo))
        return;
    // The dead group leaves the list before the event is raised, so subscribers see only the
    // groups still left.
    std::erase_if(*m_CurrentEnemyGroupList, [groupNo](const auto& group) { return group && group->No == groupNo; });
    onDefeatEnemyGroup(groupNo);
    if (m_WaitEnemyGroupList)
        for (std::size_t index = m_WaitEnemyGroupList->size(); index-- > 0;) {
            const Ptr<MapEnemyGroupModel> waiting = (*m_WaitEnemyGroupList)[index];
            // Waits for the whole trigger group to die, not for a number of defeats. When group 10
            // dies, a group waiting on trigger 10 becomes current.
            if (waiting && waiting->PopType == EnemyGroupPopType::OtherDefeat && waiting->PopTriggerNo == groupNo)
                AddToCurrentEnemyList(waiting);
        }
    // Has to follow the loop above: a follow-up group that has just become current, or one still
    // waiting, keeps the area from counting as cleared.
    if (!IsExistCurrentEnemies() && !IsExistWaitEnemies())
        OnHpEmptyAllEnemies();
}

void DungeonPartArea::OnHpEmptyAllEnemies() {
    if (m_TeleportIcon)
        ActivateTeleport();
    // The lists are dropped before the event, so subscribers that ask the area about its enemies
    // already see it cleared.
    m_CurrentEnemyGroupList = nullptr;
    m_WaitEnemyGroupList = nullptr;
    m_EventEnemyGroupList = nullptr;
    onHpEmptyAllEnemies();
}

void DungeonPartArea::OnDefeatEnemy(const Ptr<EnemyUnitModel>&) {
    // The defeated unit is not compared with this area's groups: a defeat reported while nothing
    // is current or waiting here raises the event.
    if (!IsExistCurrentEnemies() && !IsExistWaitEnemies())
        onAnnihilated();
}

} // namespace Velk
