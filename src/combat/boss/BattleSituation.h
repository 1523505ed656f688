#pragma once

namespace Velk {

/// The presentation steps that follow a battle situation's state changes; every step does nothing by default.
class BattleSequence {
public:
    virtual ~BattleSequence() = default;
    virtual void OnEncount() {}
    virtual void OnBattleActive() {}
    virtual void OnAnnihilation() {}
    virtual void OnBattleFinish() {}
    virtual void OnBattlePending() {}
};

/// The sequence of the normal battle situation: it presents nothing.
class NormalBattleSequence final : public BattleSequence {};

/// The small state machine that tells whether a fight is going on. Each state change raises the state's event first
/// and then calls the state's step of the sequence.
class BattleSituation : public Object {
public:
    VELK_MEMBER_ENUM(Situation, Encount = 0, IsActive = 1, Annihiation = 2, InActive = 3, IsPending = 4);

    Situation CurrentSituation() const { return m_Situation; }
    /// A change to the current state raises nothing and calls no step.
    virtual void UpdateSituation(Situation situation);
    virtual BattleSequence& GetBattleSequence() = 0;

    Action<> OnEncount;
    Action<> OnBattleActive;
    Action<> OnAnnihilation;
    Action<> OnBattleInActive;
    Action<> OnBattlePending;

private:
    Situation m_Situation = Situation::InActive;
};

} // namespace Velk
