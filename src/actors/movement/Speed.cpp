#include "actors/movement/Speed.h"

#include "actors/character/Character.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/status/CharacterStatus.h"
#include "combat/status/StatusRevision.h"

namespace Velk {

void Speed::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_Totals.revision = 0;
}

const Speed::StatusTotals& Speed::Totals() const {
    const std::uint64_t revision = StatusRevision::Current();
    if (m_Totals.revision == revision)
        return m_Totals;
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
    const StatusTotals& totals = Totals();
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
    const float attack = GetCurrentAttackSpeedRate();
    if (attack != m_PreAttackSpeed) {
        m_PreAttackSpeed = attack;
        onChangeAttackSpeed.Invoke(attack);
    }
    const float move = GetCurrentMoveSpeedRate();
    if (move != m_PreMoveSpeed) {
        m_PreMoveSpeed = move;
        onChangeMoveSpeed.Invoke(move);
    }
    const float sequence = GetCurrentSequenceSpeedRate();
    if (sequence != m_PreSequenceSpeed) {
        m_PreSequenceSpeed = sequence;
        onChangeSequenceSpeed.Invoke(sequence);
    }
}

} // namespace Velk
