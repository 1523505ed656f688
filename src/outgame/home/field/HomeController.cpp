#include "outgame/home/field/HomeController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "assets/AssetPath.h"
#include "assets/AssetPathCategory.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/ProgressRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/party/UserPartyModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Resources.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeGeneralSettingData.h"
#include "outgame/home/field/HomeNodeContainer.h"
#include "outgame/home/field/HomePartyUpdateController.h"
#include "outgame/party/PartyEditScene.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/curves/BezierPath.h"

namespace Velk {
namespace {

constexpr const char* MOVE_PATH_BUNDLE = "models";
constexpr const char* MOVE_PATH_NAME = "MovePath01";

Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

void Dispatch(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

std::optional<Vector3> BubblePosition(const Handle<Transform>& node) {
    if (!node)
        return std::nullopt;
    return node->Position() + HomeController::GIMMICK_UI_OFFSET;
}

} // namespace

class HomeController::PerformanceLock final : public Object, public ILockerHandler {
public:
    bool IsLocked() const { return m_IsLocked; }
    void OnLocked(Locker&) override { m_IsLocked = true; }
    void OnUnlocked(Locker&) override { m_IsLocked = false; }

private:
    bool m_IsLocked = false;
};

VELK_REGISTER(HomeController) {}

bool HomeController::IsLockedDeparturePerformance() const {
    return m_DeparturePerformanceLock && m_DeparturePerformanceLock->IsLocked();
}

void HomeController::Initialize(const Ptr<MapGenerateInfoModel>& mapGenerateInfo) {
    m_FarmDataSet = Database::I().FarmDataSet();
    m_HomeDataSet = mapGenerateInfo ? mapGenerateInfo->HomeDataSet : nullptr;
    if (!m_HomeDataSet)
        m_HomeDataSet = Make<HomeDataSetModel>();
    m_UserFarms.clear();
    for (const Ptr<UserFarmModel>& farm : Database::I().UserFarms())
        m_UserFarms.push_back(farm);
    m_DeparturePerformanceLock = Make<PerformanceLock>();
    m_Locker = Make<Locker>(Weak<ILockerHandler>(m_DeparturePerformanceLock), 0);
    const auto scenes = AppGameSceneManager::I();
    if (!m_PartyUpdateController && scenes) {
        m_PartyUpdateController = Make<HomePartyUpdateController>(Handle<HomeController>(this));
        scenes->AddComponent(m_PartyUpdateController);
    }
}

Routine HomeController::Setup() {
    TakePlayerPushbackFlags();
    SetPlayerPushbackDontPush();
    co_await LoadSettingData();
    co_await LoadMovePath();

    m_NodeContainer = Make<HomeNodeContainer>();
    if (MapManager::IsValid() && MapManager::I()->GetGimmickController())
        m_NodeContainer->Initialize(
            MapManager::I()->GetGimmickController()->GetGimmickSettings(GimmickType::PositionNode));

    const auto param = Make<HomeTopSceneParam>();
    param->homeController = Handle<HomeController>(this);
    SetBubblePositions(*param);
    co_await SetupNpcs();

    SetEnableFarmMonsterVoice(false);
    if (m_FarmDataSet)
        MountMonsterExpUpdater::I().SetInterval(m_FarmDataSet->UpdateIntervalSeconds);

    const auto created = std::make_shared<bool>(false);
    param->onComplete = {this, [created] { *created = true; }};
    param->onStartScene = {this, [] {
                               if (MapManager::IsValid() && MapManager::I()->GetHomeController())
                                   MapManager::I()->GetHomeController()->SetEnableFarmMonsterVoice(true);
                           }};
    Dispatch(InGameScene::Event::SetupHomeTopUI, Value(param));
    co_await WaitUntil([created] { return *created; });
}

Routine HomeController::LoadSettingData() {
    const Ptr<AssetRequest> request =
        Resources::LoadAsync<HomeGeneralSettingData>(HomeGeneralSettingData::RESOURCES_ASSET_PATH);
    co_await WaitUntil([request] { return request->IsDone(); });
    m_SettingData = request->Result<HomeGeneralSettingData>();
}

Routine HomeController::LoadMovePath() {
    if (!ResourceManager::IsValid())
        co_return;
    const AssetPath::AssetPathData path{AssetPath::HomeAsset::AssetBundleName(MOVE_PATH_BUNDLE), MOVE_PATH_NAME};
    const auto loading = ResourceManager::I()->TryLoad<BezierPath>(path);
    co_await WaitUntil([loading] { return loading->Completed(); });
    m_MovePath = loading->Succeeded() ? loading->GetValue() : nullptr;
}

void HomeController::SetBubblePositions(HomeTopSceneParam& param) const {
    const auto at = [](const Ptr<HomeNodeContainer::PositionNode>& node) {
        return BubblePosition(node ? node->Node : nullptr);
    };
    param.questNpcPos = at(m_NodeContainer->NpcQuest());
    param.farmNpcPos = at(m_NodeContainer->NpcFarm());
    param.scoutNpcPos = at(m_NodeContainer->NpcScout());
    param.partyNpcPos = at(m_NodeContainer->NpcParty());
    param.freeWalkPos = BubblePosition(m_NodeContainer->FreeWalkStartNode());
}

Routine HomeController::SetupNpcs() {
    const auto loading = Make<ParallelProcessHandler>();
    loading->Add();
    if (const Ptr<IFuture<>> npc = SetupCounterNpcs())
        npc->Observe(Action<Error>(this, [loading](const Error&) { loading->Sub(); }));
    else
        loading->Sub();
    co_await loading->WaitForCompletion();
    ChangeScene(m_CurrentSceneType);
}

Ptr<IFuture<>> HomeController::SetupCounterNpcs() {
    if (!m_HomeDataSet->FarmCharacter || !m_NodeContainer->NpcFarm())
        return nullptr;
    if (m_FarmCounterNpc && m_FarmCounterProfile && m_HomeDataSet->FarmCharacterProfile &&
        m_FarmCounterProfile->CharacterProfileId == m_HomeDataSet->FarmCharacterProfile->CharacterProfileId)
        return nullptr;
    ReleaseCounterNpc();
    m_FarmCounterProfile = m_HomeDataSet->FarmCharacterProfile;
    VELK_PENDING("HomeController::SetupCounterNpcs");
    return nullptr;
}

void HomeController::ReleaseCounterNpc() {
    if (m_FarmCounterNpc)
        Destroy(m_FarmCounterNpc->GetSceneObject());
    m_FarmCounterNpc = nullptr;
}

Ptr<Future<>> HomeController::ChangeScene(SceneType type) {
    m_CurrentSceneType = type;
    return Future<>::FromSuccess();
}

void HomeController::Release() {
    Dispatch(InGameScene::Event::ReleaseHomeTopUI);
    Dispatch(HomeTopScene::Event::CloseScene);
    ReleaseCounterNpc();
    RestorePlayerPushbackFlags();
    if (m_PartyUpdateController) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->RemoveComponent(m_PartyUpdateController);
        m_PartyUpdateController = nullptr;
    }
}

void HomeController::OnUpdate() {}

void HomeController::OnLateUpdate() {}

void HomeController::UpdateHomeMotions(std::vector<Ptr<FarmMotionModel>> motions) {
    m_HomeDataSet->HomeMotions.assign(motions.begin(), motions.end());
}

void HomeController::UpdateMaxBreedingGrade(int32_t grade) {
    m_HomeDataSet->MaxBreedingGrade = grade;
}

std::vector<Ptr<UserGameContentFlagModel>> HomeController::GetUserContentFlagData(
    const std::vector<GameContentFlagType>& types) const {
    return GetContainsContentFlags(m_UserContentFlag, types);
}

bool HomeController::HasRankQuestStampPerformance() const {
    return IsContainsFlag(m_UserContentFlag, GameContentFlagType::RankQuestStampPerformance);
}

bool HomeController::IsCompletedBreederMissionExistence() const {
    return IsContainsFlag(m_UserContentFlag, GameContentFlagType::CompletedBreederMissionExistence);
}

Routine HomeController::RefreshHomeCharacters() {
    DeactivateHomeMotion(false);
    if (m_RequestedRefreshPc && UserManager::IsValid()) {
        const Ptr<UserPartyModel> party = UserManager::I()->My()->GetCurrentParty();
        if (party)
            co_await PartyEditScene::LoadParty(party->PartyUnitModelList());
    }
    if (m_RequestedRefreshNpc)
        co_await ResetNpcs({});
    ActivateHomeMotion(false);
    AbortRefreshCharacter();
}

Routine HomeController::ResetNpcs(Action<> onComplete) {
    co_await SetupNpcs();
    onComplete.Invoke();
}

void HomeController::SetActiveHomeCharacter(bool active) {
    if (m_IsActiveHomeCharacter == active)
        return;
    m_IsActiveHomeCharacter = active;
    if (m_FarmCounterNpc)
        m_FarmCounterNpc->GetSceneObject()->SetActive(active);
    if (m_CurrentSceneType == SceneType::Normal)
        SetActiveHomeMotion(active);
}

void HomeController::SetActiveHomeMotion(bool active) {
    active ? ActivateHomeMotion(false) : DeactivateHomeMotion(false);
}

void HomeController::ActivateHomeMotion(bool /*isIgnoreIdleHuman*/) {}

void HomeController::DeactivateHomeMotion(bool /*isIgnoreIdleHuman*/) {}

void HomeController::SetEnableFarmMonsterVoice(bool playable) {
    m_IsFarmMonsterVoiceEnabled = playable;
}

void HomeController::TakePlayerPushbackFlags() {
    const Handle<Character> player = CurrentPlayer();
    if (!player || !player->Physics())
        return;
    m_CurrentPlayerEnableRecievePushbackCache = player->Physics()->enableReceivePushback;
    m_CurrentPlayerEnablePushbackCache = player->Physics()->EnablePushback();
    m_CurrentPlayerDontRecievePushCache = player->Physics()->DontRecievePush();
}

void HomeController::SetPlayerPushbackDontPush() {
    const Handle<Character> player = CurrentPlayer();
    if (!player || !player->Physics())
        return;
    player->Physics()->enableReceivePushback = true;
    player->Physics()->SetEnablePushback(false);
    player->Physics()->SetDontRecievePush(true);
}

void HomeController::RestorePlayerPushbackFlags() {
    const Handle<Character> player = CurrentPlayer();
    if (!player || !player->Physics())
        return;
    player->Physics()->enableReceivePushback = m_CurrentPlayerEnableRecievePushbackCache;
    player->Physics()->SetEnablePushback(m_CurrentPlayerEnablePushbackCache);
    player->Physics()->SetDontRecievePush(m_CurrentPlayerDontRecievePushCache);
}

void HomeController::ResetCurrentCameraImmediately() {
    if (!CameraManager::IsValid())
        return;
    if (m_CameraType == FarmCameraType::Default) {
        if (const Handle<Character> player = CurrentPlayer())
            CameraManager::I()->ChangeTargetCharacter(player);
        CameraManager::I()->ChangeFollowCamera();
        CameraManager::I()->MoveImmediate();
    }
}

void HomeController::ChangeDefaultCameraImmediately() {
    if (m_CameraType == FarmCameraType::Default)
        return;
    m_CameraType = FarmCameraType::Default;
    ResetCurrentCameraImmediately();
}

} // namespace Velk
