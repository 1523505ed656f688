/*
 * Drives play frame by frame and passes requests on to the parts that handle them. UpdateStep runs
 * the state machine, then item pickup, situations and the pushback area, and last the tick
 * receivers, which are skipped while the game is paused. Map changes and quest results go to the
 * state machine as events, while Setup swaps in the sequence from which Mode and PlayState take
 * their answers. Init has to come before Initialize, End and EnterQuestResultScene, which use the
 * state machine without a check.
 */
#include "ingame/flow/InGameManager.h"

#include "actors/character/CharacterManager.h"
#include "actors/enemies/drops/EnemyDropController.h"
#include "actors/hate/TargetLine.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/shell/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "ingame/LayerDefine.h"
#include "ingame/challenge/UIDungeonMissionBase.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/gimmicks/UIItemGetLogContainer.h"
#include "ingame/map/UIMiniMap.h"

#include "ingame/flow/InGameSituationManager.h"
#include "ingame/flow/InGameStateManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/flow/PushbackEnableArea.h"
#include "ingame/gimmicks/ItemGetController.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/setup/InGameSetupSequence.h"
#include "outgame/notifications/InAppNotificationQueue.h"

namespace Velk {

namespace {

constexpr float PUSHBACK_RADIUS = 20;
// A bit mask, not a layer number: layer 10 gives 1 << 10 = 1024.
constexpr int GROUND_MASK = 1 << LayerDefine::Ground;
constexpr float GROUND_NEAR_LIFT = 0.3f;
constexpr float GROUND_FAR_LIFT = 500;
// The length counts from the lifted start, so the far cast reaches 1000 - 500 = 500 below the
// point and the near one 999.7.
constexpr float GROUND_RAY_LENGTH = 1000;
constexpr float NORMAL_FAR_LIFT = 50;
constexpr float NORMAL_RAY_LENGTH = 100;

} // namespace

VELK_REGISTER(InGameManager) {}

// The state manager is not made here but in Init, and is null until then; UpdateStep allows for
// that.
InGameManager::InGameManager()
    : m_UI(Make<InGameUI>()), m_ItemGetController(Make<ItemGetController>()),
      m_EnemyDropController(Make<Velk::EnemyDropController>()),
      m_PushbackEnableArea(Make<PushbackEnableArea>(PUSHBACK_RADIUS)), m_Situation(Make<InGameSituationManager>()),
      m_InAppNotificationQueue(Make<InAppNotificationQueue>()) {}

InGameManager::~InGameManager() = default;

void InGameManager::Init() {
    m_StateManager = Make<InGameStateManager>(Weak<InGameManager>(this));
    TargetLineContainer::SetCurrent(Make<TargetLineContainer>(GetTransform(), TargetLineContainer::DEFAULT_COUNT));
}

void InGameManager::OnRelease() {
    // The container is destroyed while it is still current, since this is where it is reached
    // from.
    if (const Ptr<TargetLineContainer>& lines = TargetLineContainer::Current())
        lines->Destroy();
    TargetLineContainer::SetCurrent(nullptr);
}

Routine InGameManager::Initialize(Ptr<MapTransitionInfo> transitionInfo) {
    // The listener goes on before the states start, so that a wipe-out in the first map is already
    // heard. The party has to exist by now for that.
    if (CharacterManager::IsValid())
        if (const Ptr<PlayerUnitSet> party = CharacterManager::I()->PlayerUnitSet())
            party->onAnnihilated.Add(this, [this] { OnAnnihilate(); });
    m_StateManager->Start(transitionInfo);
    co_await m_StateManager->WaitInitialization();
}

Routine InGameManager::Setup(Ptr<InGameSetupSequence> setup) {
    // The new sequence becomes current before it is awaited, so Mode and PlayState already answer
    // for it while it runs. A null setup clears the current one and runs nothing.
    const Ptr<InGameSetupSequence> previous = std::exchange(m_SetupSequence, setup);
    if (setup)
        co_await setup->Process(Handle<InGameManager>(this), previous);
}

void InGameManager::End(Ptr<MapTransitionInfo> transitionInfo) {
    m_StateManager->Dispatch(InGameStateEventType::End, transitionInfo);
    m_ItemGetController->Clear();
    m_ExistDungeonMissionType.clear();
}

void InGameManager::StartChallengeMission(int32_t missionType, Ptr<DungeonChallengeMissionViewer> viewer) {
    m_UI->DungeonMissionUIController()->StartMissionUI(static_cast<UIDungeonMissionBase::Type>(missionType),
                                                       std::move(viewer));
}

void InGameManager::EnterQuestResultScene(Ptr<InGameQuestResultParam> param) {
    m_StateManager->Dispatch(InGameStateEventType::QuestResult, param);
}

InGameMode InGameManager::Mode() const {
    return m_SetupSequence ? m_SetupSequence->GameMode : InGameMode::Single;
}

InGamePlayState InGameManager::PlayState() const {
    if (!m_SetupSequence)
        return InGamePlayState::None;
    return m_SetupSequence->Processing ? InGamePlayState::Loading : InGamePlayState::Play;
}

void InGameManager::AddTickReceiver(IInGameTick& receiver) {
    // Only the address is kept, so a receiver must be removed before it is destroyed. One added
    // twice is ticked twice a frame, and each removal takes off one entry.
    m_Ticks.push_back(&receiver);
}

void InGameManager::RemoveTickReceiver(IInGameTick& receiver) {
    if (const auto found = std::ranges::find(m_Ticks, &receiver); found != m_Ticks.end())
        m_Ticks.erase(found);
}

void InGameManager::UpdateStep() {
    if (m_StateManager)
        m_StateManager->Update();
    m_ItemGetController->Update();
    m_Situation->Update();
    m_PushbackEnableArea->Update();
    // Everything above runs during a pause too; only the receivers wait.
    if (!GameManager::IsValid() || GameManager::I()->IsPausing())
        return;
    const float deltaTime = Clock::DeltaTime();
    // Receivers added during the tick are ticked in the same frame.
    for (std::size_t index = 0; index < m_Ticks.size(); ++index)
        m_Ticks[index]->Update(deltaTime);
}

void InGameManager::Pause() {
    // The lock is taken once however often Pause is called, so a single Resume releases it.
    if (!m_ItemGetControllerHandle) {
        m_ItemGetControllerHandle = m_ItemGetController->HandledLock();
        if (const Handle<UIItemGetLogContainer> log = m_UI->ItemGetLog())
            log->HideList();
    }
    m_UI->PopupUIController()->Pause();
}

void InGameManager::Resume() {
    // Emptying the member first makes a second Resume skip the lock and the list.
    if (const Ptr<LockHandle> handle = std::exchange(m_ItemGetControllerHandle, nullptr)) {
        handle->Dispose();
        // Other code may hold a lock of its own on item pickup; the list then stays hidden.
        if (!m_ItemGetController->IsLocked())
            if (const Handle<UIItemGetLogContainer> log = m_UI->ItemGetLog())
                log->ShowList();
    }
    m_UI->PopupUIController()->Resume();
}

namespace {

std::optional<Engine::RaycastHit> CastDown(const Vector3& position, float lift, float length) {
    return Physics::Raycast(Ray(position + Vector3(0, lift, 0), Vector3(0, -1, 0)), length,
                            {.layerMask = GROUND_MASK, .hitTriggers = false});
}

/// The first cast starts just above the point, the second high above it, for a point that has sunk under the ground.
std::optional<Engine::RaycastHit> FindGround(const Vector3& position, float nearLift, float farLift, float length) {
    // For a point at height 5 over ground at 4, the near cast starts at 5.3 and finds 4. With the
    // ground at 6 it starts too low, and the far cast from 505 finds it. The near cast goes first
    // because one from high up would stop at ground lying above the point, such as an upper floor.
    if (auto hit = CastDown(position, nearLift, length))
        return hit;
    return CastDown(position, farLift, length);
}

} // namespace

bool InGameManager::GroundCheck(const Vector3& position, Engine::RaycastHit& hit) {
    const auto found = FindGround(position, GROUND_NEAR_LIFT, GROUND_FAR_LIFT, GROUND_RAY_LENGTH);
    // On a miss the caller's hit is overwritten with an empty one, not left as it was.
    hit = found.value_or(Engine::RaycastHit{});
    return found.has_value();
}

Vector3 InGameManager::GetGroundNormal(const Vector3& position) {
    // The far cast starts only 50 up, so a point sunk 60 under the ground gets the zero vector
    // here although GetGroundHeight still finds its height.
    const auto found = FindGround(position, GROUND_NEAR_LIFT, NORMAL_FAR_LIFT, NORMAL_RAY_LENGTH);
    return found ? found->normal : Vector3();
}

float InGameManager::GetGroundHeight(const Vector3& position) {
    const auto found = FindGround(position, GROUND_NEAR_LIFT, GROUND_FAR_LIFT, GROUND_RAY_LENGTH);
    // A miss looks the same as ground at height 0; GroundCheck tells the two apart.
    return found ? found->point.y : 0;
}

float InGameManager::GetGroundHeight(const Vector3& position, float radius) {
    // With a radius of 1 the sphere's centre starts 0.5 + 0.3 = 0.8 above the point. There is no
    // second cast from high above, so a point sunk deep under the ground is not recovered as in
    // the overload without a radius.
    const Ray ray(position + Vector3(0, radius * 0.5f + GROUND_NEAR_LIFT, 0), Vector3(0, -1, 0));
    const auto found =
        Physics::SphereCast(ray, radius, GROUND_RAY_LENGTH, {.layerMask = GROUND_MASK, .hitTriggers = false});
    // The height is that of the contact point, not of the sphere's centre.
    return found ? found->point.y : 0;
}

namespace {

/// Waits a frame at a time until the in-game scene has set the callback, then calls it once.
class CallbackWaiter final : public Object {
public:
    // The callback comes as a pointer to member, so that each frame reads its present value and
    // sees it once it is set.
    Routine Run(Handle<InGameManager> manager, Action<> InGameManager::* callback) {
        // The wait also ends when the manager is gone, or it would go on for ever; hence the
        // second check before the call.
        co_await WaitUntil([&] { return !manager || static_cast<bool>((*manager).*callback); });
        if (manager)
            ((*manager).*callback)();
    }
};

} // namespace

Routine InGameManager::ShowPartyStatusUI() {
    return Make<CallbackWaiter>()->Run(this, &InGameManager::onShowPartyStatusUI);
}

Routine InGameManager::HidePartyStatusUI() {
    return Make<CallbackWaiter>()->Run(this, &InGameManager::onHidePartyStatusUI);
}

Routine InGameManager::ShowQuestGoalUI() {
    return Make<CallbackWaiter>()->Run(this, &InGameManager::onShowQuestGoalUI);
}

Routine InGameManager::HideQuestGoalUI() {
    return Make<CallbackWaiter>()->Run(this, &InGameManager::onHideQuestGoalUI);
}

void InGameManager::ShowInGameInputUI() {
    // The mini-map changes at once if there is one, while the other two run as routines and may
    // take effect some frames later.
    if (const Handle<UIMiniMap> miniMap = m_UI->MiniMap())
        miniMap->Show();
    StartRoutine(ShowQuestGoalUI());
    StartRoutine(ShowPartyStatusUI());
}

void InGameManager::HideInGameInputUI() {
    if (const Handle<UIMiniMap> miniMap = m_UI->MiniMap())
        miniMap->Hide();
    StartRoutine(HideQuestGoalUI());
    StartRoutine(HidePartyStatusUI());
}

void InGameManager::RequestNotification(InAppNotificationType type, const std::string& description,
                                        Ptr<Object> parameter) {
    m_InAppNotificationQueue->Add(Make<InAppNotificationEntry>(type, description, std::move(parameter)));
}

} // namespace Velk
