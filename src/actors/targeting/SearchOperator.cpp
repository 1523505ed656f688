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
    SleepUnlessWaitedFor();
    if (m_EnemyCtrl)
        m_EnemyCtrl->ResetSearchOperationParameter();
    operation->StartSearchTarget();
}

void SearchOperator::Update() {
    // Every enemy's operator is ticked on every frame, and most have no search running: they are told apart by the
    // operator's own waiting, before the controller is read, and without taking a share of the operation, which only
    // a running search needs while its tree ticks.
    if (!m_Reciever && !m_WaitsForItself)
        return;
    const AI::AISearchOperation* running = m_EnemyCtrl ? m_EnemyCtrl->SearchOperation.Get() : nullptr;
    if (!running || !running->IsRunning)
        return;
    const Ptr<AI::AISearchOperation> operation = m_EnemyCtrl->SearchOperation;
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
