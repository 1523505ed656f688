/*
 * Builds a dungeon or shrine floor from its generate info, runs it, and moves on to the next
 * layout or floor when it is cleared. Build loads the visual preset, installs the parts, sets up
 * the observer with one area per part, and hands out the gimmick models; gimmicks and enemies are
 * registered to their areas afterwards, and observation starts last. Most queries and events pass
 * through the observer and give an empty answer while there is none. A clear comes from the
 * control model and ends in a map transition, the next floor's start, or the final clear flag.
 */
#include "ingame/dungeon/DungeonController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyController.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyGroupState.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/shell/GameManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/gimmicks/GimmickModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/stages/QuestFloorRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ingame/challenge/DungeonChallengeGimmicks.h"
#include "ingame/dungeon/DungeonControlModels.h"
#include "ingame/dungeon/DungeonFloorLayout.h"
#include "ingame/dungeon/DungeonGateConnection.h"
#include "ingame/dungeon/DungeonGeneralSetting.h"
#include "ingame/dungeon/DungeonGenerateInfoData.h"
#include "ingame/dungeon/DungeonObserver.h"
#include "ingame/dungeon/DungeonPartArea.h"
#include "ingame/dungeon/DungeonPartData.h"
#include "ingame/dungeon/DungeonPartInstallData.h"
#include "ingame/dungeon/DungeonParts.h"
#include "ingame/dungeon/DungeonPartsInstaller.h"
#include "ingame/dungeon/DungeonPerformances.h"
#include "ingame/dungeon/DungeonRunTimeSaveData.h"
#include "ingame/dungeon/DungeonTeleportPoint.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "ingame/map/MapSettingFadeParam.h"
#include "ingame/map/MapSettingFader.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/quests/QuestLogSaveData.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {

VELK_REGISTER(DungeonController) {}
VELK_REGISTER(DungeonRoot) {}

namespace {

// Marks the fallback start point; the lowest integer is unlikely to meet a real warp id.
constexpr int32_t DEFAULT_START_WARP_ID = std::numeric_limits<int32_t>::min();

Handle<MapSetting> CurrentMapSetting() {
    return MapManager::IsValid() ? MapManager::I()->MapSetting() : nullptr;
}

// Play counts as single when there is no in-game manager, so the player status is saved in that
// case as well.
bool IsSinglePlay() {
    return !InGameManager::IsValid() || InGameModeExtensions::IsSingle(InGameManager::I()->Mode());
}

} // namespace

// The root announces itself to the controller, which then uses its transform as the parent for
// installed parts. Outside dungeons and shrines it does nothing.
void DungeonRoot::WhenCreated() {
    if (!MapManager::IsValid() || !MapManager::I()->IsInDungeonOrShrine())
        return;
    if (const Handle<DungeonController>& dungeon = MapManager::I()->GetDungeonController())
        dungeon->SetDungeonRoot(Handle<DungeonRoot>(this));
}

void DungeonController::WhenCreated() {
    m_Loader = Make<DungeonAssetLoader>();
    // A controller at the top of the hierarchy has no parent, so its own transform serves instead.
    const Handle<Transform> parent = GetTransform()->Parent();
    m_PartsInstaller = Make<DungeonPartsInstaller>(parent ? parent : GetTransform());
}

void DungeonController::WhenDestroyed() {
    Clean();
}

// The routines that leave a layout or floor start on the map manager when there is one, so they do
// not hang on this component; without a manager it hosts them itself.
Component& DungeonController::RoutineHost() {
    if (MapManager::IsValid())
        return *MapManager::I();
    return *this;
}

// Set-up and build

Routine DungeonController::LoadGeneralSetting() {
    const Ptr<DungeonGeneralSetting> setting =
        Resources::Load<DungeonGeneralSetting>(GENERAL_SETTING_RESOURCES_ASSET_PATH);
    if (!setting) {
        VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] The general setting {0} is missing; the floor waits for it",
                       GENERAL_SETTING_RESOURCES_ASSET_PATH);
        co_return;
    }
    m_GeneralSetting = setting;
    // The observer needs the setting and is made here, which is why the other methods check for
    // it: until this has succeeded there are no areas.
    m_Observer = Make<DungeonObserver>(m_GeneralSetting);
}

Handle<Transform> DungeonController::GetPlacementRoot() const {
    return m_DungeonRoot ? m_DungeonRoot->GetTransform() : nullptr;
}

Routine DungeonController::LoadVisualPreset(int32_t presetId) {
    // Layouts that share a preset load it once; a repeated build with the same id skips the load.
    if (m_VisualPresetData && m_VisualPresetData->Id == presetId)
        co_return;
    if (!ResourceManager::IsValid())
        co_return;
    const auto loading = ResourceManager::I()->Load<DungeonGenerateAutoVisualPresetData>(
        AssetPath::DungeonVisualPreset::NameData(std::to_string(presetId)));
    co_await loading;
    if (loading->Succeeded() && loading->GetValue())
        m_VisualPresetData = loading->GetValue();
}

// Order matters throughout: the preset and the random source are needed by the gimmicks, the
// layout by the installer, and the installed parts by the observer. The callback comes last, when
// the areas that the gimmicks will be registered to exist.
Routine DungeonController::Build(Ptr<DungeonGenerateInfoData> info, MapType mapType, GimmicksBuilt onGimmicks) {
    if (!IsLoaded() || !info)
        co_return;
    m_GenerateInfoData = info;
    co_await LoadVisualPreset(info->VisualPresetId);
    // Seeded from the floor's info, so the same seed and the same records draw the same gimmicks
    // again.
    m_Random.emplace(info->Seed);
    if (mapType == MapType::Dungeon)
        m_ControlModel = Make<DungeonControlModel>(info);
    else if (mapType == MapType::Shrine)
        m_ControlModel = Make<ShrineControlModel>(info);
    if (m_ControlModel)
        m_ClearLayoutSubscription =
            m_ControlModel->onClearCurrentLayout.Subscribe(this, &DungeonController::OnClearCurrentLayout);
    // One floor's layouts are built together and kept, so a later round of the same floor takes
    // its entry from here. ReleaseFloorLayout has to clear this before another floor is built.
    if (!m_FloorLayout)
        m_FloorLayout = Make<DungeonFloorLayout>(DungeonFloorLayoutBuilder::Build(info));
    const Ptr<DungeonFloorLayoutData> layout = m_FloorLayout->Get(info->CurrentLayoutNo());
    // Logged but not fatal: the build runs on with an empty part list and still reports its
    // gimmicks.
    if (layout->installPartsData->list.empty())
        VELK_LOG_ERROR(VelkLog::Gimmick(), "[Dungeon] Layout {0} of floor {1} has no parts; the floor stays empty",
                       info->CurrentLayoutNo(), info->CurrentFloor);
    if (const Handle<MapSetting> setting = CurrentMapSetting())
        setting->ChangeDefaultFadeParam(info->EnvState);
    const auto layoutParts = Make<DungeonGenerateAutoAdditionalData>();
    layoutParts->InstallDataList() = layout->installPartsData->list;
    // Shared because the installer's callbacks fill it in while this routine is suspended.
    const auto installed = std::make_shared<Installed>();
    co_await InstallParts(layoutParts, layout->installPartsData->startInstallDataNo, installed);
    co_await InitializeAfterInstall(installed);
    std::vector<Ptr<DungeonPartData>> partData;
    for (const Handle<DungeonParts>& part : installed->parts)
        if (part && part->PartsData())
            partData.push_back(part->PartsData());
    // Gimmicks come from the layout's additional data when it has some, otherwise from the same
    // records that placed the parts.
    const Ptr<DungeonGenerateAutoAdditionalData> additional =
        layout->additionalData ? layout->additionalData : layoutParts;
    onGimmicks(ConstructGimmickModels(additional, partData));
}

Routine DungeonController::InstallParts(Ptr<DungeonGenerateAutoAdditionalData> layoutParts, int32_t startInstallDataNo,
                                        std::shared_ptr<Installed> installed) {
    m_IsUseWideRoom = false;
    const auto withParams = std::make_shared<std::vector<Handle<DungeonParts>>>();
    const auto withFaders = std::make_shared<std::vector<Handle<DungeonParts>>>();
    const DungeonVisualType visualType = m_GenerateInfoData->VisualType;
    // Runs for each installed part with its record. Parts with faders and parts with a fade
    // parameter go into separate lists, and a part can be in both; the fader set-up afterwards
    // matches one list against the other.
    const auto onPart = [this, withParams, withFaders, installed, startInstallDataNo,
                         visualType](const Ptr<DungeonPartInstallData>& record, const Handle<DungeonParts>& part) {
        if (part->MapFaderCount() > 0)
            withFaders->push_back(part);
        // Must come before the check below, as the visual type decides which fade parameter the
        // part has, if any.
        part->SetFadeParam(visualType);
        if (part->FadeParam())
            withParams->push_back(part);
        // The start part is recognised by its record's area id, not by its place in the list.
        if (record->AreaId == startInstallDataNo)
            installed->startPart = part;
        if (part->IsUseWideFarClip())
            m_IsUseWideRoom = true;
    };
    co_await m_PartsInstaller->Install(
        layoutParts->InstallDataList(), GetPlacementRoot(), {this, onPart},
        {this, [installed](const std::vector<Handle<DungeonParts>>& parts) { installed->parts = parts; }});
    co_await NextFrame();
    // Waits for the whole install, since a gate's partner may be installed after the part that
    // refers to it.
    SetupParamToMapFaders(*withParams, *withFaders);
}

// Gives each part with faders the fade parameters of its neighbours, by gate. A neighbour counts
// if it has a parameter and no faders of its own. For example, if gate 1 leads to area 7, and part
// 7 has a parameter and no faders, the pair is gate 1 with part 7's parameter.
void DungeonController::SetupParamToMapFaders(const std::vector<Handle<DungeonParts>>& withParams,
                                              const std::vector<Handle<DungeonParts>>& withFaders) const {
    const Handle<MapSetting> setting = CurrentMapSetting();
    const Handle<MapSettingFadeParam> defaultParam = setting ? setting->DefaultParam() : nullptr;
    for (const Handle<DungeonParts>& part : withFaders) {
        if (!part || !part->InstallData())
            continue;
        std::vector<FadeParamToGate> pairs;
        const auto& connections = part->InstallData()->GateConnects;
        // The gate number is the index in the connection list, so empty connections are skipped
        // without renumbering the later ones.
        for (std::size_t gate = 0; gate < connections.size(); ++gate) {
            if (!connections[gate])
                continue;
            const auto partner = std::ranges::find_if(withParams, [&](const Handle<DungeonParts>& candidate) {
                return candidate && candidate->InstallData() &&
                       candidate->InstallData()->AreaId == connections[gate]->PartnerPartNo;
            });
            if (partner != withParams.end() && (*partner)->MapFaderCount() == 0)
                pairs.push_back({static_cast<int32_t>(gate), (*partner)->FadeParam()});
        }
        // The default goes in before the faders are set up, and the part's own parameter is
        // applied after the gate pairs.
        part->SetDefaultFadeParam(defaultParam);
        part->SetupMapFader(pairs);
        if (part->FadeParam())
            part->SetupMapFaderSelf();
    }
}

void DungeonController::ApplyClientAssignedValues() {
    m_ClientAssignedData = DungeonClientAssignedData::ParseList(m_GenerateInfoData->ClientAssignedValues);
}

// Turns the installed parts into observed areas and gives the map setting their fade data. Client
// values and bonus challenges are set up first, so they are available even if the floor has no
// usable parts.
Routine DungeonController::InitializeAfterInstall(std::shared_ptr<Installed> installed) {
    ApplyClientAssignedValues();
    m_BonusChallengeController = Make<DungeonBonusChallengeController>();
    m_BonusChallengeController->Initialize(m_GenerateInfoData->BonusChallenges);
    const bool anyPart =
        std::ranges::any_of(installed->parts, [](const Handle<DungeonParts>& part) { return static_cast<bool>(part); });
    // Without a start part there is no area to begin in, so neither areas, teleport points nor
    // fade data are set up.
    if (!anyPart || !installed->startPart || !m_Observer)
        co_return;
    std::vector<Handle<DungeonParts>> parts;
    std::ranges::copy_if(installed->parts, std::back_inserter(parts),
                         [](const Handle<DungeonParts>& part) { return static_cast<bool>(part); });
    // Creates the areas that the loop below subscribes to; null parts have been filtered out
    // already.
    m_Observer->Initialize(parts, installed->startPart);
    m_AreaSubscriptions.clear();
    for (const Ptr<DungeonPartArea>& area : m_Observer->GetPartAreaItr()) {
        // The listeners capture the id by value, so they pass on the area's number without holding
        // the area.
        const int32_t areaId = area->PartAreaId();
        m_AreaSubscriptions.push_back(
            area->AreaData()->onChangeLockState.Subscribe(this, [this, areaId](MapAreaLockState state) {
                if (state == MapAreaLockState::Unlocked)
                    onUnlockPartArea(areaId);
            }));
        m_AreaSubscriptions.push_back(
            area->onActivateTeleport.Subscribe(this, [this, areaId] { onActivateTeleport(areaId); }));
    }
    std::vector<Handle<MapSettingFadeParam>> fadeParams;
    std::vector<Handle<MapSettingFader>> faders;
    for (const Handle<DungeonParts>& part : parts) {
        if (part->FadeParam())
            fadeParams.push_back(part->FadeParam());
        if (part->IsActivatedMapFaders())
            for (const Handle<MapSettingFader>& fader : part->MapFaders())
                if (fader)
                    faders.push_back(fader);
        if (part->HasTeleportPoint()) {
            // Captured by reference in the load callback, which works because this routine is
            // suspended on that load until it has finished.
            Ptr<SceneObject> teleportTemplate;
            co_await m_Loader->LoadTeleportPointTemplate(
                {this, [&teleportTemplate](const Ptr<SceneObject>& loaded) { teleportTemplate = loaded; }});
            part->CreateTeleportPointObjectIfTeleportExist(teleportTemplate);
        }
    }
    if (const Handle<MapSetting> setting = CurrentMapSetting()) {
        // The setting is initialised before this floor's parameters and faders are added, and the
        // start part's parameter is applied last so that the floor opens with the look of its
        // first room.
        setting->Initialize();
        if (!fadeParams.empty())
            setting->AddFadeParams(fadeParams);
        if (!faders.empty())
            setting->AddFaders(faders);
        if (installed->startPart->FadeParam())
            setting->UpdateParams(installed->startPart->FadeParam());
    }
}

std::vector<Ptr<GimmickModel>> DungeonController::ConstructGimmickModels(
    const Ptr<DungeonGenerateAutoAdditionalData>& additional, const std::vector<Ptr<DungeonPartData>>& partDataList) {
    std::vector<Ptr<GimmickModel>> models;
    if (!additional)
        return models;
    const std::vector<Ptr<DungeonPartInstallData>>& records = additional->InstallDataList();
    if (IsAutoGenerated()) {
        const DungeonPartInstallDataGeneratedAutoGimmickConstructor constructor(records, partDataList);
        for (const Ptr<DungeonPartInstallData>& record : records) {
            // Skipped records draw nothing, and the rest are visited in list order. That order is
            // part of the result, because all records share one random source: reordering them
            // would change what a seed produces.
            if (!record)
                continue;
            Ptr<DungeonPartData> data;
            // The first part data with the record's part id is taken; if none matches, the
            // constructor receives null.
            for (const Ptr<DungeonPartData>& candidate : partDataList)
                if (candidate && candidate->Id() == record->PartId) {
                    data = candidate;
                    break;
                }
            for (const Ptr<GimmickModel>& model :
                 constructor.CreateGimmicks(*record, data, *m_Random, m_VisualPresetData))
                models.push_back(model);
        }
        return models;
    }
    for (const Ptr<DungeonPartInstallData>& record : records) {
        if (!record)
            continue;
        for (const Ptr<GimmickModel>& gimmick : record->GimmickList) {
            if (!gimmick)
                continue;
            // The area id set here is what RegisterGimmicks later uses to find the gimmick's area.
            gimmick->AreaId = record->AreaId;
            // Applies the record's position and angle to the listed gimmick itself, not to a copy.
            GimmickModelExtensions::UpdateAreaTransform(*gimmick, record->Position, record->AngleY);
            models.push_back(gimmick);
        }
    }
    return models;
}

void DungeonController::StashInstalledParts() {
    if (m_PartsInstaller)
        m_PartsInstaller->StashParts();
}

// Sorts the created gimmicks into their areas by area id, leaving out those whose area is unknown.
// The observer is told once, after the last one, so that it sees complete areas.
void DungeonController::RegisterGimmicks(const std::vector<Handle<GimmickSetting>>& settings) {
    if (!m_Observer)
        return;
    for (const Handle<GimmickSetting>& setting : settings)
        if (setting)
            if (const Ptr<DungeonPartArea> area = FindPartArea(setting->AreaId()))
                area->AddGimmick(setting);
    m_Observer->OnRegisteredDungeonGimmicks();
}

Ptr<MapStartPoint> DungeonController::GetStartPoint() const {
    const Ptr<DungeonPartArea> start = GetStartArea();
    if (start && start->Part())
        return start->Part()->GetStartPoint();
    // Used when there is no start area or part: the origin, turned 180 degrees about the vertical
    // axis.
    return Make<MapStartPoint>(DEFAULT_START_WARP_ID, Vector3(), Vector3(0, 180, 0));
}

// Reads the layout's records rather than the installed parts, so it needs a generate info and a
// built layout but no observer.
std::vector<Ptr<MapEnemyGroupModel>> DungeonController::GetEnemyGroupModels() const {
    if (!m_GenerateInfoData || !m_FloorLayout)
        return {};
    const Ptr<DungeonFloorLayoutData> layout = m_FloorLayout->Get(m_GenerateInfoData->CurrentLayoutNo());
    const auto records = Make<DungeonGenerateAutoAdditionalData>();
    records->InstallDataList() = layout->installPartsData->list;
    return records->CreateMapEnemyGroupModels();
}

// Hands each enemy group to the area its model names. Groups of unknown areas are left out, and
// the flag is set even when there was nothing to hand over.
void DungeonController::InitializeEnemies() {
    if (EnemyManager::IsValid())
        for (const Ptr<EnemyGroupState>& group : EnemyManager::I()->EnemyGroupStateList())
            if (group && group->EnemyGroupModel)
                if (const Ptr<DungeonPartArea> area = FindPartArea(group->EnemyGroupModel->AreaId))
                    area->AddEnemyGroups(group);
    m_InitializedEnemy = true;
}

// Pops the start area's enemies and waits for them. If that area has a boss pop setting, they stay
// hidden and inactive afterwards, ready for the boss's entrance.
Routine DungeonController::InitialPop() {
    const Ptr<DungeonPartArea> start = GetStartArea();
    if (!start)
        co_return;
    start->InitialPopCurrentEnemies();
    if (!EnemyManager::IsValid())
        co_return;
    co_await EnemyManager::I()->WaitEnemyPop();
    // The manager is checked again because it may have gone during the wait.
    if (!start->HasBossPopSetting || !EnemyManager::IsValid())
        co_return;
    // Covers every popped enemy in the manager's list, not just bosses.
    for (const Ptr<EnemyPopState>& slot : EnemyManager::I()->EnemyList()) {
        if (!slot || !slot->Enemy)
            continue;
        if (const Ptr<CharacterRenderer> renderer = slot->Enemy->GetCharacterRenderer()) {
            renderer->SetTransparency(0);
            renderer->SetVisible(false);
        }
        // Hiding alone would leave the enemy acting, so its controller is switched off as well.
        if (const Handle<EnemyController> control = slot->Enemy->GetSceneObject()->GetComponent<EnemyController>())
            control->SetEnabled(false);
    }
}

void DungeonController::ReadyObservingDungeon() {
    if (m_Observer)
        m_Observer->Ready();
}

void DungeonController::StartObservingDungeon() {
    if (!m_Observer)
        return;
    m_Observer->Start();
    // Set after the observer has started, so OnUpdate does not tick it earlier.
    m_IsEnableObserving = true;
}

void DungeonController::EndObservingDungeon() {
    if (m_Observer)
        m_Observer->End();
    m_IsEnableObserving = false;
}

void DungeonController::Start() {
    // Starts the floor's battle, so the enemies have to be in the enemy manager's list by now.
    if (m_ControlModel)
        m_ControlModel->SetupFloorEvent();
}

void DungeonController::End() {
    if (m_ControlModel)
        m_ControlModel->RemoveFloorEvent();
}

void DungeonController::OnUpdate() {
    if (IsLoaded() && m_IsEnableObserving && m_Observer)
        m_Observer->OnUpdate();
}

// Clears what belongs to the current layout: its info, area listeners and areas. The floor layout
// and the installer stay, as the next round of the same floor uses them again.
void DungeonController::Reset() {
    m_GenerateInfoData = nullptr;
    m_AreaSubscriptions.clear();
    if (m_Observer)
        m_Observer->ReleasePartArea();
    m_InitializedEnemy = false;
}

void DungeonController::Clean() {
    Reset();
    if (m_PartsInstaller)
        m_PartsInstaller->CleanCache();
    // The installer is made when this component is created, so no floor can be built after this.
    m_PartsInstaller = nullptr;
}

void DungeonController::ReleaseFloorLayout() {
    // Build reuses any layout it finds, so without this the next floor would be laid out from the
    // old floor's data.
    m_FloorLayout = nullptr;
}

// Queries

bool DungeonController::IsAutoGenerated() const {
    return m_GenerateInfoData && m_GenerateInfoData->IsAutoGenerated;
}

bool DungeonController::IsFinalFloor() const {
    return m_GenerateInfoData && m_GenerateInfoData->IsFinalFloor;
}

int32_t DungeonController::CurrentFloor() const {
    return m_GenerateInfoData ? m_GenerateInfoData->CurrentFloor : 0;
}

Ptr<DungeonPartArea> DungeonController::GetStartArea() const {
    return m_Observer ? m_Observer->StartPartArea() : nullptr;
}

Ptr<DungeonPartArea> DungeonController::GetCurrentArea() const {
    return m_Observer ? m_Observer->PartStayingPlayer() : nullptr;
}

Ptr<DungeonPartArea> DungeonController::FindPartArea(int32_t areaId) const {
    return m_Observer ? m_Observer->FindArea(areaId) : nullptr;
}

std::vector<Ptr<DungeonPartAreaData>> DungeonController::GetPartAreaDataItr() const {
    std::vector<Ptr<DungeonPartAreaData>> data;
    if (m_Observer)
        for (const Ptr<DungeonPartArea>& area : m_Observer->GetPartAreaItr())
            data.push_back(area->AreaData());
    return data;
}

// Returns the first area whose data lists this map enemy as having run out of HP, or null if none
// does.
Ptr<DungeonPartAreaData> DungeonController::FindAreaDataByHpEmptyMapEnemyId(int32_t mapEnemyId) const {
    for (const Ptr<DungeonPartAreaData>& data : GetPartAreaDataItr())
        if (data->IsExistHpEmptyMapEnemyId(mapEnemyId))
            return data;
    return nullptr;
}

Handle<DungeonParts> DungeonController::GetBossRoomPart() const {
    const Ptr<DungeonPartArea> boss = m_Observer ? m_Observer->GetBossRoomArea() : nullptr;
    return boss ? boss->Part() : nullptr;
}

bool DungeonController::IsStartInBossRoom() const {
    const Ptr<DungeonPartArea> start = GetStartArea();
    return start && start->PartCategory() == DungeonPartCategory::Boss;
}

Ptr<DungeonPartAreaRouteFinder> DungeonController::GetRouteFinder() const {
    return m_Observer ? m_Observer->GetRouteFinder() : nullptr;
}

std::vector<Ptr<ReadOnlyDungeonGateConnectionObserver>> DungeonController::GetAreaGateConnections(
    int32_t areaId) const {
    return m_Observer ? m_Observer->GetAreaGateConnections(areaId)
                      : std::vector<Ptr<ReadOnlyDungeonGateConnectionObserver>>();
}

void DungeonController::ResetMapIcons() {
    if (m_Observer)
        m_Observer->ResetMapIcons();
}

void DungeonController::PassedGateway(int32_t connectId) {
    if (m_Observer)
        m_Observer->ClearGateWayDisplay(connectId);
}

void DungeonController::SetObserveTarget(const Handle<Transform>& target) {
    if (m_Observer)
        m_Observer->SetCurrentPositionProvider(target);
}

void DungeonController::OnChangeRemotePlayerStayingPart(const Ptr<PlayerUnit>& unit, int32_t areaId) {
    if (m_Observer)
        m_Observer->ChangeRemotePlayerStayingPart(unit, areaId);
}

void DungeonController::ResetRemotePlayerStayingPart(const Ptr<PlayerUnit>& unit) {
    if (m_Observer)
        m_Observer->ResetRemotePlayerStyingPart(unit);
}

namespace {
// Stands in for the observer's events, so the getters below can return a reference at any time.
// There is one object per action type, emptied on each call: a listener added to it hears nothing
// from the observer and is gone at the next call.
template <class T>
T& Unobserved() {
    static T none;
    none = T();
    return none;
}
} // namespace

Action<int32_t>& DungeonController::onPassedGateway() const {
    return m_Observer ? m_Observer->onPassedGateway : Unobserved<Action<int32_t>>();
}

Action<bool>& DungeonController::onChangedExistEnemiesInCurrentArea() const {
    return m_Observer ? m_Observer->onChangedExistEnemiesInCurrentArea : Unobserved<Action<bool>>();
}

Action<int32_t>& DungeonController::onChangePlayerStayArea() const {
    return m_Observer ? m_Observer->onChagedPlayerStayArea : Unobserved<Action<int32_t>>();
}

Ptr<DungeonBonusChallengeModel> DungeonController::FindBonusChallenge(int32_t challengeId) const {
    return m_BonusChallengeController ? m_BonusChallengeController->Find(challengeId) : nullptr;
}

// A gimmick is active until its id is in the activated list. With 5 and 9 listed, 9 gives false
// and 7 gives true; without floor info, every gimmick counts as active.
bool DungeonController::IsActiveBonusChallengeGimmick(uint64_t gimmickId) const {
    if (!m_GenerateInfoData)
        return true;
    const auto& activated = m_GenerateInfoData->ActivatedChallengeMissionGimmickIds;
    return std::ranges::find(activated, gimmickId) == activated.end();
}

void DungeonController::JoinChallengeMission(const Ptr<DungeonChallengeMissionProccessor>& mission,
                                             const Handle<Character>& character) {
    onJoinChallengeMission(mission, character);
}

int32_t DungeonController::GetAssignData(DungeonClientAssignedType type) const {
    const auto found = std::ranges::find(m_ClientAssignedData, type, &DungeonClientAssignedData::type);
    // A missing type also gives 0, so callers cannot tell it from an assigned value of 0.
    return found != m_ClientAssignedData.end() ? found->value : 0;
}

Ptr<AI::StaticRouteInfo> DungeonController::CurrentAreaNavInfo() const {
    const Ptr<DungeonPartArea> area = GetCurrentArea();
    return area && area->Part() ? area->Part()->NavInfo() : nullptr;
}

// Has three outcomes: an empty string if the area, its part or a setting for the visual type is
// missing; the default name if the setting exists without a parameter; otherwise the name of the
// parameter's object.
std::string DungeonController::FadeParamNameOfArea(int32_t areaId, DungeonVisualType visualType,
                                                   const std::string& defaultName) const {
    const Ptr<DungeonPartArea> area = FindPartArea(areaId);
    if (!area || !area->Part())
        return {};
    const DungeonPartFadeParam* setting = area->Part()->GetFadeParamSetting(visualType);
    if (!setting)
        return {};
    return setting->m_FadeParam ? setting->m_FadeParam->GetSceneObject()->Name() : defaultName;
}

std::vector<Ptr<MapAreaImageInfo>> DungeonController::CreatePartAreaImages() const {
    std::vector<Ptr<MapAreaImageInfo>> images;
    for (const Ptr<DungeonPartAreaData>& data : GetPartAreaDataItr())
        images.push_back(data);
    return images;
}

MapAreaLockState DungeonController::PartAreaLockState(int32_t areaId) const {
    const Ptr<DungeonPartArea> area = FindPartArea(areaId);
    // An unknown area counts as locked, so a wrong id does not open anything.
    return area ? area->AreaData()->LockState : MapAreaLockState::Locked;
}

// Leaving a layout or a floor

void DungeonController::OnClearCurrentLayout() {
    // Remaining layouts come before floors. On a floor with two layouts, the first clear goes to
    // the second layout and the second clear to the next floor; on the final floor that second
    // clear sets the clear flag instead.
    if (m_GenerateInfoData && m_GenerateInfoData->IsExistNextLayout())
        GoToNextLayout();
    else if (!IsFinalFloor())
        ProceedNextFloor();
    else
        m_IsClear = true;
}

void DungeonController::GoToNextLayout() {
    // Saved before the transition starts, while the party is still in the state it cleared the
    // layout with.
    if (IsSinglePlay())
        DungeonRunTimeSaveData::SaveCurrentPlayerStatus();
    RoutineHost().StartRoutine(CompleteBossRound());
}

Routine DungeonController::CompleteBossRound() {
    const Ptr<DungeonGenerateInfoData> info = m_GenerateInfoData;
    if (!info)
        co_return;
    if (NetworkManager::IsValid()) {
        const auto api = Make<QuestCompleteBossRoundApi>();
        // Reports the round just finished: the layout number is advanced later, in
        // ChangeToNextLayout.
        api->Param->CurrentRound = info->CurrentLayoutNo();
        if (QuestManager::IsValid())
            api->Param->Interactions = QuestManager::I()->GetItemInteractions();
        const auto request = NetworkManager::I()->Request(api, true);
        co_await request;
    }
    // A failed request still moves on to the next round.
    RoutineHost().StartRoutine(ChangeToNextLayout());
}

Routine DungeonController::ChangeToNextLayout() {
    // Held locally because Reset can clear the member during the wait below; the transition then
    // still has its info.
    const Ptr<DungeonGenerateInfoData> info = m_GenerateInfoData;
    if (m_GeneralSetting && m_GeneralSetting->BuddyInstrusionWaitTime() > 0)
        co_await WaitSeconds(m_GeneralSetting->BuddyInstrusionWaitTime());
    if (!info)
        co_return;
    const auto transition = Make<MapTransitionInfo>();
    transition->QuestStage = QuestManager::IsValid() ? QuestManager::I()->QuestStage() : nullptr;
    transition->TransitionType = MapTransitionType::MonsterIntrusion;
    transition->DoTransition = true;
    transition->PlayBGM = true;
    transition->IsRequiredEnteringAcross = true;
    transition->IsNextQuest = false;
    info->IsEnter = false;
    transition->NextLayoutInfo = info;
    // The transition points to this same info, so it sees the advanced index. This has to happen
    // before End, which takes the transition over.
    info->NextLayoutIndex();
    if (InGameManager::IsValid())
        InGameManager::I()->End(transition);
}

void DungeonController::ProceedNextFloor() {
    if (IsSinglePlay())
        DungeonRunTimeSaveData::SaveCurrentPlayerStatus();
    // Dropped before the routine starts, so that the next floor's build makes its own layout.
    ReleaseFloorLayout();
    RoutineHost().StartRoutine(ProceedNextFloorRoutine());
}

Routine DungeonController::ProceedNextFloorRoutine() {
    // The log is made from the current quest logs, so it has to come before they are reset.
    const Ptr<QuestResultLogModel> log = QuestLogSaveData::CreateQuestResultLog();
    QuestLogSaveData::ResetCurrentQuestLogs();
    if (!QuestManager::IsValid())
        co_return;
    const auto request = QuestManager::I()->ProceedNextQuestFloor(log);
    // Shared between this routine and the performance, which runs as a routine of its own and sets
    // it at its end.
    auto performanceDone = std::make_shared<bool>(false);
    RoutineHost().StartRoutine(DungeonProceedNextFloorPerformance::RunAndReport(performanceDone));
    // The request and the performance run side by side, and the slower one decides: a reply after
    // 0.4 seconds still waits for a 2-second performance.
    co_await WaitUntil([request, performanceDone] { return request->Completed() && *performanceDone; });
    if (!QuestManager::IsValid())
        co_return;
    // The floor left is gone and play is paused: after a refusal, whose dialog the network layer has shown, only a
    // new start continues the quest, on the floor where the server keeps it.
    if (!request->Succeeded() || !request->GetValue()) {
        GameManager::BackToTitle();
        co_return;
    }
    const Ptr<QuestNextFloorResponse>& response = request->GetValue();
    // The floor and progress come from the server's reply, not from counting up the local floor
    // number.
    QuestManager::I()->StartQuestNextFloor(response->QuestCurrentFloor, response->QuestProgress);
}

} // namespace Velk
