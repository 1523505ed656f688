#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/status/StatusRevision.h"

namespace Velk {

class CharacterStatus;

/// The attack, move and sequence speed rates of a character; each tick reports those that changed.
class Speed final : public CharacterModule, public ITickModule {
public:
    float GetCurrentAttackSpeedRate() const;
    float GetCurrentMoveSpeedRate() const;
    float GetCurrentSequenceSpeedRate() const;
    float GetBuffSpeedRate() const { return m_AngerSpeedRate * m_HitStopSpeedRate; }
    /// Writes the status's sequence speed rate.
    void SetSequenceSpeedRate(float rate);
    void SetAngerSpeedRate(float rate) { Set(m_AngerSpeedRate, rate); }
    void SetHitEffectSpeed(float rate) { Set(m_HitStopSpeedRate, rate); }
    void ResetHitEffectSpeed() { Set(m_HitStopSpeedRate, 1); }
    void SetBaseAttackSpeed(float rate) { Set(m_BaseAttackSpeed, rate); }
    void ResetBaseAttackSpeed() { Set(m_BaseAttackSpeed, 1); }
    void SetBaseMoveSpeed(float rate) { Set(m_BaseMoveSpeed, rate); }
    void ResetBaseMoveSpeed() { Set(m_BaseMoveSpeed, 1); }
    void SetBaseSequenceSpeed(float rate) { Set(m_BaseSequenceSpeed, rate); }
    void ResetBaseSequenceSpeed() { Set(m_BaseSequenceSpeed, 1); }
    void Update() override;

    Action<float> onChangeAttackSpeed;
    Action<float> onChangeMoveSpeed;
    Action<float> onChangeSequenceSpeed;

protected:
    void OnAttach(Character& character) override;

private:
    /// The parts of the status's totals that change only with the values that raise the status revision, kept as of
    /// the revision they were worked out at. Read every frame: apart from them the status, its status effects, their
    /// buffs and the extra status would be reached from cold.
    struct StatusTotals {
        std::uint64_t revision = 0;
        float attack = 1;
        float sequence = 1;
        float move = 1;
        /// A passive status that may have a share of the move speed, read as it stands: the move total is then
        /// (base + share) * rate.
        bool readsPassiveShare = false;
        float moveBase = 1;
        float moveRate = 1;
    };
    /// Read on every tick of every character: the check is made in place, and only a moved revision calls out.
    const StatusTotals& Totals() const {
        return m_Totals.revision == StatusRevision::Current() ? m_Totals : RefreshTotals();
    }
    const StatusTotals& RefreshTotals() const;
    /// The move rate from totals that are current.
    float MoveSpeedRate(const StatusTotals& totals) const;
    /// A tick's part once something that the rates are made of may have changed.
    void TellChangedRates();
    void Set(float& input, float rate) {
        input = rate;
        m_IsInputSet = true;
        if (m_IsAsleep)
            Wake();
    }
    void Wake();

    Handle<Character> m_Character;
    mutable StatusTotals m_Totals;
    float m_AngerSpeedRate = 1;
    float m_HitStopSpeedRate = 1;
    float m_BaseAttackSpeed = 1;
    float m_BaseMoveSpeed = 1;
    float m_BaseSequenceSpeed = 1;
    float m_PreAttackSpeed = 1;
    float m_PreMoveSpeed = 1;
    float m_PreSequenceSpeed = 1;
    /// The revision at which the last tick began, and whether one of the rates' own factors has been set since: while
    /// the one is current and the other is not and no passive share is read, the rates are as that tick left them, and
    /// a tick has nothing to tell.
    std::uint64_t m_TickedAt = 0;
    bool m_IsInputSet = true;
    /// Whether its tick has put itself to sleep until the status revision moves, since it last ran.
    bool m_IsAsleep = false;
};

} // namespace Velk
