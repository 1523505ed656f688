/*
 * Keeps the numbers of a character, and those of one body region, inside fixed ranges while they
 * are set up, reset and changed. The constructors settle the bounds and then write the starting
 * values through `SetValue`, so later writes meet the same bounds. A region's element values sit
 * in one array indexed by `ElementalType`, and the calls that take six values at once all end in
 * `SetElementValues`.
 */
#include "combat/status/CharacterStatusMembers.h"

namespace Velk {

// Range arguments run value, maximum, minimum; the two-argument form gives only maximum and
// minimum, which is why the attacks need a separate write in the body. Critical damage, cool time
// and consumed SP stop at 1, while the other float rates reach `RATE_MAX`.
CharacterStatusMainMember::CharacterStatusMainMember(float defaultRate, int maxHp, int maxSp, int atk, int matk,
                                                     int hate)
    : m_DefaultRate(defaultRate), Hp(maxHp), Sp(maxSp), Atk(ATTACK_MAX, 0), MagicAtk(ATTACK_MAX, 0),
      AtkSpeedRate(defaultRate, RATE_MAX, 0), MoveSpeedRate(defaultRate, RATE_MAX, 0),
      SeqSpeedRate(defaultRate, RATE_MAX, 0), CrtProbability(0, CRITICAL_PROBABILITY_MAX, 0),
      CrtDamageRate(defaultRate, 1, 0), RecoverSpRate(defaultRate, RATE_MAX, 0), BreakAtkRate(defaultRate, RATE_MAX, 0),
      m_BaseHatePoint(hate), OpmonSkillCoolTime(0, 1, 0), ConsumedSpRate(defaultRate, 1, 0),
      ColliderRadiusRate(defaultRate, RATE_MAX, 0), TotalDamageRate(defaultRate, RATE_MAX, 0) {
    // The meters and rates start where `Reset` puts them; only the attacks still take their clamped values.
    Atk.SetValue(atk);
    MagicAtk.SetValue(matk);
}

// Writes values only for the attacks and rates, whose bounds stay as constructed. Rates return to
// `m_DefaultRate` rather than to a literal, so the same call restores a status that starts from 1
// and a sum that starts from 0.
void CharacterStatusMainMember::Reset(int maxHp, int maxSp, int atk, int matk, int hate) {
    Hp.Reset(maxHp);
    Sp.Reset(maxSp);
    Atk.SetValue(atk);
    MagicAtk.SetValue(matk);
    m_BaseHatePoint = hate;
    AtkSpeedRate.SetValue(m_DefaultRate);
    MoveSpeedRate.SetValue(m_DefaultRate);
    SeqSpeedRate.SetValue(m_DefaultRate);
    RecoverSpRate.SetValue(m_DefaultRate);
    ColliderRadiusRate.SetValue(m_DefaultRate);
    m_ColliderHitAddCount = 0;
    TotalDamageRate.SetValue(m_DefaultRate);
    CrtProbability.SetValue(0);
    CrtDamageRate.SetValue(m_DefaultRate);
    BreakAtkRate.SetValue(m_DefaultRate);
    OpmonSkillCoolTime.SetValue(0);
    ConsumedSpRate.SetValue(m_DefaultRate);
}

CharacterStatusRegionMember::CharacterStatusRegionMember(int maxDp, int def, int mdef, ElementalType element)
    : DurablePoint(maxDp, 0), Def(VALUE_MAX, 0), MagicDef(VALUE_MAX, 0) {
    // Has to run before any element value is written, because it sets every slot to 0 along with
    // its bounds.
    SetElementValueRange(VALUE_MAX, 0);
    Init(maxDp, def, mdef, element);
}

// Fills the durable points to the new maximum: a `maxDp` of 300 gives 300 out of 300. Element
// values and resistances keep what they held; the returned reference lets a caller chain
// `InitElementValue` and `InitAbnormalResistance` to set them as well.
CharacterStatusRegionMember& CharacterStatusRegionMember::Init(int maxDp, int def, int mdef, ElementalType element) {
    DurablePoint.Reset(maxDp, maxDp, 0);
    Def.SetValue(def);
    MagicDef.SetValue(mdef);
    Element = element;
    return *this;
}

// Takes the durable points' maximum down to 0 too, so they need `Init` before they can hold
// anything again. The defences and element slots keep their bounds, as only their values are
// written.
void CharacterStatusRegionMember::Reset() {
    DurablePoint.Reset(0, 0, 0);
    Def.SetValue(0);
    MagicDef.SetValue(0);
    Element = ElementalType::None;
    SetElementValues(0, 0, 0, 0, 0, 0);
    AbnormalResistance.Reset();
}

CharacterStatusRegionMember& CharacterStatusRegionMember::InitElementValue(int fire, int water, int thunder, int wind,
                                                                           int light, int dark) {
    SetElementValues(fire, water, thunder, wind, light, dark);
    return *this;
}

CharacterStatusRegionMember& CharacterStatusRegionMember::InitAbnormalResistance(int poison, int highPoison,
                                                                                 int deadlyPoison, int adhesion,
                                                                                 int paralysis, int freeze, int sleep,
                                                                                 int oblivion, int fear, int anger,
                                                                                 int incineration) {
    SetAbnormalResistance(poison, highPoison, deadlyPoison, adhesion, paralysis, freeze, sleep, oblivion, fear, anger,
                          incineration);
    return *this;
}

// Writes six of the seven slots; the remaining one keeps its value.
void CharacterStatusRegionMember::SetElementValues(int fire, int water, int thunder, int wind, int light, int dark) {
    m_ElementValues[static_cast<int>(ElementalType::Fire)].SetValue(fire);
    m_ElementValues[static_cast<int>(ElementalType::Water)].SetValue(water);
    m_ElementValues[static_cast<int>(ElementalType::Thunder)].SetValue(thunder);
    m_ElementValues[static_cast<int>(ElementalType::Wind)].SetValue(wind);
    m_ElementValues[static_cast<int>(ElementalType::Light)].SetValue(light);
    m_ElementValues[static_cast<int>(ElementalType::Dark)].SetValue(dark);
}

// Reads the current values, adds, and stores through the range. With fire at 30, subtracting 50
// arrives here as -50, the sum is -20, and the slot's lower bound makes it 0.
void CharacterStatusRegionMember::AddElementValues(int fire, int water, int thunder, int wind, int light, int dark) {
    SetElementValues(GetElementValue(ElementalType::Fire) + fire, GetElementValue(ElementalType::Water) + water,
                     GetElementValue(ElementalType::Thunder) + thunder, GetElementValue(ElementalType::Wind) + wind,
                     GetElementValue(ElementalType::Light) + light, GetElementValue(ElementalType::Dark) + dark);
}

void CharacterStatusRegionMember::SubElementValues(int fire, int water, int thunder, int wind, int light, int dark) {
    AddElementValues(-fire, -water, -thunder, -wind, -light, -dark);
}

int CharacterStatusRegionMember::GetElementValue(ElementalType type) const {
    // The unsigned cast turns a negative enumerator into a huge index, so the single size test
    // below rejects types on both sides of the array.
    const auto index = static_cast<size_t>(type);
    return index < m_ElementValues.size() ? m_ElementValues[index].Value() : 0;
}

// Returns a copy that carries the bounds along with the value; changing it leaves the region as it
// was. A type outside the array gets a range that can hold only 0.
RangeInt CharacterStatusRegionMember::GetElementValueInt(ElementalType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_ElementValues.size() ? m_ElementValues[index] : RangeInt{0, 0, 0};
}

void CharacterStatusRegionMember::AddElementValue(ElementalType type, int value) {
    const auto index = static_cast<size_t>(type);
    if (index < m_ElementValues.size())
        m_ElementValues[index].Add(value);
}

void CharacterStatusRegionMember::SubElementValue(ElementalType type, int value) {
    const auto index = static_cast<size_t>(type);
    if (index < m_ElementValues.size())
        m_ElementValues[index].Sub(value);
}

// Current element values are lost, since the reset starts each slot at 0; set the range first and
// the values afterwards.
void CharacterStatusRegionMember::SetElementValueRange(int max, int min) {
    for (RangeInt& value : m_ElementValues)
        value.Reset(0, max, min);
}

// Copies values but not bounds, so this region's own ranges apply to what arrives. Defences,
// durable points and resistances are not copied.
void CharacterStatusRegionMember::CopyElementValues(const CharacterStatusRegionMember& other) {
    Element = other.Element;
    for (size_t i = 0; i < m_ElementValues.size(); ++i)
        m_ElementValues[i].SetValue(other.m_ElementValues[i].Value());
}

void CharacterStatusRegionMember::SetDef(int def, int mdef) {
    Def.SetValue(def);
    MagicDef.SetValue(mdef);
}

void CharacterStatusRegionMember::SetAbnormalResistance(int poison, int highPoison, int deadlyPoison, int adhesion,
                                                        int paralysis, int freeze, int sleep, int oblivion, int fear,
                                                        int anger, int incineration) {
    // Filled by position: the list must follow the field order of the struct. All fields are
    // `int`, so the compiler would accept two swapped entries without a word.
    AbnormalResistance = {poison, highPoison, deadlyPoison, adhesion, paralysis,   freeze,
                          sleep,  oblivion,   fear,         anger,    incineration};
}

} // namespace Velk
