#include "actors/movement/Speed.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"

namespace Velk {

void Speed::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
}

const CharacterStatus* Speed::CurrentStatus() const {
    const Character* character = m_Character.Get();
    return character ? character->Status().Get() : nullptr;
}

float Speed::GetCurrentAttackSpeedRate() const {
    const CharacterStatus* status = CurrentStatus();
    return m_BaseAttackSpeed * (status ? status->TotalAtkSpdRate() : 1);
}

float Speed::GetCurrentMoveSpeedRate() const {
    const CharacterStatus* status = CurrentStatus();
    return m_BaseMoveSpeed * (status ? status->TotalMoveSpeedRate() : 1);
}

float Speed::GetCurrentSequenceSpeedRate() const {
    const CharacterStatus* status = CurrentStatus();
    return m_BaseSequenceSpeed * (status ? status->TotalSeqSpdRate() : 1) * m_AngerSpeedRate * m_HitStopSpeedRate;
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
