#include "actors/ai/AIController.h"

#include "actors/ai/AIData.h"
#include "actors/ai/AIEffectDefine.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "combat/enchant/EnchantStatus.h"
#include "data/RecordViews.h"
#include "engine/core/Clock.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/ComponentSteps.h"
#include "presentation/effects/EffectManager.h"

namespace Velk::AI {

VELK_REGISTER(AIController) {}

AIController::AIController() {
    AskAheadOfSteps();
}
AIController::~AIController() = default;

std::vector<Nivora::BT::BehaviourTreeInstance> AIController::GetInstances() const {
    if (!m_Data || !m_Data->Eval || !m_Data->Tree) {
        return {};
    }
    return {Nivora::BT::BehaviourTreeInstance(m_Data->Eval, m_Data->Tree)};
}

namespace {

/// The owner of an AI without data, at namespace scope: asked on every frame, it costs no guard.
const Handle<Character> NO_OWNER;

/// The lines of an object that starts a line, whole, asked for without rounding its address: the frame asks for them
/// on every controller. A hint alone, harmless for none.
template <class T>
void PrefetchLines(const T* object) {
    static_assert(alignof(T) >= Engine::CACHE_LINE);
    for (std::size_t line = 0; line < sizeof(T); line += Engine::CACHE_LINE) {
        Engine::PrefetchLine(reinterpret_cast<const char*>(object) + line);
    }
}

/// Held by a status effect: its schedule does not advance. The character keeps the ban in the line of its death flag.
bool IsHeld(const Character& owner) {
    return owner.IsFlickSkillForbidden();
}

} // namespace

const Handle<Character>& AIController::Owner() const {
    return m_Data ? m_Data->Chara : NO_OWNER;
}

Handle<Character> AIController::Leader() const {
    if (!m_Data || !m_Data->Group || !m_Data->Group->Status.Leader) {
        return nullptr;
    }
    return m_Data->Group->Status.Leader->Chara;
}

ITargetable* AIController::LeaderTransform() const {
    const Handle<Character> leader = Leader();
    return leader ? leader.Get() : nullptr;
}

int32_t AIController::ThinkingAcceleration() const {
    return m_Data ? m_Data->ThinkingAcceleration : 0;
}

void AIController::SetThinkingAcceleration(int32_t value) {
    if (m_Data) {
        m_Data->ThinkingAcceleration = value;
    }
}

const Ptr<TimeWatch>& AIController::TimeWatch() {
    if (!m_TimeWatch) {
        m_TimeWatch = Make<AI::TimeWatch>();
        m_Watches = m_TimeWatch.Get();
    }
    return m_TimeWatch;
}

// Life.

void AIController::Initialize(const Ptr<AIData>& ai) {
    m_ViewSeesData = false;
    m_Data = ai;
    m_FrameData = ai.Get();
    UnbindCharacter();
    m_UniqueId = 0;
    if (m_Data && m_Data->Chara) {
        m_BoundCharacter = m_Data->Chara;
        m_OwnerPin = m_BoundCharacter.Pin();
        m_FrameOwner = m_OwnerPin.Get();
        m_OwnerIdentity = m_OwnerPin ? m_BoundCharacter.Identity() : nullptr;
        m_UniqueId = m_BoundCharacter->UniqueId();
        m_BoundCharacter->onPlayAction.Add(this, &AIController::OnPlayAction);
        m_BoundCharacter->onDamage.Add(this, &AIController::OnDamage);
    }
    OnInitialize();
}

void AIController::UnbindCharacter() {
    if (m_BoundCharacter) {
        m_BoundCharacter->onPlayAction.Remove(this, &AIController::OnPlayAction);
        m_BoundCharacter->onDamage.Remove(this, &AIController::OnDamage);
    }
    m_BoundCharacter = nullptr;
    m_OwnerPin = nullptr;
    m_FrameOwner = nullptr;
    m_OwnerIdentity = nullptr;
}

void AIController::SetupAI() {
    AITargetList = Make<AI::AITargetList>();
    InitialWayPoint = Make<WayPoint>(GetTransform());
    if (m_Data && m_Data->Blackboard) {
        Blackboard& blackboard = *m_Data->Blackboard;
        blackboard.Set(AI_OWNER_KEY, m_Data->Chara);
        // The controller and the list are this life's for good (the list is made only here), so they are stored
        // rather than provided: every list node reads them on every tick, and a stored object is read in place.
        blackboard.Set(AI_CTRL_KEY, Handle<AIController>(this));
        blackboard.Set(AI_TARGET_LIST_KEY, AITargetList);
        blackboard.SetProvider<Handle<Character>>(AI_LEADER_CHARACTER_KEY, {this, [this] { return Leader(); }});
        blackboard.SetProvider<TargetRef>(AI_LEADER_TRANSFORM_KEY,
                                          {this, [this] { return ToTargetRef(LeaderTransform()); }});
        // The ranges are the AI record's, which stays for the life: stored, they are read in place on every tick.
        blackboard.Set<float>(AI_SEARCH_RANGE_KEY, m_AIParameter ? m_AIParameter->GetSearchRange() : 0);
        blackboard.Set<float>(AI_BATTLE_RANGE_KEY, m_AIParameter ? m_AIParameter->GetBattleRange() : 0);
    }
    SetUpBlackboard();
    IsHitDamage = false;
    const Ptr<AI::ViewInfo> released = std::exchange(m_ReleasedView, nullptr);
    if (m_Data && m_Data->Eval && released && released->Renew(m_Data, m_AIParameter)) {
        // The evaluator was rewound when the actor was released: it needs only this life's blackboard.
        ViewInfo = released;
        m_ViewSeesData = true;
        m_Data->Eval->SetContext(Make<Nivora::VisualScripting::Context>(m_Data->Blackboard, m_Data->Eval->GetRandom()));
        return;
    }
    ViewInfo = Make<AI::ViewInfo>(m_Data, m_AIParameter);
    m_ViewSeesData = true;
    CreateEvaluator();
}

void AIController::CreateEvaluator() {
    if (!m_Data || !m_Data->Tree) {
        return;
    }
    try {
        m_Data->Start(Make<Evaluator>(m_Data->Tree, m_Data->Blackboard));
        if (ViewInfo) {
            ViewInfo->MarkPrepared();
        }
    } catch (const std::exception& error) {
        // A tree that cannot be built leaves the actor without a mind; it stands and can be fought.
        m_Data->Start(nullptr);
        VelkLog::AI().Error("[AI] The tree of {0} could not be built: {1}", GetSceneObject()->Name(), error.what());
    }
}

void AIController::Release() {
    if (m_Data) {
        UnbindCharacter();
        const Ptr<AIData> data = std::exchange(m_Data, nullptr);
        m_FrameData = nullptr;
        data->Release();
    }
    m_AIParameter = nullptr;
    m_ActionInfo.clear();
    ViewInfo = nullptr;
    m_ViewSeesData = false;
    m_TimeWatch = nullptr;
    m_Watches = nullptr;
    m_WaitAttackAction = nullptr;
    m_WaitingPlayMotionKey = MotionKey::None;
}

void AIController::Restart() {
    SetUpBlackboard();
    if (m_Data) {
        m_Data->Restart();
    }
}

void AIController::EnemyPopState_Deactivated(const Ptr<EnemyPopState>& state) {
    KeepForNextLife();
    Release();
    if (state) {
        state->Deactivated.Remove(this, &AIController::EnemyPopState_Deactivated);
    }
}

// The frame.

[[gnu::always_inline]] inline Character* AIController::RunningOwner() const {
    // The pin holds the bound actor's lifeline, which no other object can take, so an equal identity is that actor,
    // which a frame finds in place; a running component is not destroyed. Otherwise the handle answers. Without a
    // bound actor both identities are none only when the data has no actor either.
    const AIData& data = *m_FrameData;
    Character* const owner = data.Chara.Identity() == m_OwnerIdentity ? m_FrameOwner : data.Chara.Get();
    return owner && owner->IsActiveAndEnabled() ? owner : nullptr;
}

void AIController::PrefetchStep(Engine::ComponentStep step, int depth) const {
    // Every frame reads the controller's frame line, then through it the data's schedule and the actor's switches:
    // a chain of three misses, which the pass over the controllers overlaps with the work of the ones before. The
    // data and the actor are held by the controller, so their addresses on the frame line may be read here.
    if (step != Engine::ComponentStep::Update) {
        return;
    }
    if (depth == 0) {
        Engine::PrefetchLine(&m_FrameData);
        return;
    }
    if (m_FrameData) {
        PrefetchLines(m_FrameData);
        // The actor's first two lines, with its switches and its death flag.
        Engine::PrefetchLine(m_FrameOwner);
        Engine::PrefetchLine(reinterpret_cast<const char*>(m_FrameOwner) + Engine::CACHE_LINE);
        Engine::PrefetchLine(m_Watches);
    }
}

void AIController::UpdateStep() {
    if (!m_FrameData || !m_FrameData->IsActive) {
        return;
    }
    // Every enemy passes here on every frame: the owner, checked alive here, is read once.
    Character* const owner = RunningOwner();
    if (!owner || owner->IsDead()) {
        return;
    }
    const float deltaTime = Engine::Clock::DeltaTime();
    if (m_FrameData->AiId <= 0) {
        OnUpdate(deltaTime);
        return;
    }
    if (m_Watches) {
        m_Watches->Update(deltaTime);
    }
    if (IsHeld(*owner)) {
        return;
    }
    OnUpdate(deltaTime);
    // The update may have released the data or its actor.
    const Character* const chara = m_FrameData ? RunningOwner() : nullptr;
    if (!chara) {
        return;
    }
    // The schedule first: on a frame it gives, the actor's next-attack flag, a line of its own, is not read.
    const bool thinks = m_FrameData->IsScheduledFor(m_UniqueId) || chara->canTransitionToNextAttack;
    if (!thinks) {
        m_FrameData->SkipTick();
        return;
    }
    if (ViewInfo) {
        if (m_ViewSeesData) {
            ViewInfo->Update(*m_FrameData, *chara);
        } else {
            ViewInfo->Update(false);
        }
    }
    try {
        // The schedule is asked once a frame: a thinking frame ticks as a forced one does.
        m_FrameData->Tick(true);
    } catch (const std::exception& error) {
        // A tree that raises ends this AI's thinking for its life; the others go on.
        VelkLog::AI().Error("[AI] {0} stops thinking: {1}", GetSceneObject()->Name(), error.what());
        if (m_FrameData) {
            m_FrameData->AiId = 0;
        }
    }
    m_WaitingPlayMotionKey = MotionKey::None;
}

void AIController::OnLateUpdate() {
    Engine::PauseStep(*this, Engine::ComponentStep::AfterFrame);
}

// Requests.

Ptr<AISkillInfo> AIController::GetActionInfo(int32_t attackIdx) const {
    for (const Ptr<AISkillInfo>& info : m_ActionInfo) {
        if (info->AttackIdx == attackIdx) {
            return info;
        }
    }
    VelkLog::AI().Error("[AI] 指定されているAttackID={0}に紐づく対象のスキルが見つかりませんでした", attackIdx);
    return nullptr;
}

void AIController::VelkBT_Attack(int32_t attackIdx, int32_t sequenceIndex) {
    const Handle<Character>& owner = Owner();
    if (IsWaitingPlayAction()) {
        VelkLog::AI().Warning(
            "[AI] すでに{0}へのアクションが設定されているのにアクションコマンドが呼ばれることは想定していない",
            owner ? owner->GetSceneObject()->Name() : std::string());
        return;
    }
    const Ptr<AISkillInfo> slot = GetActionInfo(attackIdx);
    if (!slot || !owner) {
        return;
    }
    m_WaitAttackAction = slot;
    m_AttackCommand.Enqueue(*owner, attackIdx, sequenceIndex, slot->SkillModel, MotionKey::Attack);
}

bool AIController::VelkBT_Action(MotionKey motionKey, int32_t sequenceParameter) {
    const Handle<Character>& owner = Owner();
    if (IsWaitingPlayAction()) {
        VelkLog::AI().Warning(
            "[AI] すでに{0}へのアクションが設定されているのにアクションコマンドが呼ばれることは想定していない",
            owner ? owner->GetSceneObject()->Name() : std::string());
        return false;
    }
    m_WaitingPlayMotionKey = motionKey;
    if (owner) {
        m_ActionCommand.Enqueue(*owner, motionKey, sequenceParameter);
    }
    return true;
}

void AIController::OnPlayAction(MotionKey key, int parameter) {
    if ((key != MotionKey::Attack && key != MotionKey::OptionSkill) || !m_WaitAttackAction ||
        parameter != m_WaitAttackAction->AttackIdx) {
        return;
    }
    // The handlers hear of the attack while it is still the awaited one; the slot is held, whatever they do.
    const Ptr<AISkillInfo> slot = m_WaitAttackAction;
    onAttack(slot->SkillModel);
    slot->Lock();
    m_WaitAttackAction = nullptr;
}

void AIController::OnDamage(const HitProcessInfo& info) {
    IsHitDamage = IsHitDamageBy(info);
}

bool AIController::IsOverStepTarget(const ITargetable* target) const {
    const Handle<Character>& owner = Owner();
    return target && owner && target->GetPosition().y - owner->GetPosition().y >= STEP_SIZE;
}

bool AIController::IsDownStepTarget(const ITargetable* target) const {
    const Handle<Character>& owner = Owner();
    return target && owner && target->GetPosition().y - owner->GetPosition().y <= -STEP_SIZE;
}

bool AIController::HasGroupFollower() const {
    return m_Data && m_Data->Group && m_Data->Group->IsExistFollower(false);
}

bool AIController::HasGroupLeader() const {
    return m_Data && m_Data->Group && m_Data->Group->Status.Leader;
}

bool AIController::IsAbnormalLock() const {
    const Handle<Character>& owner = Owner();
    return owner && IsHeld(*owner);
}

void AIController::TickSkillInfo(float deltaTime) {
    // A tick leaves a slot that is free or in use as it is, and nearly all are on nearly every frame: the status
    // effects are asked only when a cool time runs, and the slots before the first such one are passed over.
    const auto cooling = std::ranges::find_if(m_ActionInfo, &AISkillInfo::IsCoolingDown);
    if (cooling == m_ActionInfo.end()) {
        return;
    }
    const Handle<Character>& owner = Owner();
    const EnchantStatus* enchant = owner ? owner->GetEnchantStatus().Get() : nullptr;
    if (enchant && enchant->IsStopSkillCoolTime()) {
        return;
    }
    for (auto info = cooling; info != m_ActionInfo.end(); ++info) {
        (*info)->Tick(deltaTime);
    }
}

// Warps.

Vector3 AIController::GetDefaultWarpPosition(float scale) const {
    const Handle<Character> leader = Leader();
    if (!leader) {
        return {};
    }
    const Handle<Transform>& transform = leader->RootTransform();
    return transform->Position() + transform->Forward() * (-6 * scale);
}

Vector3 AIController::GetLeaderPassedPosition(const Vector3& offsetPos) const {
    const Ptr<AIDirector> director = EnemyManager::IsValid() ? EnemyManager::I()->GetAIDirector() : nullptr;
    const Ptr<LinkedRouteInfo> route = director ? director->RouteInfo() : nullptr;
    const Ptr<LinkedNode> newest = route ? route->GetLast() : nullptr;
    if (newest) {
        if (const Ptr<LinkedNode> previous = newest->Prev.Pin()) {
            const Ptr<LinkedNode> before = previous->Prev.Pin();
            return before ? before->m_Position : previous->m_Position;
        }
    }
    const Handle<Character> leader = Leader();
    return (leader ? leader->RootTransform()->Position() : Vector3{}) + offsetPos;
}

Vector3 AIController::GetPlayerRelativePosition() const {
    const Handle<Character> leader = Leader();
    return leader ? leader->RootTransform()->Position() : Vector3{};
}

void AIController::WarpToPlayer(bool playStartEffect, bool playEndEffect, bool isForceBack) {
    if (playStartEffect) {
        PlayVanishEffect();
    }
    const Handle<Character> leader = Leader();
    const Handle<Character>& owner = Owner();
    if (leader && owner) {
        const Handle<Transform>& leaderTransform = leader->RootTransform();
        Vector3 p = GetDefaultWarpPosition(isForceBack ? 0.7f : 1.0f);
        if (!isForceBack) {
            const Vector3 from = leaderTransform->Position() + Vector3{0, 2, 0};
            const Vector3 toward = p - leaderTransform->Position();
            Engine::QueryFilter filter;
            filter.layerMask = ViewInfo::WALL_LAYER;
            filter.hitTriggers = false;
            if (toward.SqrMagnitude() > 0 && Engine::Physics::Raycast(Ray(from, toward), toward.Magnitude(), filter)) {
                p = GetLeaderPassedPosition(leaderTransform->Forward() * -6);
            }
        }
        if (const Ptr<CharacterPhysics>& physics = owner->Physics()) {
            physics->SetPosition(p);
        } else {
            owner->RootTransform()->SetPosition(p);
        }
        owner->RootTransform()->SetLocalRotation(leaderTransform->LocalRotation());
    }
    if (playEndEffect) {
        PlayWarpEffect();
    }
}

void AIController::PlayVanishEffect() const {
    if (EffectManager::IsValid()) {
        EffectManager::I()->Play(AIEffectDefine::MINION_VANISH_HASH, GetTransform()->Position());
    }
}

void AIController::PlayWarpEffect() const {
    if (EffectManager::IsValid()) {
        EffectManager::I()->Play(AIEffectDefine::MINION_WARP_HASH, GetTransform()->Position());
    }
}

} // namespace Velk::AI
