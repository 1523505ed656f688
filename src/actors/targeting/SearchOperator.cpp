#include "actors/targeting/SearchOperator.h"

#include "actors/ai/perception/AISearchOperation.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyController.h"

namespace Velk {

VELK_REGISTER(ForceSearchTargetEvent) {}

ISearchTargetReciver::~ISearchTargetReciver() {
    if (SearchOperator* const awaited = m_AwaitedOperator.Get())
        awaited->LoseReceiver();
}

Ptr<AI::AISearchOperation> SearchOperator::SearchOperation() const {
    return m_EnemyCtrl ? m_EnemyCtrl->SearchOperation : nullptr;
}

void SearchOperator::OnAttach(Character& character) {
    m_Owner = &character;
    SleepUnlessWaitedFor();
}

void SearchOperator::SleepUnlessWaitedFor() {
    if (Character* owner = m_Owner.Get())
        owner->SetTickDormant(*this, !IsWaitedFor());
}

void SearchOperator::SetSearching(Ptr<AI::AISearchOperation> operation) {
    // The first search let go of during a tick is the one that runs it.
    if (m_Searching && (m_State & TICKING) && !(m_State & PARKED)) {
        m_Parked = std::move(m_Searching);
        m_State |= PARKED;
    }
    m_Searching = std::move(operation);
}

void SearchOperator::Wait(ISearchTargetReciver* receiver) {
    m_Reciever = Weak<ISearchTargetReciver>(receiver);
    m_State = static_cast<std::uint8_t>((m_State & ~RECEIVER_UNLINKED) | RECEIVER_WAITS);
    // A receiver tells one operator of its end: one that waited for another before tells this one now, and the other
    // asks it from then on.
    if (SearchOperator* const before = receiver->m_AwaitedOperator.Get(); before && before != this)
        before->UnlinkReceiver();
    receiver->m_AwaitedOperator = this;
}

void SearchOperator::Answer(bool result, ITargetable* target) {
    SetSearching(nullptr);
    const bool itself = m_State & WAITS_FOR_ITSELF;
    const bool linked = !(m_State & RECEIVER_UNLINKED);
    m_State &= static_cast<std::uint8_t>(~(WAITS_FOR_ITSELF | RECEIVER_WAITS | RECEIVER_UNLINKED));
    const Ptr<ISearchTargetReciver> receiver = std::exchange(m_Reciever, nullptr).Pin();
    if (receiver && linked)
        receiver->m_AwaitedOperator = nullptr;
    SleepUnlessWaitedFor();
    if (!itself && receiver)
        receiver->OnRecieve(result, target);
}

void SearchOperator::SearchTarget(ISearchTargetReciver* receiver) {
    Search(receiver, false);
}

void SearchOperator::SearchTargetWithDefaultReceiver() {
    Search(nullptr, true);
}

void SearchOperator::Search(ISearchTargetReciver* receiver, bool forItself) {
    const Ptr<AI::AISearchOperation> operation = SearchOperation();
    if (!operation) {
        if (receiver)
            receiver->OnRecieve(false, nullptr);
        return;
    }
    if (IsWaitedFor())
        Answer(false, nullptr);
    if (forItself)
        m_State |= WAITS_FOR_ITSELF;
    else if (receiver)
        Wait(receiver);
    if (IsWaitedFor())
        SetSearching(operation);
    SleepUnlessWaitedFor();
    if (m_EnemyCtrl)
        m_EnemyCtrl->ResetSearchOperationParameter();
    operation->StartSearchTarget();
}

void SearchOperator::Update() {
    // Every searching enemy passes here on every frame: it ticks the search it started, which its controller stops
    // when it lets go of it, reading only this line and the search's.
    if (!IsWaitedFor()) {
        m_Searching = nullptr;
        return;
    }
    AI::AISearchOperation* const running = m_Searching.Get();
    if (!running || !running->IsRunning) {
        m_Searching = nullptr;
        return;
    }
    if (m_State & PARKED) {
        m_Parked = nullptr;
        m_State &= static_cast<std::uint8_t>(~PARKED);
    }
    // The search stays in its field for the tick, which counts no reference to it: one that a node replaces during the
    // tick is held aside until the next tick, so that this one never runs on a freed search.
    m_State |= TICKING;
    ITargetable* target = nullptr;
    const bool found = running->TickSearchTarget(target);
    m_State &= static_cast<std::uint8_t>(~TICKING);
    if (found)
        Answer(true, target);
}

std::size_t SearchOperator::AheadLines(std::span<const void*> out) const {
    return m_Searching ? m_Searching->TickLines(out) : 0;
}

void ForceSearchTargetEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<SearchOperator> search = character ? character->GetModule<SearchOperator>() : nullptr)
        search->SearchTarget(this);
}

} // namespace Velk
