#include "actors/targeting/SearchOperator.h"

#include "actors/ai/perception/AISearchOperation.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyController.h"

namespace Velk {

VELK_REGISTER(ForceSearchTargetEvent) {}

Ptr<AI::AISearchOperation> SearchOperator::SearchOperation() const {
    return m_EnemyCtrl ? m_EnemyCtrl->SearchOperation : nullptr;
}

void SearchOperator::OnAttach(Character& character) {
    m_Owner = &character;
    SleepUnlessWaitedFor();
}

void SearchOperator::SleepUnlessWaitedFor() {
    if (Character* owner = m_Owner.Get())
        owner->SetTickDormant(*this, !m_Reciever && !m_WaitsForItself);
}

void SearchOperator::SetSearching(Ptr<AI::AISearchOperation> operation) {
    if (m_Searching && m_Searching.Get() == m_Ticked)
        m_Parked = std::move(m_Searching);
    m_Searching = std::move(operation);
}

void SearchOperator::Answer(bool result, ITargetable* target) {
    SetSearching(nullptr);
    const bool itself = std::exchange(m_WaitsForItself, false);
    const Ptr<ISearchTargetReciver> receiver = std::exchange(m_Reciever, nullptr).Pin();
    SleepUnlessWaitedFor();
    if (itself)
        OnRecieve(result, target);
    else if (receiver)
        receiver->OnRecieve(result, target);
}

void SearchOperator::SearchTarget(ISearchTargetReciver* receiver) {
    const Ptr<AI::AISearchOperation> operation = SearchOperation();
    if (!operation) {
        if (receiver)
            receiver->OnRecieve(false, nullptr);
        return;
    }
    if (m_Reciever || m_WaitsForItself)
        Answer(false, nullptr);
    if (receiver == this)
        m_WaitsForItself = true;
    else if (receiver)
        m_Reciever = Weak<ISearchTargetReciver>(receiver);
    if (m_Reciever || m_WaitsForItself)
        SetSearching(operation);
    SleepUnlessWaitedFor();
    if (m_EnemyCtrl)
        m_EnemyCtrl->ResetSearchOperationParameter();
    operation->StartSearchTarget();
}

void SearchOperator::Update() {
    // Every searching enemy passes here on every frame: it ticks the search it started, which its controller stops
    // when it lets go of it, without reading the controller.
    if (!m_Reciever && !m_WaitsForItself) {
        m_Searching = nullptr;
        return;
    }
    AI::AISearchOperation* const running = m_Searching.Get();
    if (!running || !running->IsRunning) {
        m_Searching = nullptr;
        return;
    }
    // The search stays in its field for the tick, which counts no reference to it: one that a node replaces during the
    // tick is held aside until the next tick, so that this one never runs on a freed search.
    if (m_Parked)
        m_Parked = nullptr;
    m_Ticked = running;
    ITargetable* target = nullptr;
    if (running->TickSearchTarget(target)) {
        m_Ticked = nullptr;
        Answer(true, target);
    }
}

void ForceSearchTargetEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<SearchOperator> search = character ? character->GetModule<SearchOperator>() : nullptr)
        search->SearchTarget(this);
}

} // namespace Velk
