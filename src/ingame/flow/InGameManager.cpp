#include "ingame/flow/InGameManager.h"

#include "actors/enemies/drops/EnemyDropController.h"
#include "engine/physics/Physics.h"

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

} // namespace

VELK_REGISTER(InGameManager) {}

InGameManager::InGameManager()
    : m_UI(Make<InGameUI>()), m_ItemGetController(Make<ItemGetController>()),
      m_EnemyDropController(Make<Velk::EnemyDropController>()),
      m_PushbackEnableArea(Make<PushbackEnableArea>(PUSHBACK_RADIUS)), m_Situation(Make<InGameSituationManager>()),
      m_InAppNotificationQueue(Make<InAppNotificationQueue>()) {}

InGameManager::~InGameManager() = default;

void InGameManager::Init() {
    m_StateManager = Make<InGameStateManager>(Weak<InGameManager>(this));
}

void InGameManager::OnRelease() {}

Routine InGameManager::Initialize(Ptr<MapTransitionInfo>) {
    VELK_PENDING("InGameManager::Initialize");
    return {};
}

Routine InGameManager::Setup(Ptr<InGameSetupSequence>) {
    VELK_PENDING("InGameManager::Setup");
    return {};
}

void InGameManager::End(Ptr<MapTransitionInfo>) {
    VELK_PENDING("InGameManager::End");
}

void InGameManager::EnterQuestResultScene(Ptr<InGameQuestResultParam>) {
    VELK_PENDING("InGameManager::EnterQuestResultScene");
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
    m_Ticks.push_back(&receiver);
}

void InGameManager::RemoveTickReceiver(IInGameTick& receiver) {
    if (const auto found = std::ranges::find(m_Ticks, &receiver); found != m_Ticks.end())
        m_Ticks.erase(found);
}

void InGameManager::UpdateStep() {
    VELK_PENDING("InGameManager::UpdateStep");
}

void InGameManager::Pause() {
    VELK_PENDING("InGameManager::Pause");
}

void InGameManager::Resume() {
    VELK_PENDING("InGameManager::Resume");
}

bool InGameManager::GroundCheck(const Vector3&, Engine::RaycastHit& hit) {
    VELK_PENDING("InGameManager::GroundCheck");
    hit = {};
    return false;
}

Vector3 InGameManager::GetGroundNormal(const Vector3&) {
    VELK_PENDING("InGameManager::GetGroundNormal");
    return {};
}

float InGameManager::GetGroundHeight(const Vector3& position) {
    VELK_PENDING("InGameManager::GetGroundHeight");
    return position.y;
}

float InGameManager::GetGroundHeight(const Vector3& position, float) {
    VELK_PENDING("InGameManager::GetGroundHeight");
    return position.y;
}

Routine InGameManager::ShowPartyStatusUI() {
    VELK_PENDING("InGameManager::ShowPartyStatusUI");
    return {};
}

Routine InGameManager::HidePartyStatusUI() {
    VELK_PENDING("InGameManager::HidePartyStatusUI");
    return {};
}

Routine InGameManager::ShowQuestGoalUI() {
    VELK_PENDING("InGameManager::ShowQuestGoalUI");
    return {};
}

Routine InGameManager::HideQuestGoalUI() {
    VELK_PENDING("InGameManager::HideQuestGoalUI");
    return {};
}

void InGameManager::ShowInGameInputUI() {
    VELK_PENDING("InGameManager::ShowInGameInputUI");
}

void InGameManager::HideInGameInputUI() {
    VELK_PENDING("InGameManager::HideInGameInputUI");
}

void InGameManager::RequestNotification(InAppNotificationType type, const std::string& description,
                                        Ptr<Object> parameter) {
    m_InAppNotificationQueue->Add(Make<InAppNotificationEntry>(type, description, std::move(parameter)));
}

void InGameManager::OnAnnihilate() {
    VELK_PENDING("InGameManager::OnAnnihilate");
}

} // namespace Velk
