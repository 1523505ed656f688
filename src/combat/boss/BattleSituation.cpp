/*
 * Turns a change of battle state into one event for subscribers followed by one presentation step,
 * and ignores a request for the current state.
 */
#include "combat/boss/BattleSituation.h"

namespace Velk {

void BattleSituation::UpdateSituation(Situation situation) {
    if (situation == m_Situation)
        return;
    // Stored before the event is raised, so subscribers read the new state and a nested request
    // for the same one stops at the check above.
    m_Situation = situation;
    const Ptr<BattleSituation> keep = this; // a subscriber may drop the situation's last owner
    BattleSequence& sequence = GetBattleSequence();
    switch (situation) {
    case Situation::Encount:
        OnEncount();
        sequence.OnEncount();
        break;
    case Situation::IsActive:
        OnBattleActive();
        sequence.OnBattleActive();
        break;
    case Situation::Annihiation:
        OnAnnihilation();
        sequence.OnAnnihilation();
        break;
    case Situation::InActive:
        OnBattleInActive();
        sequence.OnBattleFinish();
        break;
    case Situation::IsPending:
        OnBattlePending();
        sequence.OnBattlePending();
        break;
    }
}

} // namespace Velk
