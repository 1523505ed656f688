#include "actors/ai/tasks/SetTargetTask.h"

#include "actors/ai/AIController.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"
#include "framework/bt/runtime/Evaluator.h"

namespace Velk::AI {

VELK_REGISTER(SetTargetTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/ターゲット設定", "規則に従ってターゲットを決めます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(IsDiscovered);
    VELK_SLOT(TargetType);
}

VELK_REGISTER(SearchOperationTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/索敵", "索敵が答えるまで待ちます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
}

// Setting the target.

void SetTargetTask::OnPrepare(const SetTargetTaskParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
    m_IsDiscovered.Attach(param.IsDiscovered);
    m_HeldTargetType.Prepare(m_TargetType, *this, param.TargetType);
    // Attached anew: each key is found again at its first read.
    m_Heads.Reset();
}

bool SetTargetTask::DoTask() {
    // The owner, the list, the target before and the found flag are read and written together: nothing between them
    // makes another tree current. The targeting, which tells whoever follows it, comes after them.
    Blackboard* const tick = TickBlackboard();
    // The two entries written below arrive while the target is chosen.
    m_Heads.PrefetchEntry(IS_DISCOVERED);
    m_Heads.PrefetchEntry(TARGET);
    Character* const owner = m_Heads.PeekKept(OWNER, m_Owner, *this, tick);
    const TargetType type = m_HeldTargetType.Resolve(m_TargetType, *this);
    ITargetable* next = nullptr;
    switch (type) {
    case TargetType::Target:
        // The controller keeps the list.
        if (const AITargetList* list = m_Heads.PeekKept(LIST, m_TargetList, *this, tick)) {
            if (!list->Items.empty()) {
                next = list->Items.front().Get();
            }
        }
        break;
    case TargetType::LeaderTarget:
        if (const Handle<Character> leader = m_Leader.Get(*this)) {
            const Ptr<Targeting>& targeting = leader->GetTargeting();
            next = targeting ? targeting->TargetObject() : nullptr;
        }
        break;
    case TargetType::Leader:
        next = m_Leader.Get(*this).Get();
        break;
    case TargetType::Myself:
        next = owner;
        break;
    case TargetType::InitialPosition:
        if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
            next = ctrl->InitialWayPoint.Get();
        }
        break;
    default:
        break;
    }
    // The target before is asked only for a new one, which updates the view when it differs.
    const Object* const old = next ? m_Heads.PeekKept(TARGET, m_Target, *this, tick) : nullptr;
    const TargetRef now = ToTargetRef(next);
    // Written even when it reads the same already: the value read may be a parent blackboard's, which the tree's own
    // then stops following.
    m_Heads.Set(IS_DISCOVERED, m_IsDiscovered, *this, tick, next != nullptr);
    if (owner) {
        if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
            targeting->SetTarget(ToTargetHandle(next));
        }
    }
    m_Heads.Set(TARGET, m_Target, *this, TickBlackboard(), now);
    // The two entries written above and the owner's targeting arrive with the next run's nodes.
    Nivora::BT::Evaluator::WarmNextTick(m_Heads.EntryAddress(IS_DISCOVERED), m_Heads.EntryAddress(TARGET),
                                        owner ? owner->GetTargeting().Get() : nullptr);
    if (next && now.Get() != old) {
        if (AIController* const ctrl = m_AICtrl.Peek(*this); ctrl && ctrl->ViewInfo) {
            ctrl->ViewInfo->Update(true);
        }
    }
    return next != nullptr || type == TargetType::Lost;
}

// The search.

void SearchOperationTask::OnPrepare(const SearchOperationTaskParam& param) {
    m_Owner.Attach(param.Owner);
    m_AICtrl.Attach(param.AICtrl);
}

void SearchOperationTask::InitializeTask() {
    m_IsFinished = false;
    Character* const owner = m_Owner.Peek(*this);
    const Ptr<SearchOperator> search = owner ? owner->GetModule<SearchOperator>() : nullptr;
    if (!search) {
        // Without a search the answer is none, at once.
        OnRecieve(false, nullptr);
        return;
    }
    search->SearchTarget(this);
}

void SearchOperationTask::OnRecieve(bool /*result*/, ITargetable* /*target*/) {
    m_IsFinished = true;
}

void SearchOperationTask::DoTask() {
    if (!m_IsFinished) {
        return;
    }
    if (const Handle<AIController> ctrl = m_AICtrl.Get(*this)) {
        ctrl->ResetSearchOperationParameter();
    }
    m_IsFinished = false;
    Terminate(State::Success);
}

} // namespace Velk::AI
