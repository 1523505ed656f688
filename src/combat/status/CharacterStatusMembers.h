/*
 * Holds the status numbers of a character and of its body regions as ranged values, so that bounds
 * travel with each number. The main member covers the whole character, and a region member covers
 * one part with its own durable points, defences, element values and resistances. Both can stand
 * for a live status or for a sum of contributions, and their `Reset` brings them back to the
 * matching starting point.
 */
#pragma once

#include "combat/status/RangeValues.h"
#include "data/GameEnums.h"

namespace Velk {

/// Eleven resistances to the abnormal states, in percent.
struct AbnormalResistance {
    // The field order is part of the contract, because `SetAbnormalResistance` fills the struct by
    // position.
    int Posion = 0;
    int HighPoison = 0;
    int DeadlyPoison = 0;
    int Adhesion = 0;
    int Paralysis = 0;
    int Freeze = 0;
    int Sleep = 0;
    int Oblivion = 0;
    int Fear = 0;
    int Anger = 0;
    int Incineration = 0;

    void Reset() { *this = {}; }
};

/// The main numbers of a character; with a default rate of 0, a container of rate contributions.
struct CharacterStatusMainMember {
    static constexpr int ATTACK_MAX = 1000000;
    // Leaves a rate that starts at 1 room to double, and caps a summed contribution at 2.
    static constexpr float RATE_MAX = 2;
    // A critical chance stops here however much is added, so it never reaches certainty.
    static constexpr int CRITICAL_PROBABILITY_MAX = 75;

    CharacterStatusMainMember(float defaultRate, int maxHp, int maxSp, int atk, int matk, int hate);

    void Reset(int maxHp, int maxSp, int atk, int matk, int hate);

    float DefaultRate() const { return m_DefaultRate; }
    int HpMax() const { return Hp.Max(); }
    int SpMax() const { return Sp.Max(); }
    int BaseHatePoint() const { return m_BaseHatePoint; }
    int HatePoint() const { return m_HatePoint; }
    int ColliderHitAddCount() const { return m_ColliderHitAddCount; }
    void SetColliderHitAddCount(int count) { m_ColliderHitAddCount = count; }

    // The value `Reset` gives back to the rates: 1 leaves a multiplied number unchanged, 0 is the
    // start of a sum. The constructor always overwrites the initializer.
    float m_DefaultRate = 1;
    RangeOffsetInt Hp;
    RangeOffsetInt Sp;
    RangeInt Atk;
    RangeInt MagicAtk;
    RangeFloat AtkSpeedRate;
    RangeFloat MoveSpeedRate;
    RangeFloat SeqSpeedRate;
    /// In percent.
    RangeInt CrtProbability;
    RangeFloat CrtDamageRate;
    RangeFloat RecoverSpRate;
    RangeFloat BreakAtkRate;
    // Replaced on each `Reset` by the caller's value, unlike the rates, which fall back to the
    // default rate.
    int m_BaseHatePoint = 0;
    int m_HatePoint = 0;
    RangeFloat OpmonSkillCoolTime;
    RangeFloat ConsumedSpRate;
    RangeFloat ColliderRadiusRate;
    /// Further repeated hits of sphere attack volumes.
    int m_ColliderHitAddCount = 0;
    RangeFloat TotalDamageRate;
};

/// The numbers of one body region; as a rate container, the region contributions.
struct CharacterStatusRegionMember {
    // Shared upper bound of both defences and, from the constructor on, of the element values.
    static constexpr int VALUE_MAX = 1000000;

    CharacterStatusRegionMember(int maxDp, int def, int mdef, ElementalType element);

    // Can be called again on a used region; it refills the durable points but leaves element
    // values and resistances alone.
    CharacterStatusRegionMember& Init(int maxDp, int def, int mdef, ElementalType element);
    void Reset();

    CharacterStatusRegionMember& InitElementValue(int fire, int water, int thunder, int wind, int light, int dark);
    CharacterStatusRegionMember& InitAbnormalResistance(int poison, int highPoison, int deadlyPoison, int adhesion,
                                                        int paralysis, int freeze, int sleep, int oblivion, int fear,
                                                        int anger, int incineration);
    void SetElementValues(int fire, int water, int thunder, int wind, int light, int dark);
    void AddElementValues(int fire, int water, int thunder, int wind, int light, int dark);
    void SubElementValues(int fire, int water, int thunder, int wind, int light, int dark);
    int GetElementValue(ElementalType type) const;
    RangeInt GetElementValueInt(ElementalType type) const;
    void AddElementValue(ElementalType type, int value);
    void SubElementValue(ElementalType type, int value);
    // Also sets every element value to 0.
    void SetElementValueRange(int max, int min);
    void CopyElementValues(const CharacterStatusRegionMember& other);
    void SetDef(int def, int mdef);
    void SetElementType(ElementalType type) { Element = type; }
    void SetAbnormalResistance(int poison, int highPoison, int deadlyPoison, int adhesion, int paralysis, int freeze,
                               int sleep, int oblivion, int fear, int anger, int incineration);
    int DurablePointMax() const { return DurablePoint.Max(); }

    // Its maximum changes with `Init` and `Reset`, whereas the defences keep the bounds they were
    // constructed with.
    RangeInt DurablePoint;
    RangeInt Def;
    RangeInt MagicDef;
    // The region's own element, stored apart from the per-element values below; writing those does
    // not change it.
    ElementalType Element = ElementalType::None;
    /// Indexed by `ElementalType`.
    std::array<RangeInt, 7> m_ElementValues;
    // The type is qualified because the field bears the same name and hides it inside this struct.
    Velk::AbnormalResistance AbnormalResistance;
};

} // namespace Velk
