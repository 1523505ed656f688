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

void SearchOperator::Answer(bool result, ITargetable* target) {
    m_Searching = nullptr;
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
        m_Searching = operation;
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
    const AI::AISearchOperation* running = m_Searching.Get();
    if (!running || !running->IsRunning) {
        m_Searching = nullptr;
        return;
    }
    // A node may start another search, which replaces this one, during the tick.
    const Ptr<AI::AISearchOperation> operation = m_Searching;
    ITargetable* target = nullptr;
    if (operation->TickSearchTarget(target))
        Answer(true, target);
}

void ForceSearchTargetEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<SearchOperator> search = character ? character->GetModule<SearchOperator>() : nullptr)
        search->SearchTarget(this);
}

} // namespace Velk
