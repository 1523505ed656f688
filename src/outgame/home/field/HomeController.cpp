/*
 * Runs the home field: its characters, its scene changes and its cameras. Initialize takes the
 * data sets and must come before Setup, which loads the settings and the move path, indexes the
 * position nodes, builds the characters and finally opens the home UI. ChangeScene then moves the
 * same characters between normal, arrival, departure and farm counter behaviour, with
 * m_CurrentSceneType remembering which one applies. Camera moves are routines kept in one slot,
 * which OnLateUpdate steps and a newer move replaces. Release takes down what Setup built and
 * gives the player back the pushback flags that Setup changed.
 */
#include "outgame/home/field/HomeController.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/OptionalModule.h"
#include "actors/lookat/LookAtNearCharacter.h"
#include "actors/motions/CharacterAnimationClipPlayer.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/AssetPath.h"
#include "assets/AssetPathCategory.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/ProgressRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Json.h"
#include "engine/render/Camera.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/map/MapManager.h"
#include "outgame/farm/FarmMotionArea.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeFreeMountMonsterController.h"
#include "outgame/home/field/HomeGeneralSettingData.h"
#include "outgame/home/field/HomeIdleCharacterAreaController.h"
#include "outgame/home/field/HomeNodeContainer.h"
#include "outgame/home/field/HomePartyTopUnits.h"
#include "outgame/home/field/HomePartyUpdateController.h"
#include "outgame/party/PartyEditScene.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraParameter.h"
#include "presentation/curves/BezierPath.h"

namespace Velk {
namespace {

constexpr const char* MOVE_PATH_BUNDLE = "models";
constexpr const char* MOVE_PATH_NAME = "MovePath01";
/// The counter townsperson's idle talk.
constexpr int32_t FARM_NPC_DEFAULT_MOTION_ID = 100;

// Gives null when there is no character manager, so callers have a single null check for both a
// missing manager and a missing player.
Handle<Character> CurrentPlayer() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

void Dispatch(const Value& event, const Value& param = {}) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, param);
}

// An absent node gives no value instead of a zero vector, which keeps "no such spot" apart from a
// spot at the origin.
std::optional<Vector3> BubblePosition(const Handle<Transform>& node) {
    if (!node)
        return std::nullopt;
    return node->Position() + HomeController::GIMMICK_UI_OFFSET;
}

} // namespace

// Mirrors the state of a Locker in a flag that IsLockedDeparturePerformance can read. The Locker
// is given only a weak reference, so m_DeparturePerformanceLock has to keep this object alive.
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
    // An empty data set stands in for a missing one, because the later steps, such as
    // SetupHomeMotions and FreeWalkMountMonsterIds, read through this pointer without checking it.
    if (!m_HomeDataSet)
        m_HomeDataSet = Make<HomeDataSetModel>();
    m_UserFarms.clear();
    for (const Ptr<UserFarmModel>& farm : Database::I().UserFarms())
        m_UserFarms.push_back(farm);
    m_DeparturePerformanceLock = Make<PerformanceLock>();
    m_Locker = Make<Locker>(Weak<ILockerHandler>(m_DeparturePerformanceLock), 0);
    const auto scenes = AppGameSceneManager::I();
    // Created and added to the scene manager once, even if Initialize runs again; Release removes
    // it and clears the field, after which a new Initialize makes another.
    if (!m_PartyUpdateController && scenes) {
        m_PartyUpdateController = Make<HomePartyUpdateController>(Handle<HomeController>(this));
        scenes->AddComponent(m_PartyUpdateController);
    }
}

// The order matters here: the loads feed SetupField, the nodes it indexes feed the bubble
// positions and the characters, and the UI is opened last, when the field is populated.
Routine HomeController::Setup() {
    // The flags must be read before the next call overwrites them, or Release would restore the
    // home values instead of the player's own.
    TakePlayerPushbackFlags();
    SetPlayerPushbackDontPush();
    // At home the player's face takes neither self-shadow nor the directional light.
    if (const Handle<Character> player = CurrentPlayer()) {
        if (const Ptr<CharacterRenderer>& renderer = player->GetCharacterRenderer())
            renderer->SetFaceSelfShadow(RendererSetting::SelfShadowType::DisableShadow, false);
    }
    co_await LoadSettingData();
    co_await LoadMovePath();

    // Without a map or gimmick controller the list is empty, but the node container is still
    // created. The steps below rely on that, as they use m_NodeContainer without a check.
    SetupField(MapManager::IsValid() && MapManager::I()->GetGimmickController()
                   ? MapManager::I()->GetGimmickController()->GetGimmickSettings(GimmickType::PositionNode)
                   : std::vector<Handle<GimmickSetting>>{});

    const auto param = Make<HomeTopSceneParam>();
    param->homeController = Handle<HomeController>(this);
    SetBubblePositions(*param);
    co_await SetupNpcs();

    // Comes after SetupNpcs because it reaches the monsters through the motion areas built there.
    // They stay silent until the UI reports through onStartScene that the scene has begun.
    SetEnableFarmMonsterVoice(false);
    if (m_FarmDataSet)
        MountMonsterExpUpdater::I().SetInterval(m_FarmDataSet->UpdateIntervalSeconds);

    // The callback and the wait below share this flag through a shared pointer, so it stays valid
    // for whichever of them lasts longer.
    const auto created = std::make_shared<bool>(false);
    param->onComplete = {this, [created] { *created = true; }};
    param->onStartScene = {this, [] {
                               if (MapManager::IsValid() && MapManager::I()->GetHomeController())
                                   MapManager::I()->GetHomeController()->SetEnableFarmMonsterVoice(true);
                           }};
    Dispatch(InGameScene::Event::SetupHomeTopUI, Value(param));
    // Setup does not finish until the UI has called onComplete, so a caller awaiting it resumes
    // with the home UI created.
    co_await WaitUntil([created] { return *created; });
}

// Takes m_SettingData and m_MovePath as they are now, so both loads must have ended before this
// call.
void HomeController::SetupField(const std::vector<Handle<GimmickSetting>>& positionNodes) {
    m_NodeContainer = Make<HomeNodeContainer>();
    m_NodeContainer->Initialize(positionNodes);
    m_FreeMountMonsterController =
        Make<HomeFreeMountMonsterController>(m_SettingData, m_NodeContainer->FreeMonsterNodeList(), m_MovePath);
    // A factory given before this controller existed was only stored, so it is handed over now.
    if (m_CreateMountMonster)
        m_FreeMountMonsterController->SetCreateMountMonster(m_CreateMountMonster);
}

Routine HomeController::LoadSettingData() {
    const Ptr<AssetRequest> request =
        Resources::LoadAsync<HomeGeneralSettingData>(HomeGeneralSettingData::RESOURCES_ASSET_PATH);
    co_await WaitUntil([request] { return request->IsDone(); });
    m_SettingData = request->Result<HomeGeneralSettingData>();
}

// The path is optional: a failed load leaves it null and setup carries on. Without a resource
// manager the field keeps the value it had.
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

// Builds the counter townsperson, the free monsters and the home motions side by side and waits
// for all three. A failure counts as finished, because the shared observer ignores its error, so
// one broken character cannot hold up the home.
Routine HomeController::SetupNpcs() {
    const auto loading = Make<ParallelProcessHandler>();
    // All three slots are taken before any work starts. If each were added just before its own
    // work, one that finished at once could bring the count to zero while the others had not
    // begun.
    loading->Add();
    loading->Add();
    loading->Add();
    const auto done = Action<Error>(this, [loading](const Error&) { loading->Sub(); });
    if (const Ptr<IFuture<>> npc = SetupCounterNpcs())
        npc->Observe(done);
    else
        loading->Sub();
    if (m_FreeMountMonsterController)
        m_FreeMountMonsterController->Setup(FreeWalkMountMonsterIds())->Observe(done);
    else
        loading->Sub();
    SetupHomeMotions()->Observe(done);
    co_await loading->WaitForCompletion();
    // Has to wait until here, since m_HomeIdleAreas is filled by the completion callback inside
    // SetupHomeMotions.
    if (!m_HomeIdleAreas.empty())
        m_IdleCharacterAreaController = Make<HomeIdleCharacterAreaController>(m_HomeIdleAreas);
    // Applies the current scene to the characters just built. After a ResetNpcs in the normal
    // scene, for example, this sets the new free monsters walking and activates the new areas.
    ChangeScene(m_CurrentSceneType);
}

// Picks the nodes a motion plays at from its type, its position and who takes part. An empty
// result means the motion cannot be staged on this map, and SetupHomeMotions then creates no area
// for it.
std::vector<Handle<Transform>> HomeController::NodesOfHomeMotion(const FarmMotionModel& motion) const {
    const HomeNodeContainer& nodes = *m_NodeContainer;
    const HomeNodeContainer::UnitPositionGroupSet* set = nodes.GetPositionGroupSet(motion.Position);
    const auto one = [](const Handle<Transform>& node) {
        return node ? std::vector<Handle<Transform>>{node} : std::vector<Handle<Transform>>{};
    };
    switch (motion.Type) {
    case FarmMotionType::BallToss:
        return one(nodes.BallToss());
    case FarmMotionType::Frisbee:
        return one(nodes.FrisbeeNode());
    case FarmMotionType::Grooming:
        return set && !motion.UserMountMonsterIds.empty() ? one(set->GroomingPos) : std::vector<Handle<Transform>>{};
    case FarmMotionType::Playing:
        return set ? one(set->PlayingPos) : std::vector<Handle<Transform>>{};
    case FarmMotionType::Talking:
        if (!set)
            return {};
        // With no human taking part the monsters' own talking spot is used; a single character id
        // is enough to choose the unit spot.
        return one(motion.UserCharacterIds.empty() ? set->MonsterTalkPos : set->UnitTalkPos);
    case FarmMotionType::Ride:
        // A ride needs at least two nodes and receives the whole list; with one node or none it is
        // left out.
        return nodes.RideNodeList().size() >= 2 ? nodes.RideNodeList() : std::vector<Handle<Transform>>{};
    case FarmMotionType::Idle: {
        const std::vector<Handle<Transform>>& idle = nodes.CharacterIdleNodeList();
        if (!motion.UserCharacterIds.empty()) {
            // Only the second and third unit positions have an idle node, at index 0 and 1. Any
            // other position gets idle.size(), which the bounds check below turns into no node.
            // With a single idle node, UnitCharacter3 asks for index 1 and gets nothing as well.
            const size_t index = motion.Position == HomeMotionPosition::UnitCharacter2   ? 0
                                 : motion.Position == HomeMotionPosition::UnitCharacter3 ? 1
                                                                                         : idle.size();
            return index < idle.size() ? one(idle[index]) : std::vector<Handle<Transform>>{};
        }
        return set && !motion.UserMountMonsterIds.empty() ? one(set->MonsterIdlePos) : std::vector<Handle<Transform>>{};
    }
    // Types without a case of their own, FreeWalk among them, get no nodes here. The ids of
    // FreeWalk motions reach the free monster controller through FreeWalkMountMonsterIds instead.
    default:
        return {};
    }
}

// Creates an area for each motion that has nodes, builds them in parallel and returns a future
// that succeeds when the last build has ended. It reports success even with nothing to build or
// after an exception, so that SetupNpcs can go on.
Ptr<IFuture<>> HomeController::SetupHomeMotions() {
    std::vector<Ptr<FarmMotionArea>> areas;
    try {
        areas.reserve(m_HomeDataSet->HomeMotions.size());
        for (const Ptr<FarmMotionModel>& motion : m_HomeDataSet->HomeMotions) {
            if (!motion)
                continue;
            const std::vector<Handle<Transform>> nodes = NodesOfHomeMotion(*motion);
            if (!nodes.empty())
                FarmMotionArea::CreateArea(motion, areas, nodes, m_SettingData);
        }
    } catch (const std::exception& error) {
        // An exception from one motion drops them all, because the local list has not yet been
        // copied to m_HomeMotionAreas at this point.
        VELK_LOG_ERROR(VelkLog::UI(), "The home motions could not be set up: {0}", error.what());
        return Future<>::FromSuccess();
    }
    if (areas.empty())
        return Future<>::FromSuccess();
    // Stored before any build starts, because the completion callback below walks the field and
    // not the local list.
    m_HomeMotionAreas = areas;
    // The areas start once every build has ended, whether or not it succeeded.
    const auto all = Make<Future<>>();
    const auto builds = Make<ParallelProcessHandler>(Action<>(this, [this, all] {
        m_HomeIdleAreas.clear();
        for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas) {
            area->StartRoutine();
            if (const Ptr<FarmIdleArea> idle = area.As<FarmIdleArea>())
                m_HomeIdleAreas.push_back(idle);
        }
        all->Success();
    }));
    std::vector<Ptr<Future<>>> futures;
    // Every build is counted before the first one starts in the next loop. Otherwise a build that
    // ended immediately could trigger the completion callback with the remaining areas still
    // unbuilt.
    for (size_t i = 0; i < areas.size(); ++i) {
        builds->Add();
        futures.push_back(Make<Future<>>());
    }
    for (size_t i = 0; i < areas.size(); ++i) {
        futures[i]->Observe(Action<Error>(this, [builds](const Error&) { builds->Sub(); }));
        if (MapManager::IsValid())
            MapManager::I()->StartRoutine(areas[i]->SetupFuture(futures[i]));
        else
            StartRoutine(areas[i]->SetupFuture(futures[i]));
    }
    return all;
}

// The idle list and the idle area controller refer to the same areas, so they are dropped together
// with them; OnUpdate does nothing while the controller is null.
void HomeController::ReleaseHomeMotionArea() {
    for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas)
        area->Release();
    m_HomeMotionAreas.clear();
    m_HomeIdleAreas.clear();
    m_IdleCharacterAreaController = nullptr;
}

// Returns null when there is nothing to build, either because the data or the node is missing or
// because the right townsperson already stands there. SetupNpcs has to count that case off itself,
// since there is no future to observe.
Ptr<IFuture<>> HomeController::SetupCounterNpcs() {
    if (!m_HomeDataSet->FarmCharacter || !m_NodeContainer->NpcFarm())
        return nullptr;
    // The profile id decides whether the present character can stay. A reset with the same profile
    // keeps it, while a different id, or a profile missing on either side, leads to a rebuild.
    if (m_FarmCounterNpc && m_FarmCounterProfile && m_HomeDataSet->FarmCharacterProfile &&
        m_FarmCounterProfile->CharacterProfileId == m_HomeDataSet->FarmCharacterProfile->CharacterProfileId)
        return nullptr;
    ReleaseCounterNpc();
    m_FarmCounterProfile = m_HomeDataSet->FarmCharacterProfile;
    const Ptr<CharacterModel> character = m_HomeDataSet->FarmCharacter;
    const Ptr<CharacterBuilder> builder = CharacterBuilder::Npc(HumanBuildParam(character, nullptr), true);
    if (!builder || !MapManager::IsValid())
        return Future<>::FromError(NotImplementedException("The farm counter's townsperson cannot be built"));
    const Ptr<IFuture<Handle<Character>>> built = builder->Build(MapManager::I());
    const AssetPath::AssetPathData clipPath =
        AssetPath::Human_Talk_Unique::NameData(character->ModelId, FARM_NPC_DEFAULT_MOTION_ID);
    const Ptr<IFuture<Ptr<AnimationClip>>> clip =
        ResourceManager::IsValid()
            ? Ptr<IFuture<Ptr<AnimationClip>>>(ResourceManager::I()->TryLoad<AnimationClip>(clipPath))
            : Future<Ptr<AnimationClip>>::FromError(KeyNotFoundException("No resources"));
    // PlaceCounterNpc reads this field, so the clip is stored by an observer registered ahead of
    // the combined one below.
    clip->ObserveSuccess(Action<Ptr<AnimationClip>>(
        this, [this](const Ptr<AnimationClip>& loaded) { m_FarmCounterDefaultAnimationClip = loaded; }));
    const auto both = Future<>::Combine(built, clip);
    // The character is placed only when both the build and the clip have succeeded. This observer
    // is registered before the one that resolves the returned future, so placement is set up to
    // come first.
    both->ObserveSuccess(Action<>(this, [this, built] { PlaceCounterNpc(built->GetValue()); }));
    const auto npcs = Make<Future<>>();
    both->Observe(Action<Error>(this, [npcs](const Error& error) { error ? npcs->Fail(error) : npcs->Success(); }));
    return npcs;
}

// Runs when the build ends, possibly many frames after it was requested, so the node is looked up
// and checked again here.
void HomeController::PlaceCounterNpc(const Handle<Character>& npc) {
    const Ptr<HomeNodeContainer::PositionNode> node = m_NodeContainer ? m_NodeContainer->NpcFarm() : nullptr;
    if (!npc || !node || !node->Node)
        return;
    npc->GetSceneObject()->SetActive(true);
    // The position is written to the physics body as well as the transform, so that the two agree
    // on where the character stands.
    if (npc->Physics())
        npc->Physics()->SetPosition(node->Node->Position());
    npc->GetTransform()->SetPosition(node->Node->Position());
    npc->LookDirectionImmediately(node->Node->Forward(), false);
    npc->Optional().LookAtNearCharacter.Attach(Make<LookAtNearCharacter>(LookAtNearCharacter::Type::Npc));
    m_FarmCounterNpc = npc;
    m_FarmCounterNpcClipPlayer = Make<CharacterAnimationClipPlayer>(npc);
    m_FarmCounterNpcClipPlayer->SetDefault(m_FarmCounterDefaultAnimationClip);
    m_FarmCounterNpcClipPlayer->PlayImmediate(m_FarmCounterDefaultAnimationClip);
}

void HomeController::ReleaseCounterNpcClipPlayer() {
    if (const Ptr<CharacterAnimationClipPlayer> player = std::exchange(m_FarmCounterNpcClipPlayer, nullptr))
        player->Dispose();
}

// The clip player goes first because it was made for this character and must not outlast it.
// Calling this with no townsperson present does nothing harmful, as both steps check for null.
void HomeController::ReleaseCounterNpc() {
    ReleaseCounterNpcClipPlayer();
    if (m_FarmCounterNpc)
        Destroy(m_FarmCounterNpc->GetSceneObject());
    m_FarmCounterNpc = nullptr;
}

std::vector<std::string> HomeController::FreeWalkMountMonsterIds() const {
    std::vector<std::string> ids;
    for (const Ptr<FarmMotionModel>& motion : m_HomeDataSet->HomeMotions) {
        // assign replaces the list instead of adding to it, so with several FreeWalk motions the
        // last one decides: {a, b} followed by {c} gives {c}.
        if (motion && motion->Type == FarmMotionType::FreeWalk)
            ids.assign(motion->UserMountMonsterIds.begin(), motion->UserMountMonsterIds.end());
    }
    return ids;
}

// Kept in the field for a controller that SetupField has yet to create, and passed on at once if
// there is one already.
void HomeController::SetCreateMountMonster(CreateMountMonsterFunc create) {
    m_CreateMountMonster = std::move(create);
    if (m_FreeMountMonsterController)
        m_FreeMountMonsterController->SetCreateMountMonster(m_CreateMountMonster);
}

// A factory that was set takes precedence over the builder. Otherwise a null record, a missing
// builder or a missing map manager becomes a failed future, so callers handle each of these
// through the error path.
Ptr<IFuture<Handle<Character>>> HomeController::CreateMountMonster(const Ptr<UserMountMonsterModel>& userMountMonster) {
    if (m_CreateMountMonster)
        return m_CreateMountMonster(userMountMonster);
    const Ptr<CharacterBuilder> builder =
        userMountMonster ? CharacterBuilder::FarmMountMonster(MountMonsterBuildParam(*userMountMonster)) : nullptr;
    if (!builder || !MapManager::IsValid())
        return Future<Handle<Character>>::FromError(
            NotImplementedException("The farm's mount monsters are not built yet"));
    return builder->Build(MapManager::I());
}

// Maps monster ids to the characters that the home motion areas own. emplace keeps the first
// entry, so if an id appears in two areas, the earlier area's character is the one found.
std::unordered_map<std::string, Handle<FarmCharacterController>> HomeController::CreateMonsterMap() const {
    std::unordered_map<std::string, Handle<FarmCharacterController>> monsters;
    monsters.reserve(3);
    for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas) {
        for (const auto& [id, character] : area->GetMonsterCharacter())
            monsters.emplace(id, character);
    }
    return monsters;
}

// Only temporary buddies are destroyed. The others were borrowed from the home motion areas, which
// still own them, so they are just paused and forgotten.
void HomeController::ReleasePerformanceMountMonsters() {
    for (const PerformanceMountMonsterInfo& buddy : m_PerformanceMountMonsterInfoList) {
        if (!buddy.controller)
            continue;
        buddy.controller->PauseAnimation();
        if (buddy.isTemp)
            Destroy(buddy.controller->GetSceneObject());
    }
    m_PerformanceMountMonsterInfoList.clear();
}

// Clears the buddies of the last performance, records the new type and applies it. Only an arrival
// can return a future that is still pending; the other types return one that is already complete.
// Asking for the current type again is not skipped: its setup is simply applied once more.
Ptr<Future<bool>> HomeController::ChangeScene(SceneType type) {
    ReleasePerformanceMountMonsters();
    const SceneType previous = std::exchange(m_CurrentSceneType, type);
    switch (type) {
    case SceneType::Normal:
        ChangeNormalScene(previous);
        break;
    case SceneType::Arrival:
        return ChangeArrivalScene();
    case SceneType::Departure:
        ChangeDepartureScene();
        break;
    case SceneType::FarmCounter:
        ChangeFarmCounterScene();
        break;
    }
    return Future<bool>::FromValue(true);
}

void HomeController::ChangeNormalScene(SceneType previous) {
    // The farm counter scene only deactivated the home motions and left the free monsters alone,
    // so only the motions need to be brought back.
    if (previous == SceneType::FarmCounter) {
        ActivateHomeMotion(false);
        return;
    }
    if (m_NodeContainer)
        ChangeFreeBuddyBehaviour({PositionNodeGroup::HomeFreeBuddyPointA, PositionNodeGroup::HomeFreeBuddyPointB,
                                  PositionNodeGroup::HomeFreeBuddyPointC},
                                 m_NodeContainer->FreeMonsterNodeList(), true);
    // Idle humans stay out of an arrival, so only they were never paused.
    ActivateHomeMotion(previous == SceneType::Arrival);
}

// Uses only monsters already in the home motions and builds no temporary ones. The returned future
// is ignored, so the scene change does not wait for the buddies.
void HomeController::ChangeDepartureScene() {
    DeactivateHomeMotion(false);
    ResetPartyModel(false, {});
}

void HomeController::ChangeFarmCounterScene() {
    DeactivateHomeMotion(false);
}

// Spreads the free monsters over five node groups, where the normal scene uses three, and has them
// stand idle instead of walking. The result becomes true once the party's buddies are settled, or
// at once when there are none to wait for.
Ptr<Future<bool>> HomeController::ChangeArrivalScene() {
    if (m_NodeContainer)
        ChangeFreeBuddyBehaviour({PositionNodeGroup::HomeFreeBuddyPointA, PositionNodeGroup::HomeFreeBuddyPointB,
                                  PositionNodeGroup::HomeFreeBuddyPointC, PositionNodeGroup::HomeFreeBuddyPointD,
                                  PositionNodeGroup::HomeFreeBuddyPointE},
                                 m_NodeContainer->FreeMonsterNodeListArrival(), false);
    const Ptr<IFuture<std::vector<PerformanceMountMonsterInfo>>> buddies = ResetPartyBuddyForArrival();
    // Must follow ResetPartyBuddyForArrival, which deactivates the home motions; the monsters
    // shown here belong to areas it has just switched off.
    PlaceFreeWalkMotionMonstersForArrival();
    if (!buddies)
        return Future<bool>::FromValue(true);
    // A buddy that failed to build only goes missing: the arrival never waits for ever.
    const auto ready = Make<Future<bool>>();
    buddies->ObserveComplete(Action<>(this, [ready] { ready->Success(true); }));
    return ready;
}

namespace {

/// The lowest-numbered node of the group; none without one.
Ptr<HomeNodeContainer::PositionNode> FirstNodeOf(const std::vector<Ptr<HomeNodeContainer::PositionNode>>& nodes,
                                                 PositionNodeGroup group) {
    Ptr<HomeNodeContainer::PositionNode> first;
    for (const Ptr<HomeNodeContainer::PositionNode>& node : nodes) {
        if (node && node->Group() == group && (!first || node->No() < first->No()))
            first = node;
    }
    return first;
}

// Sets the position and direction on the controller and then the exact pose on the transform. A
// missing monster or node leaves everything where it was.
void PlaceAt(const Handle<FarmCharacterController>& monster, const Handle<Transform>& node) {
    if (!monster || !node)
        return;
    monster->SetPosition(node->Position());
    monster->LookDirection(node->Forward(), true, false);
    monster->GetTransform()->SetPositionAndRotation(node->Position(), node->Rotation());
}

} // namespace

void HomeController::PlaceFreeWalkMotionMonstersForArrival() {
    // The map's arrival spots D and E take up to two monsters of the free-walk home motions.
    constexpr size_t MORE_ARRIVAL_NODES = 4;
    // One branch makes a new vector, so the conditional yields a temporary whichever branch is
    // taken. Binding it to a const reference keeps it alive for the whole function.
    const std::vector<Ptr<HomeNodeContainer::PositionNode>>& arrival =
        m_NodeContainer ? m_NodeContainer->FreeMonsterNodeListArrival()
                        : std::vector<Ptr<HomeNodeContainer::PositionNode>>{};
    // The map must have at least five arrival nodes; with exactly four the comparison still
    // returns early.
    if (arrival.size() <= MORE_ARRIVAL_NODES || m_HomeMotionAreas.empty())
        return;
    const PositionNodeGroup targets[] = {PositionNodeGroup::HomeFreeBuddyPointD,
                                         PositionNodeGroup::HomeFreeBuddyPointE};
    size_t placed = 0;
    for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas) {
        if (area->PositionType() != HomeMotionPosition::FreeWalkMountMonster1 &&
            area->PositionType() != HomeMotionPosition::FreeWalkMountMonster2)
            continue;
        for (const auto& [id, monster] : area->GetMonsterCharacter()) {
            if (placed == std::size(targets))
                return;
            // The target is used up as soon as it is chosen. If the first monster is null, D stays
            // empty and the next monster goes to E, after which a third one ends the loop.
            const Ptr<HomeNodeContainer::PositionNode> node = FirstNodeOf(arrival, targets[placed++]);
            if (!monster || !node || !node->Node)
                continue;
            PlaceAt(monster, node->Node);
            monster->GetSceneObject()->SetActive(true);
            monster->PlayIdle(false, false);
        }
    }
}

// Gives each group's set of monsters the nodes of that group and starts them walking or standing.
// Groups without a set are skipped, while a set whose group has no nodes in the list receives an
// empty one.
void HomeController::ChangeFreeBuddyBehaviour(const std::vector<PositionNodeGroup>& groups,
                                              const std::vector<Ptr<HomeNodeContainer::PositionNode>>& nodes,
                                              bool isWalkAround) {
    if (!m_FreeMountMonsterController)
        return;
    for (const PositionNodeGroup group : groups) {
        const Ptr<HomeFreeMountMonsterSet> set = m_FreeMountMonsterController->GetFreeMountMonsterSet(group);
        if (!set)
            continue;
        std::vector<Ptr<HomeNodeContainer::PositionNode>> spots;
        std::ranges::copy_if(nodes, std::back_inserter(spots),
                             [group](const auto& node) { return node && node->Group() == group; });
        // The walking order follows the node numbers and not the order in the map data: nodes
        // numbered 3, 1, 2 are handed over as 1, 2, 3.
        std::ranges::stable_sort(spots, {}, &HomeNodeContainer::PositionNode::No);
        std::vector<Handle<Transform>> transforms;
        for (const Ptr<HomeNodeContainer::PositionNode>& spot : spots)
            transforms.push_back(spot->Node);
        set->UpdateNode(std::move(transforms));
        if (isWalkAround)
            set->StartWalkAround();
        else
            set->PlayIdle(0);
    }
}

// Gives no value when the unit has no buddy, or when its buddy is still being built, since an
// entry is added only once the buddy has been placed. The result is a copy, so changing it does
// not affect the list.
std::optional<HomeController::PerformanceMountMonsterInfo> HomeController::GetPartyBuddyCharacter(
    int32_t unitNo) const {
    const auto found =
        std::ranges::find(m_PerformanceMountMonsterInfoList, unitNo, &PerformanceMountMonsterInfo::unitNo);
    if (found == m_PerformanceMountMonsterInfoList.end())
        return std::nullopt;
    return *found;
}

// The home motions are deactivated even when too few party nodes make this return null. Idle
// humans are left running, and ChangeNormalScene leaves them out in the same way after an arrival.
Ptr<IFuture<std::vector<HomeController::PerformanceMountMonsterInfo>>> HomeController::ResetPartyBuddyForArrival() {
    DeactivateHomeMotion(true);
    if (!m_NodeContainer || m_NodeContainer->PartyMonsterNodeList().size() < HomeNodeContainer::PARTY_UNIT_COUNT)
        return nullptr;
    // Invoked before PlaceAt, so a borrowed monster whose area was just deactivated is active
    // again by the time it is moved to its node.
    return ResetPartyModel(true, {this, [](const PerformanceMountMonsterInfo& buddy) {
                                      if (!buddy.controller)
                                          return;
                                      buddy.controller->GetSceneObject()->SetActive(true);
                                      buddy.controller->PlayIdle(false, false);
                                  }});
}

// Finds a monster for each party unit that has one assigned: first among the home motions'
// characters, then, if allowed, by building a temporary one. Each buddy has its own future, whose
// success observer places it and adds it to m_PerformanceMountMonsterInfoList. The combined future
// covers them all.
Ptr<IFuture<std::vector<HomeController::PerformanceMountMonsterInfo>>> HomeController::ResetPartyModel(
    bool isCreateTempBuddy, Action<PerformanceMountMonsterInfo> onPlaced) {
    const std::unordered_map<std::string, Handle<FarmCharacterController>> monsters = CreateMonsterMap();
    const Ptr<UserPartyModel> party = UserManager::IsValid() ? UserManager::I()->My()->GetCurrentParty() : nullptr;
    std::vector<Ptr<UserPartyUnitModel>> units =
        party ? party->PartyUnitModelList() : std::vector<Ptr<UserPartyUnitModel>>{};
    std::erase(units, nullptr);
    std::ranges::stable_sort(units, {}, &UserPartyUnitModel::No);

    std::vector<Ptr<Future<PerformanceMountMonsterInfo>>> buddies;
    for (const Ptr<UserPartyUnitModel>& unit : units) {
        const std::string monsterId(unit->UserMountMonsterId);
        if (monsterId.empty())
            continue;
        const std::vector<Handle<Transform>>& nodes =
            m_NodeContainer ? m_NodeContainer->PartyMonsterNodeList() : std::vector<Handle<Transform>>{};
        // Unit numbers start at 1 and the list at 0, so unit 1 takes nodes[0]. With three nodes,
        // unit 4 gets a null node, and PlaceAt then leaves its monster where it stands.
        const Handle<Transform> node =
            unit->No >= 1 && static_cast<size_t>(unit->No) <= nodes.size() ? nodes[unit->No - 1] : nullptr;
        const auto buddy = Make<Future<PerformanceMountMonsterInfo>>();
        // Attached before the future is resolved further down, as a monster borrowed from a home
        // motion resolves it within this same pass of the loop.
        buddy->ObserveSuccess(Action<PerformanceMountMonsterInfo>(
            this, [this, onPlaced, node](const PerformanceMountMonsterInfo& placed) {
                onPlaced.Invoke(placed);
                PlaceAt(placed.controller, node);
                m_PerformanceMountMonsterInfoList.push_back(placed);
            }));
        buddies.push_back(buddy);
        const int32_t unitNo = unit->No;
        if (const auto owned = monsters.find(monsterId); owned != monsters.end()) {
            // isTemp is left at its default here, which marks the monster as borrowed and keeps
            // ReleasePerformanceMountMonsters from destroying it.
            buddy->Success({.controller = owned->second, .unitNo = unitNo, .userMountMonsterId = monsterId});
        } else if (isCreateTempBuddy) {
            // The record can have gone missing although the party still names it; that ends as a
            // failed future for this buddy and does not stop the others from being set up.
            const Ptr<UserMountMonsterModel> record = Database::I().UserMountMonsters().FindByKey(monsterId);
            const Ptr<IFuture<Handle<Character>>> build =
                record
                    ? CreateMountMonster(record)
                    : Future<Handle<Character>>::FromError(KeyNotFoundException("No such mount monster: " + monsterId));
            build->Observe(Action<Handle<Character>, Error>(
                this, [buddy, unitNo](const Handle<Character>& built, const Error& error) {
                    if (error || !built) {
                        buddy->Fail(error ? error : Error(NotImplementedException("No character was built")));
                        return;
                    }
                    const Handle<FarmCharacterController> controller = built->GetComponent<FarmCharacterController>();
                    built->GetSceneObject()->SetActive(true);
                    // isTemp hands ownership to this controller: ReleasePerformanceMountMonsters
                    // will destroy the character at the next scene change or at Release.
                    buddy->Success({.controller = controller, .unitNo = unitNo, .isTemp = true});
                }));
        }
        // Without a home motion and without a temporary monster the unit has no buddy: only the departure comes
        // here, and it does not wait for the buddies.
    }
    return Future<>::Combine(buddies);
}

void HomeController::WhenDestroyed() {
    m_CameraMoveProcess = {};
    Component::WhenDestroyed();
}

// Takes the home apart, starting with the camera move so that no later step of it touches what is
// being released. The UI is told to close before the characters go.
void HomeController::Release() {
    m_CameraMoveProcess = {};
    Dispatch(InGameScene::Event::ReleaseHomeTopUI);
    Dispatch(HomeTopScene::Event::CloseScene);
    ReleaseCounterNpc();
    if (m_PartyTopUnits)
        m_PartyTopUnits->Release();
    if (m_FreeMountMonsterController)
        m_FreeMountMonsterController->Release();
    // Has to come before the areas are released, because borrowed buddies are characters of those
    // areas and are still paused through their controllers here.
    ReleasePerformanceMountMonsters();
    DeactivateHomeMotion(false);
    ReleaseHomeMotionArea();
    RestorePlayerPushbackFlags();
    if (m_PartyUpdateController) {
        if (const auto scenes = AppGameSceneManager::I())
            scenes->RemoveComponent(m_PartyUpdateController);
        m_PartyUpdateController = nullptr;
    }
}

void HomeController::OnUpdate() {
    // The controller exists only after SetupNpcs has found at least one idle area, so this is idle
    // during loading and on maps without any.
    if (!m_IdleCharacterAreaController)
        return;
    const Handle<Character> player = CurrentPlayer();
    m_IdleCharacterAreaController->Tick(
        Engine::Clock::DeltaTime(), player ? std::optional<Vector3>(player->GetTransform()->Position()) : std::nullopt);
}

// The slot is the only thing that keeps a camera move going, so assigning another routine or an
// empty one to it is enough to cancel the move.
void HomeController::OnLateUpdate() {
    // The copy keeps the routine alive through its last step, in which it clears the slot itself.
    const Routine move = m_CameraMoveProcess;
    if (move && !move.IsDone())
        move.StepIfReady();
}

// Replaces the data only. The characters on the field keep their old motions until ResetNpcs
// releases the areas and builds them again from this list.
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

// Rebuilds only what was requested: the party's characters, the field's characters, or both. The
// motions are stopped first, and the final activation works on whatever areas exist by then, which
// are new ones if ResetNpcs ran.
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
    // The counter townsperson is not released here; SetupCounterNpcs compares profiles and
    // replaces that character only if needed.
    ReleaseHomeMotionArea();
    co_await SetupNpcs();
    onComplete.Invoke();
}

void HomeController::SetActiveHomeCharacter(bool active) {
    // A repeated call with the same value changes nothing, so characters that were shown or hidden
    // by other means in between are not corrected by it.
    if (m_IsActiveHomeCharacter == active)
        return;
    m_IsActiveHomeCharacter = active;
    if (CharacterManager::IsValid())
        CharacterManager::I()->SetActiveAllCharacter(active);
    if (m_FarmCounterNpc)
        m_FarmCounterNpc->GetSceneObject()->SetActive(active);
    // Outside the normal scene the arrival, departure or counter setup decides what the monsters
    // and motions do, so they are left as that scene arranged them.
    if (m_CurrentSceneType != SceneType::Normal)
        return;
    if (m_FreeMountMonsterController)
        m_FreeMountMonsterController->SetActiveMountMonster(active);
    SetActiveHomeMotion(active);
}

void HomeController::SetActiveHomeMotion(bool active) {
    active ? ActivateHomeMotion(false) : DeactivateHomeMotion(false);
}

namespace {

// True only for an idle area with a human in it; idle monsters and every other kind of area give
// false.
bool IsIdleHuman(const Ptr<FarmMotionArea>& area) {
    const Ptr<FarmIdleArea> idle = area.As<FarmIdleArea>();
    return idle && idle->IsHuman();
}

} // namespace

void HomeController::ActivateHomeMotion(bool isIgnoreIdleHuman) {
    for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas) {
        if (!(isIgnoreIdleHuman && IsIdleHuman(area)))
            area->Activate();
    }
}

// The flag must match the one used to activate the areas again, as the idle humans skipped here
// keep running and need no restart.
void HomeController::DeactivateHomeMotion(bool isIgnoreIdleHuman) {
    for (const Ptr<FarmMotionArea>& area : m_HomeMotionAreas) {
        if (!(isIgnoreIdleHuman && IsIdleHuman(area)))
            area->Deactivate();
    }
}

// Reaches only monsters that belong to home motion areas. Free-walking monsters and temporary
// party buddies are not in the map and keep their own setting.
void HomeController::SetEnableFarmMonsterVoice(bool playable) {
    for (const auto& [id, monster] : CreateMonsterMap()) {
        if (monster)
            monster->SetVoicePlayable(playable);
    }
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

// Writes back what TakePlayerPushbackFlags read, so the values mean something only after that call
// has found a player with physics. A flag added to SetPlayerPushbackDontPush must also be added to
// both of these.
void HomeController::RestorePlayerPushbackFlags() {
    const Handle<Character> player = CurrentPlayer();
    if (!player || !player->Physics())
        return;
    player->Physics()->enableReceivePushback = m_CurrentPlayerEnableRecievePushbackCache;
    player->Physics()->SetEnablePushback(m_CurrentPlayerEnablePushbackCache);
    player->Physics()->SetDontRecievePush(m_CurrentPlayerDontRecievePushCache);
}

// Null means there is no approach camera for this type, either because the type has none, as with
// Default, or because the map's nodes are missing. Callers then leave the camera alone.
Ptr<HomeNodeContainer::PositionNode> HomeController::GetApproachCameraNode(FarmCameraType type) const {
    if (!m_NodeContainer)
        return nullptr;
    switch (type) {
    case FarmCameraType::FarmCounter:
        return m_NodeContainer->GetApproachCameraFarm();
    case FarmCameraType::QuestCounter:
        return m_NodeContainer->GetApproachCameraQuest(m_HomeDataSet ? m_HomeDataSet->QuestCameraType : 0);
    default:
        return nullptr;
    }
}

// Reads an optional field of view from the node's JSON text. {"fov": 40} gives 40, while {"fov":
// "40"}, a missing key or text that does not parse keeps the main camera's current value. Without
// a camera the default of CameraTransform is used.
float HomeController::FieldOfViewOf(const HomeNodeContainer::PositionNode& node) const {
    const Handle<Camera> camera = CameraManager::IsValid() ? CameraManager::I()->MainCamera() : nullptr;
    const float current = camera ? camera->fieldOfView : CameraTransform{}.fov;
    if (node.StringValue().empty())
        return current;
    const std::optional<Json> extra = Json::TryParse(node.StringValue());
    const Json* fov = extra && extra->IsObject() ? extra->Find("fov") : nullptr;
    if (fov && fov->IsInteger())
        return static_cast<float>(fov->AsInt());
    // exchange returns the old flag and sets it in one step, so the warning appears once per
    // controller and not at every camera change.
    if (!std::exchange(m_IsCameraNodeValueLogged, true))
        VELK_LOG_WARNING(VelkLog::UI(), "A home camera node's value is no object with an integer fov: {0}",
                         node.StringValue());
    return current;
}

void HomeController::StartCameraMove(Routine move) {
    // The one running is dropped where it stands.
    m_CameraMoveProcess = std::move(move);
}

void HomeController::ChangeFixedCameraTo(const HomeNodeContainer::PositionNode& node) const {
    if (!CameraManager::IsValid() || !node.Node)
        return;
    CameraManager::I()->ChangeFixedCamera(node.Node->Position(), node.Node->Rotation(), FieldOfViewOf(node), -1,
                                          nullptr, false);
}

// Moves the camera without touching m_CameraType, which therefore still names the last counter
// camera or the default one while the party screen is open.
void HomeController::ChangePartyTopUISetting() {
    if (const Ptr<HomeNodeContainer::PositionNode> node =
            m_NodeContainer ? m_NodeContainer->PartyTopCameraNode() : nullptr)
        ChangeFixedCameraTo(*node);
    // The home characters are hidden before the party's units are created, so the sweep over all
    // characters runs while the new units do not exist yet.
    SetActiveHomeCharacter(false);
    UpdatePartyTopUIUnits();
}

void HomeController::UpdatePartyTopUIUnits() {
    if (!m_PartyTopUnits)
        m_PartyTopUnits = Make<HomePartyTopUnits>(Handle<Component>(this));
    // Releasing first lets this be called again whenever the party changes, without the old units
    // staying beside the new ones. Without nodes the old units still go and none replace them.
    m_PartyTopUnits->Release();
    if (!m_NodeContainer)
        return;
    const Ptr<UserPartyModel> party = UserManager::IsValid() ? UserManager::I()->My()->GetCurrentParty() : nullptr;
    m_PartyTopUnits->Create(party, m_NodeContainer->PartyTopUnitNodes());
}

void HomeController::ResetPartyTopUISetting() {
    if (m_PartyTopUnits)
        m_PartyTopUnits->Release();
    SetActiveHomeCharacter(true);
    ChangeFollowCameraImmediately();
}

void HomeController::SetActivePartyTopUnits(bool active) {
    if (m_PartyTopUnits)
        m_PartyTopUnits->SetActive(active);
}

// The target is set before the camera starts to follow, and the final call makes it jump there
// instead of gliding over from its old place.
void HomeController::ChangeFollowCameraImmediately() const {
    if (!CameraManager::IsValid())
        return;
    if (const Handle<Character> player = CurrentPlayer())
        CameraManager::I()->ChangeTargetCharacter(player);
    CameraManager::I()->ChangeFollowCamera(-1, nullptr);
    CameraManager::I()->MoveImmediate();
}

// Goes to a counter's camera, either at once or as a routine. Neither callback is invoked when the
// type is Default or already current, when immediate is set, or when the map has no node for the
// type, so a caller must not count on onComplete in those cases.
void HomeController::ChangeFixedCamera(FarmCameraType type, Action<> onComplete, Action<> onFadeOut, bool fade,
                                       bool immediate) {
    if (type == FarmCameraType::Default || type == m_CameraType)
        return;
    // Recorded before the immediate branch, because ResetCurrentCameraImmediately picks its node
    // from this field.
    m_CameraType = type;
    if (immediate) {
        ResetCurrentCameraImmediately();
        return;
    }
    const Ptr<HomeNodeContainer::PositionNode> node = GetApproachCameraNode(type);
    if (!node)
        return;
    StartCameraMove(ApproachCamera(node, std::move(onComplete), std::move(onFadeOut), fade));
}

// The node and the callbacks are taken by value, since the routine goes on over many frames after
// the caller's own copies are gone.
Routine HomeController::ApproachCamera(Ptr<HomeNodeContainer::PositionNode> node, Action<> onComplete,
                                       Action<> onFadeOut, bool fade) {
    const Handle<UIFade> screen = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (fade && screen) {
        const auto faded = std::make_shared<bool>(false);
        screen->Out(Color::Black(), {this, [faded] { *faded = true; }}, CAMERA_FADE_TIME);
        co_await WaitUntil([faded] { return *faded; });
    }
    // Invoked with or without a fade. With one, the screen is fully black now, so whatever the
    // caller swaps here and the camera cut that follows stay out of sight.
    onFadeOut.Invoke();
    ChangeFixedCameraTo(*node);
    if (fade && screen) {
        const auto shown = std::make_shared<bool>(false);
        screen->In({this, [shown] { *shown = true; }}, CAMERA_FADE_TIME);
        co_await WaitUntil([shown] { return *shown; });
    }
    // The slot is emptied before onComplete runs. In the opposite order, a new camera move started
    // by the callback would be wiped out straight away.
    m_CameraMoveProcess = {};
    onComplete.Invoke();
}

// Returns from a counter camera to the player. With a fade the camera cuts while the screen is
// black and duration is not used; without one it blends over duration and onFadeOut is invoked
// right away.
void HomeController::ChangeDefaultCamera(float duration, Action<> onComplete, Action<> onFadeOut, bool fade) {
    if (m_CameraType == FarmCameraType::Default)
        return;
    m_CameraType = FarmCameraType::Default;
    if (fade) {
        StartCameraMove(ReturnCameraWithFade(std::move(onComplete), std::move(onFadeOut)));
        return;
    }
    StartCameraMove(ReturnCamera(duration, std::move(onComplete)));
    onFadeOut.Invoke();
}

// Rescales the part of the blend from startRate to 1 into an opacity from 0 to 1. With a startRate
// of 0.2, a rate of 0.2 gives 0, 0.6 gives 1 - 0.4 / 0.8 = 0.5, and 1 gives 1. A startRate of 1
// leaves no range to divide by, so the player is fully opaque at once.
float HomeController::ReturnTransparency(float blendRate, float startRate) {
    const float range = 1 - startRate;
    if (!(range > 0))
        return 1;
    return std::clamp(std::lerp(0.0f, 1.0f, 1 - (1 - blendRate) / range), 0.0f, 1.0f);
}

namespace {

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

// Ignores height, so a camera high above the player still counts as near. The square is enough
// because the results are only compared with one another.
float FlatSqrDistance(const Vector3& a, const Vector3& b) {
    return (Flat(a) - Flat(b)).SqrMagnitude();
}

void SetOpacity(const Handle<Character>& player, float alpha) {
    if (player && player->GetCharacterRenderer())
        player->GetCharacterRenderer()->SetTransparency(alpha);
}

} // namespace

// Blends back in two stages. It first waits until the camera has come as near to the player as it
// will, leaving the opacity alone, then makes the player transparent and fades them in over the
// rest of the blend, so that they do not fill the view as the camera passes.
Routine HomeController::ReturnCamera(float duration, Action<> onComplete) {
    const Handle<Character> player = CurrentPlayer();
    CameraManager& camera = *CameraManager::I();
    if (player)
        camera.ChangeTargetCharacter(player);
    camera.ChangeFollowCamera(duration, nullptr);
    // Read once at the start, so the distances below are measured to where the player stood when
    // the return began.
    const Vector3 playerPosition = player ? player->GetTransform()->Position() : Vector3{};
    const auto cameraPosition = [&camera] {
        const Handle<Camera> main = camera.MainCamera();
        return main ? main->GetTransform()->Position() : Vector3{};
    };
    float lastDistance = FlatSqrDistance(playerPosition, cameraPosition());
    // A negative rate is treated as no blend running. Both stages are then skipped, and the player
    // is simply made opaque.
    if (camera.BlendingRate() >= 0) {
        co_await NextFrame();
        while (true) {
            const Vector3 current = cameraPosition();
            const float distance = FlatSqrDistance(playerPosition, current);
            const Ptr<CameraProperty> destination = camera.BlendDestProp();
            const float fromDestination = destination ? FlatSqrDistance(destination->GetPosition(), current) : distance;
            // Ends the first stage when the camera is nearer to its destination than to the
            // player, or has begun to move away: squared distances of 9, 4 and 5 stop at the 5.
            // Without a destination both values are equal, so only the second test can apply.
            if (fromDestination < distance || distance > lastDistance)
                break;
            lastDistance = distance;
            if (camera.BlendingRate() < 0)
                break;
            co_await NextFrame();
        }
    }
    // Taken at the moment the first stage ends, so the fade starts at opacity 0 however far the
    // blend has already run.
    const float startRate = camera.BlendingRate();
    while (camera.BlendingRate() >= 0) {
        SetOpacity(player, ReturnTransparency(camera.BlendingRate(), startRate));
        co_await NextFrame();
    }
    // The last step of the loop can fall short of full opacity: with a start of 0.2, a final rate
    // of 0.95 gives only about 0.94. This also covers a blend that ended during the first stage.
    SetOpacity(player, 1);
    m_CameraMoveProcess = {};
    onComplete.Invoke();
}

// Cuts to the follow camera while the screen is black. If there is no fade screen the cut happens
// straight away, and both callbacks are still invoked in the same order.
Routine HomeController::ReturnCameraWithFade(Action<> onComplete, Action<> onFadeOut) {
    const Handle<UIFade> screen = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    if (screen) {
        const auto faded = std::make_shared<bool>(false);
        screen->Out(Color::Black(), {this, [faded] { *faded = true; }}, CAMERA_FADE_TIME);
        co_await WaitUntil([faded] { return *faded; });
    }
    onFadeOut.Invoke();
    ChangeFollowCameraImmediately();
    if (screen) {
        const auto shown = std::make_shared<bool>(false);
        screen->In({this, [shown] { *shown = true; }}, CAMERA_FADE_TIME);
        co_await WaitUntil([shown] { return *shown; });
    }
    m_CameraMoveProcess = {};
    onComplete.Invoke();
}

// Puts the camera where m_CameraType says it belongs, without a blend. A counter type whose node
// is missing leaves the camera as it is.
void HomeController::ResetCurrentCameraImmediately() {
    if (m_CameraType == FarmCameraType::Default) {
        ChangeFollowCameraImmediately();
        return;
    }
    if (const Ptr<HomeNodeContainer::PositionNode> node = GetApproachCameraNode(m_CameraType))
        ChangeFixedCameraTo(*node);
}

void HomeController::ChangeDefaultCameraImmediately() {
    if (m_CameraType == FarmCameraType::Default)
        return;
    m_CameraType = FarmCameraType::Default;
    ResetCurrentCameraImmediately();
    // A ReturnCamera that was replaced halfway by a move to a counter leaves the player partly
    // transparent, and no routine is left to finish that fade.
    SetOpacity(CurrentPlayer(), 1);
}

// Without a target the pose stays unset, and Reset does nothing until OnChangeUnit supplies a
// character.
HomeController::CharacterTransformSnapShot::CharacterTransformSnapShot(const Handle<Character>& target)
    : m_TargetCharacter(target) {
    if (!target)
        return;
    m_SnapShotPosition = target->GetTransform()->Position();
    m_SnapShotRotation = target->GetTransform()->Rotation();
    m_SnapShotForward = target->GetTransform()->Forward();
}

// Puts the current target back into the recorded pose. After a change of unit that is the new
// character, which then takes the place where the first one stood.
void HomeController::CharacterTransformSnapShot::Reset() {
    if (!m_TargetCharacter)
        return;
    if (m_TargetCharacter->Physics())
        m_TargetCharacter->Physics()->SetPosition(m_SnapShotPosition);
    m_TargetCharacter->LookDirectionImmediately(m_SnapShotForward, true);
    m_TargetCharacter->GetTransform()->SetPositionAndRotation(m_SnapShotPosition, m_SnapShotRotation);
}

// Follows changes of the active unit until Dispose is called. The units pointer must not be null;
// SetQuestTopCharacterPosition checks this before calling.
void HomeController::CharacterTransformSnapShot::Register(const Ptr<PlayerUnitSet>& units) {
    const Action<Ptr<PlayerUnit>, Ptr<PlayerUnit>> handler{
        this,
        [this](const Ptr<PlayerUnit>& current, const Ptr<PlayerUnit>& previous) { OnChangeUnit(current, previous); }};
    units->RegisterChangeUnitEvent(handler, false);
    // Captures the same handler that was registered, so the right one is removed, and holds on to
    // the unit set until then.
    m_OnDispose = {this, [units, handler] { units->UnregisterChangeUnitEvent(handler); }};
}

void HomeController::CharacterTransformSnapShot::Dispose() {
    // The action is taken out of the field before it runs, so a second Dispose finds an empty one
    // and does not unregister twice.
    std::exchange(m_OnDispose, {}).Invoke();
}

void HomeController::CharacterTransformSnapShot::OnChangeUnit(const Ptr<PlayerUnit>& current,
                                                              const Ptr<PlayerUnit>& /*previous*/) {
    // A change to no unit keeps the previous character as the target, so Reset still has someone
    // to put back.
    if (current)
        m_TargetCharacter = current->Player;
}

// Moves the player to the quest screen's spot and returns the means to undo it: the caller keeps
// the snapshot, calls Reset to restore the pose and Dispose to stop following unit changes. A
// snapshot is returned even when the player or the node is missing and nothing was moved.
Ptr<HomeController::CharacterTransformSnapShot> HomeController::SetQuestTopCharacterPosition() {
    const Handle<Character> player = CurrentPlayer();
    // Must be made before the player is moved below, as its constructor records the pose that
    // Reset later restores.
    const auto snapshot = Make<CharacterTransformSnapShot>(player);
    if (CharacterManager::IsValid() && CharacterManager::I()->PlayerUnitSet())
        snapshot->Register(CharacterManager::I()->PlayerUnitSet());
    const Ptr<HomeNodeContainer::PositionNode> node =
        m_NodeContainer ? m_NodeContainer->QuestTopCharacterNode() : nullptr;
    if (player && node && node->Node) {
        if (player->Physics())
            player->Physics()->SetPosition(node->Node->Position());
        player->LookDirectionImmediately(node->Node->Forward(), true);
        player->GetTransform()->SetPositionAndRotation(node->Node->Position(), node->Node->Rotation());
    }
    return snapshot;
}

} // namespace Velk
