/*
 * Every two seconds, measures how far each opponent in the table is from the owner and switches
 * that opponent's hate module on or off, so an approaching enemy may wait up to one period.
 */
#include "actors/hate/PlayerHateModule.h"

#include "actors/character/Character.h"
#include "engine/core/Clock.h"

namespace Velk {

void PlayerHateModule::Update() {
    if (!m_Character)
        return;
    m_Timer += Clock::DeltaTime();
    if (m_Timer < SWITCH_PERIOD)
        return;
    m_Timer = 0;
    const Vector3 origin = m_Character->GetTransform()->Position();
    for (const auto& row : m_TargetableCharacters) {
        if (!row->Chara)
            continue;
        const Ptr<HateModule>& hate = row->Chara->Hate();
        if (!hate)
            continue;
        SetSqrMagnitude(*row, (row->Chara->GetPosition() - origin).SqrMagnitude());
        // Squares are compared: at exactly 95 units, 9025 < 9025 fails and the module goes off.
        hate->SetActive(row->SqrMagnitude < m_EffectiveHateRenge * m_EffectiveHateRenge &&
                        row->Chara->IsActiveAndEnabled());
    }
}

} // namespace Velk
