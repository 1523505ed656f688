#include "actors/movement/Speed.h"

#include "actors/character/Character.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/StatusRevision.h"

namespace Velk {

void Speed::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Totals.revision = 0;
    m_TickedAt = 0;
    m_IsAsleep = false;
}

const Speed::StatusTotals& Speed::RefreshTotals() const {
    const std::uint64_t revision = StatusRevision::Current();
    const Character* character = m_Character.Get();
    const CharacterStatus* status = character ? character->Status().Get() : nullptr;
    m_Totals = {.revision = revision};
    if (!status)
        return m_Totals;
    m_Totals.attack = status->TotalAtkSpdRate();
    m_Totals.sequence = status->TotalSeqSpdRate();
    m_Totals.move = status->TotalMoveSpeedRate();
    // Without status effects the move total leaves the passive skills out. Their share may follow conditions of its
    // own, unless they are none at all.
    m_Totals.readsPassiveShare =
        status->GetEnchantStatus() && status->PassiveSkillStatus() != DummyPassiveSkillStatus::Instance();
    if (m_Totals.readsPassiveShare) {
        m_Totals.moveBase = status->MainMember().MoveSpeedRate.Value();
        m_Totals.moveRate = status->MoveSpeedRateFactor();
    }
    return m_Totals;
}

float Speed::GetCurrentAttackSpeedRate() const {
    return m_BaseAttackSpeed * Totals().attack;
}

float Speed::GetCurrentMoveSpeedRate() const {
    return MoveSpeedRate(Totals());
}

float Speed::MoveSpeedRate(const StatusTotals& totals) const {
    if (!totals.readsPassiveShare)
        return m_BaseMoveSpeed * totals.move;
    const Character* character = m_Character.Get();
    const CharacterStatus* status = character ? character->Status().Get() : nullptr;
    if (!status)
        return m_BaseMoveSpeed;
    const float share = status->PassiveSkillStatus()->MoveSpeedRate();
    return m_BaseMoveSpeed * ((totals.moveBase + share) * totals.moveRate);
}

float Speed::GetCurrentSequenceSpeedRate() const {
    return m_BaseSequenceSpeed * Totals().sequence * m_AngerSpeedRate * m_HitStopSpeedRate;
}

void Speed::SetSequenceSpeedRate(float rate) {
    if (const Ptr<CharacterStatus> status = m_Character ? m_Character->Status() : nullptr)
        status->SetSeqSpdRate(rate);
}

void Speed::Update() {
    m_IsAsleep = false;
    // Most frames change nothing that the rates are made of.
    const std::uint64_t revision = StatusRevision::Current();
    if (revision != m_TickedAt || m_IsInputSet || m_Totals.readsPassiveShare)
        TellChangedRates();
    // Until the revision moves or a factor of its own is set, a tick would tell nothing: it sleeps until then.
    if (m_TickedAt == StatusRevision::Current() && !m_IsInputSet && !m_Totals.readsPassiveShare && m_Character) {
        m_IsAsleep = true;
        m_Character->SleepTickUntilStatusChanges(*this);
    }
}

void Speed::Wake() {
    m_IsAsleep = false;
    if (m_Character)
        m_Character->SetTickDormant(*this, false);
}

[[gnu::noinline]] void Speed::TellChangedRates() {
    // A listener that is told may change what the next rate is made of, which is then read afresh; what it changes
    // after the last rate is read is for the next tick.
    m_TickedAt = StatusRevision::Current();
    m_IsInputSet = false;
    const StatusTotals* totals = &Totals();
    const float attack = m_BaseAttackSpeed * totals->attack;
    if (attack != m_PreAttackSpeed) {
        m_PreAttackSpeed = attack;
        onChangeAttackSpeed.Invoke(attack);
        totals = &Totals();
    }
    const float move = MoveSpeedRate(*totals);
    if (move != m_PreMoveSpeed) {
        m_PreMoveSpeed = move;
        onChangeMoveSpeed.Invoke(move);
        totals = &Totals();
    }
    const float sequence = m_BaseSequenceSpeed * totals->sequence * m_AngerSpeedRate * m_HitStopSpeedRate;
    if (sequence != m_PreSequenceSpeed) {
        m_PreSequenceSpeed = sequence;
        onChangeSequenceSpeed.Invoke(sequence);
    }
}

} // namespace Velk
