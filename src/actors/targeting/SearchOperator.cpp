#include "actors/targeting/SearchOperator.h"

#include "actors/ai/perception/AISearchOperation.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyController.h"

namespace Velk {

VELK_REGISTER(ForceSearchTargetEvent) {}

Ptr<AI::AISearchOperation> SearchOperator::SearchOperation() const {
    return m_EnemyCtrl ? m_EnemyCtrl->SearchOperation : nullptr;
}

void SearchOperator::Answer(bool result, ITargetable* target) {
    const bool itself = std::exchange(m_WaitsForItself, false);
    const Ptr<ISearchTargetReciver> receiver = std::exchange(m_Reciever, nullptr).Pin();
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
    if (m_EnemyCtrl)
        m_EnemyCtrl->ResetSearchOperationParameter();
    operation->StartSearchTarget();
}

void SearchOperator::Update() {
    const Ptr<AI::AISearchOperation> operation = SearchOperation();
    if (!operation || !operation->IsRunning || (!m_Reciever && !m_WaitsForItself))
        return;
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
