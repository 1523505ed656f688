/*
 * Sums passive skill details per equipment owner and turns the sums into the differences they make
 * to a unit's numbers. A detail enters through the set's Add, goes to one of four columns by its
 * owner, and lands there in the general value set or, for SP costs limited to flicks, in separate
 * flick sums. The getters work their results out on demand from those sums and from base values
 * handed over when the set is built. Add only accumulates, so a re-sum must call Reset first.
 * BulletPassiveSkillStatus does this over a list of skills that SetPassiveSkills has fixed
 * beforehand.
 */
#include "combat/passive/PassiveSkillStatusSets.h"

#include "combat/status/UnitStatusCalculator.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/PassiveSkillRecords.h"

namespace Velk {

namespace {

// Details hold whole percent points; this turns them into fractions, so 25 becomes 0.25.
constexpr float PERCENT_RATE = 0.01f;
constexpr float MILLISECONDS = 0.001f;

// Each type accepted here must also have a case in LimitedAbility::Add. Otherwise a flick-limited
// detail of that type would end in its default branch and reach no sum at all.
bool IsSpCost(PassiveSkillType type) {
    using enum PassiveSkillType;
    return type == ConsumedSpUp || type == ConsumedSpDown || type == ConsumedSpUpMul || type == ConsumedSpDownMul;
}

// Guards the use of DirectionOf, which returns null for other commands, so both must list the same
// four commands.
bool IsFlickCommand(ComboCommandType type) {
    using enum ComboCommandType;
    return type == FlickForward || type == FlickLeft || type == FlickRight || type == FlickBack;
}

// Replaces a null base with a fresh set, so that the columns can read BaseStatus without a check.
Ptr<StatusValueSet> OrEmpty(Ptr<StatusValueSet> set) {
    return set ? std::move(set) : Make<StatusValueSet>();
}

} // namespace

// Limited abilities.

void LimitedAbility::Add(const PassiveSkillDetailModel& detail) {
    // Each value counts on its own: ConsumedSpDown with the values 2 and 3 takes the flat cost
    // down by 5.
    for (const int32_t value : detail.Values)
        switch (detail.Type) {
        case PassiveSkillType::ConsumedSpUp:
            AddSpConsumption(value);
            break;
        case PassiveSkillType::ConsumedSpDown:
            AddSpConsumption(-value);
            break;
        case PassiveSkillType::ConsumedSpUpMul:
            AddSpConsumptionRate(value);
            break;
        case PassiveSkillType::ConsumedSpDownMul:
            AddSpConsumptionRate(-value);
            break;
        default:
            // The type is the same for all values, so the first pass already shows that there is
            // nothing to add, and the whole function ends, not just the switch.
            return;
        }
}

// Columns.

AbilityStatusBase::AbilityStatusBase(Ptr<StatusValueSet> baseStatus) : BaseStatus(OrEmpty(std::move(baseStatus))) {}

// Only SP costs are split by flick. A detail of another type goes straight to Ability and counts
// for the whole column, even when its target type names a flick.
void AbilityStatusBase::AddAbility(const PassiveSkillDetailModel& detail) {
    if (IsSpCost(detail.Type))
        switch (detail.TargetType) {
        case PassiveSkillTargetType::FlickSkill:
            m_AllFlick.Add(detail);
            return;
        case PassiveSkillTargetType::ForwardFlickSkill:
            m_ForwardFlick.Add(detail);
            return;
        case PassiveSkillTargetType::LeftFlickSkill:
            m_LeftFlick.Add(detail);
            return;
        case PassiveSkillTargetType::RightFlickSkill:
            m_RightFlick.Add(detail);
            return;
        case PassiveSkillTargetType::BackFlickSkill:
            m_BackFlick.Add(detail);
            return;
        default:
            // An SP cost with any other target type falls through to the general sums, which apply
            // to every command, flicks included.
            break;
        }
    Ability.AddAbility(detail);
}

// Clears the sums and keeps BaseStatus, so the column can be filled again without being rebuilt. A
// limited sum left out of this list would carry its old costs into the next re-sum.
void AbilityStatusBase::ResetAbility() {
    Ability.Reset();
    for (LimitedAbility* limited : {&m_AllFlick, &m_ForwardFlick, &m_LeftFlick, &m_RightFlick, &m_BackFlick})
        limited->Reset();
}

const LimitedAbility* AbilityStatusBase::DirectionOf(ComboCommandType commandType) const {
    switch (commandType) {
    case ComboCommandType::FlickForward:
        return &m_ForwardFlick;
    case ComboCommandType::FlickLeft:
        return &m_LeftFlick;
    case ComboCommandType::FlickRight:
        return &m_RightFlick;
    case ComboCommandType::FlickBack:
        return &m_BackFlick;
    default:
        return nullptr;
    }
}

// A flick adds up three layers. With -1 in the general sum, -2 for all flicks and -3 for forward
// flicks, a forward flick gets -6, a left flick -3 and a tap -1.
int AbilityStatusBase::GetConsumeSpValue(ComboCommandType commandType) const {
    if (!IsFlickCommand(commandType))
        return Ability.SpConsumptionValue;
    return GetFlickConsumeSpValue() + DirectionOf(commandType)->SpConsumptionValue;
}

// The points are added as integers and converted once at the end: 10 general, 10 for all flicks
// and 5 for the direction give 0.25.
float AbilityStatusBase::GetConsumeSpRate(ComboCommandType commandType) const {
    if (!IsFlickCommand(commandType))
        return static_cast<float>(Ability.SpConsumptionRateValue) * PERCENT_RATE;
    return static_cast<float>(GetFlickConsumeSpRate() + DirectionOf(commandType)->SpConsumptionRate) * PERCENT_RATE;
}

// Leaves out the direction's own sum, which GetConsumeSpValue adds on top.
int AbilityStatusBase::GetFlickConsumeSpValue() const {
    return Ability.SpConsumptionValue + m_AllFlick.SpConsumptionValue;
}

// Returns percent points, while GetConsumeSpRate returns a fraction.
int AbilityStatusBase::GetFlickConsumeSpRate() const {
    return Ability.SpConsumptionRateValue + m_AllFlick.SpConsumptionRate;
}

// Gives the change alone, not the new total. A base of 1000 with 50 added and 10 percent gives
// (5000 + 10 × 1050) / 100 = 155: the percentage also applies to the added part, and the integer
// division drops any fraction.
int AbilityStatusBase::Hp() const {
    return CalcStatusDiff(BaseStatus->Hp(), Ability.HpAddValue, Ability.HpMulValue);
}
int AbilityStatusBase::Sp() const {
    return CalcStatusDiff(BaseStatus->Sp(), Ability.SpAddValue, Ability.SpMulValue);
}
int AbilityStatusBase::Atk() const {
    return CalcStatusDiff(BaseStatus->Atk(), Ability.AtkAddValue, Ability.AtkMulValue);
}
int AbilityStatusBase::Def() const {
    return CalcStatusDiff(BaseStatus->Def(), Ability.DefAddValue, Ability.DefMulValue);
}
int AbilityStatusBase::Mdef() const {
    return CalcStatusDiff(BaseStatus->Mdef(), Ability.MdefAddValue, Ability.MdefMulValue);
}
// The element getters are not virtual, so the mount monster's column uses this plain difference
// too, without the merge rate that its HP or attack gets.
int AbilityStatusBase::Fire() const {
    return CalcStatusDiff(BaseStatus->m_Fire, Ability.FireAddValue, Ability.FireMulValue);
}
int AbilityStatusBase::Wind() const {
    return CalcStatusDiff(BaseStatus->m_Wind, Ability.WindAddValue, Ability.WindMulValue);
}
int AbilityStatusBase::Thunder() const {
    return CalcStatusDiff(BaseStatus->m_Thunder, Ability.ThunderAddValue, Ability.ThunderMulValue);
}
int AbilityStatusBase::Water() const {
    return CalcStatusDiff(BaseStatus->m_Water, Ability.WaterAddValue, Ability.WaterMulValue);
}
int AbilityStatusBase::Light() const {
    return CalcStatusDiff(BaseStatus->Light, Ability.LightAddValue, Ability.LightMulValue);
}
int AbilityStatusBase::Dark() const {
    return CalcStatusDiff(BaseStatus->Dark, Ability.DarkAddValue, Ability.DarkMulValue);
}

MountMonsterAbilityStatus::MountMonsterAbilityStatus(Ptr<StatusValueSet> baseStatus,
                                                     Ptr<UserCharacterModel> userCharacter)
    : AbilityStatusBase(std::move(baseStatus)), m_UserCharacter(std::move(userCharacter)) {}

// Takes the merged value with the details and subtracts the merged value without them. Base 1000,
// add 50, mul 10 and rate 50: 1050 × 110 / 100 = 1155, at 50 percent 577, less 500, gives 77. Each
// division truncates, so reordering the terms can shift the result by a point. With add and mul at
// 0 both halves are equal and the result is 0.
int MountMonsterAbilityStatus::Merged(int base, int add, int mul, int rate) const {
    return rate * ((base + add) * (mul + 100) / 100) / 100 - base * rate / 100;
}

// Without a user character the rate is 0, which makes the difference 0 whatever the details hold.
int MountMonsterAbilityStatus::Hp() const {
    return Merged(BaseStatus->Hp(), Ability.HpAddValue, Ability.HpMulValue, m_UserCharacter ? m_UserCharacter->Hp : 0);
}
int MountMonsterAbilityStatus::Sp() const {
    return Merged(BaseStatus->Sp(), Ability.SpAddValue, Ability.SpMulValue, m_UserCharacter ? m_UserCharacter->Sp : 0);
}
int MountMonsterAbilityStatus::Atk() const {
    return Merged(BaseStatus->Atk(), Ability.AtkAddValue, Ability.AtkMulValue,
                  m_UserCharacter ? m_UserCharacter->Attack : 0);
}
int MountMonsterAbilityStatus::Def() const {
    return Merged(BaseStatus->Def(), Ability.DefAddValue, Ability.DefMulValue,
                  m_UserCharacter ? m_UserCharacter->PhysicalDefense : 0);
}
int MountMonsterAbilityStatus::Mdef() const {
    return Merged(BaseStatus->Mdef(), Ability.MdefAddValue, Ability.MdefMulValue,
                  m_UserCharacter ? m_UserCharacter->MagicalDefense : 0);
}

// The unit's set.

PlayerUnitPassiveSkillStatusSet::PlayerUnitPassiveSkillStatusSet(const UserPartyUnitModel& unit) {
    // The columns get their base sets once, here. Reset does not read the unit again, so a unit
    // with other base sets needs a new status set.
    const UnitStatusValueSet base(unit);
    MountMonster = Make<MountMonsterAbilityStatus>(base.MountMonster, unit.UserCharacter());
    Weapon = Make<AbilityStatus>(base.Weapon);
    Accessory1 = Make<AbilityStatus>(base.Accessory1);
    Accessory2 = Make<AbilityStatus>(base.Accessory2);
}

// The order matters to GetAbnormalEffectDecorationId, where the first match wins. The constructor
// creates all four columns, so the loops dereference them without a check.
std::array<const AbilityStatusBase*, 4> PlayerUnitPassiveSkillStatusSet::Columns() const {
    return {MountMonster.Get(), Weapon.Get(), Accessory1.Get(), Accessory2.Get()};
}

// Each column's value is already truncated when it arrives here. Two columns with base 150 and 1
// percent each give 1, so the sum is 2 and not 3.
template <class F>
int PlayerUnitPassiveSkillStatusSet::SumInt(F value) const {
    int sum = 0;
    for (const AbilityStatusBase* column : Columns())
        sum += value(*column);
    return sum;
}

template <class F>
float PlayerUnitPassiveSkillStatusSet::SumFloat(F value) const {
    float sum = 0;
    for (const AbilityStatusBase* column : Columns())
        sum += value(*column);
    return sum;
}

void PlayerUnitPassiveSkillStatusSet::Add(PassiveSkillOwnerType ownerType, const PassiveSkillDetailModel& detail) {
    // There is no default branch: a detail of any other owner type is added to no column.
    switch (ownerType) {
    case PassiveSkillOwnerType::MountMonster:
        MountMonster->AddAbility(detail);
        break;
    case PassiveSkillOwnerType::Weapon:
        Weapon->AddAbility(detail);
        break;
    case PassiveSkillOwnerType::Accessory1:
        Accessory1->AddAbility(detail);
        break;
    case PassiveSkillOwnerType::Accessory2:
        Accessory2->AddAbility(detail);
        break;
    }
}

void PlayerUnitPassiveSkillStatusSet::Reset() {
    MountMonster->ResetAbility();
    Weapon->ResetAbility();
    Accessory1->ResetAbility();
    Accessory2->ResetAbility();
}

int PlayerUnitPassiveSkillStatusSet::Hp() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Hp(); });
}
int PlayerUnitPassiveSkillStatusSet::Sp() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Sp(); });
}
int PlayerUnitPassiveSkillStatusSet::Atk() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Atk(); });
}
int PlayerUnitPassiveSkillStatusSet::Def() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Def(); });
}
int PlayerUnitPassiveSkillStatusSet::Mdef() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Mdef(); });
}
// Stays in whole points, while CriticalDamage below is converted to a fraction, so the two are on
// different scales.
int PlayerUnitPassiveSkillStatusSet::CriticalRate() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Ability.CriticalRateValue; });
}
float PlayerUnitPassiveSkillStatusSet::CriticalDamage() const {
    return SumFloat(
        [](const AbilityStatusBase& c) { return static_cast<float>(c.Ability.CriticalDamageValue) * PERCENT_RATE; });
}
// The sum is scaled by a thousandth: 1500 becomes 1.5.
float PlayerUnitPassiveSkillStatusSet::OptionMonsterCoolTime() const {
    return SumFloat([](const AbilityStatusBase& c) {
        return static_cast<float>(c.Ability.OptionMonsterCoolTimeValue) * MILLISECONDS;
    });
}
float PlayerUnitPassiveSkillStatusSet::Break() const {
    return SumFloat([](const AbilityStatusBase& c) { return static_cast<float>(c.Ability.BreakValue) * PERCENT_RATE; });
}
// Covers the general sums only. Costs limited to flicks enter in CalcConsumeSp, which knows the
// command.
int PlayerUnitPassiveSkillStatusSet::SpConsumptionValue() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Ability.SpConsumptionValue; });
}
float PlayerUnitPassiveSkillStatusSet::SpConsumptionRate() const {
    return SumFloat(
        [](const AbilityStatusBase& c) { return static_cast<float>(c.Ability.SpConsumptionRateValue) * PERCENT_RATE; });
}
int PlayerUnitPassiveSkillStatusSet::TapAttackSpRegain() const {
    return SumInt([](const AbilityStatusBase& c) { return c.Ability.TapAttackSpRegainValue; });
}
float PlayerUnitPassiveSkillStatusSet::SkillChainDamage() const {
    return SumFloat(
        [](const AbilityStatusBase& c) { return static_cast<float>(c.Ability.SkillChainDamageValue) * PERCENT_RATE; });
}
float PlayerUnitPassiveSkillStatusSet::MoveSpeedRate() const {
    return SumFloat(
        [](const AbilityStatusBase& c) { return static_cast<float>(c.Ability.MoveSpeedRateValue) * PERCENT_RATE; });
}

// Added values sum over the columns, whereas the duration takes the longest and the decoration id
// the first one set.
int PlayerUnitPassiveSkillStatusSet::GetAbnormalEffectAddValue(AdditionalEffectType type) const {
    switch (type) {
    case AdditionalEffectType::Poison:
        return SumInt([](const AbilityStatusBase& c) { return c.Ability.PoisonAddValue; });
    case AdditionalEffectType::Freeze:
        return SumInt([](const AbilityStatusBase& c) { return c.Ability.FreezeAddValue; });
    case AdditionalEffectType::Incineration:
        return SumInt([](const AbilityStatusBase& c) { return c.Ability.IncinerationAddValue; });
    default:
        return 0;
    }
}

// Durations do not add up: 3000 on the weapon and 5000 on an accessory give 5000. Starting from 0
// also keeps a negative duration from being returned.
int PlayerUnitPassiveSkillStatusSet::GetAbnormalEffectDuration(AdditionalEffectType type) const {
    int longest = 0;
    for (const AbilityStatusBase* column : Columns())
        switch (type) {
        case AdditionalEffectType::Poison:
            longest = std::max(longest, column->Ability.PoisonDurationValue);
            break;
        case AdditionalEffectType::Freeze:
            longest = std::max(longest, column->Ability.FreezeDurationValue);
            break;
        case AdditionalEffectType::Incineration:
            longest = std::max(longest, column->Ability.IncinerationDurationValue);
            break;
        default:
            // Leaves the loop as well as the switch, since the answer is the same for every
            // column.
            return 0;
        }
    return longest;
}

int PlayerUnitPassiveSkillStatusSet::GetAbnormalEffectDecorationId(AdditionalEffectType type) const {
    for (const AbilityStatusBase* column : Columns()) {
        int id = 0;
        switch (type) {
        case AdditionalEffectType::Poison:
            id = column->Ability.PoisonDecorationIdValue;
            break;
        case AdditionalEffectType::Freeze:
            id = column->Ability.FreezeDecorationIdValue;
            break;
        case AdditionalEffectType::Incineration:
            id = column->Ability.IncinerationDecorationIdValue;
            break;
        default:
            return 0;
        }
        // An id below 1 counts as not set and the search moves on. When the weapon and an
        // accessory both have one, the weapon's id is returned because its column comes first.
        if (id >= 1)
            return id;
    }
    return 0;
}

int PlayerUnitPassiveSkillStatusSet::GetElementValue(ElementalType type) const {
    switch (type) {
    case ElementalType::Fire:
        return SumInt([](const AbilityStatusBase& c) { return c.Fire(); });
    case ElementalType::Wind:
        return SumInt([](const AbilityStatusBase& c) { return c.Wind(); });
    case ElementalType::Thunder:
        return SumInt([](const AbilityStatusBase& c) { return c.Thunder(); });
    case ElementalType::Water:
        return SumInt([](const AbilityStatusBase& c) { return c.Water(); });
    case ElementalType::Light:
        return SumInt([](const AbilityStatusBase& c) { return c.Light(); });
    case ElementalType::Dark:
        return SumInt([](const AbilityStatusBase& c) { return c.Dark(); });
    default:
        return 0;
    }
}

int PlayerUnitPassiveSkillStatusSet::CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType,
                                                   float mainStatusSpRate) const {
    // Flat changes and rates are collected over all columns before the one multiplication, so the
    // rate also applies to the flat changes. The column rates are offsets from 0, and
    // mainStatusSpRate is added to them. With a main rate of 1, a skill cost of 32, a flat -2 and
    // -25 points, the result is 0.75 × 30 = 22.5, rounded up to 23.
    float rate = 0;
    int flat = skillConsumeSp;
    for (const AbilityStatusBase* column : Columns()) {
        rate += column->GetConsumeSpRate(commandType);
        flat += column->GetConsumeSpValue(commandType);
    }
    return static_cast<int>(std::ceil((rate + mainStatusSpRate) * static_cast<float>(flat)));
}

// Bullets.

bool CheckPassiveSkillDetailType(const Handle<Character>& target, PassiveSkillTargetType targetType,
                                 const PassiveSkillDetail& detail, const PassiveSkill& skill) {
    // The detail's own target type picks the test: Self compares characters and ignores
    // targetType, while Enemy and OptionMonster look at targetType alone.
    switch (detail.TargetType()) {
    case PassiveSkillTargetType::Self:
        // The null check keeps an empty target from matching a skill whose owner is empty too.
        return target && target == skill.Owner;
    case PassiveSkillTargetType::Enemy:
        return targetType == PassiveSkillTargetType::Enemy;
    case PassiveSkillTargetType::OptionMonster:
        return targetType == PassiveSkillTargetType::OptionMonster;
    default:
        // Flick target types also pass here; their limit is applied later, in AddAbility.
        return true;
    }
}

void BulletPassiveSkillStatus::SetPassiveSkills(const std::vector<Ptr<PassiveSkill>>& skills,
                                                const ISkillModel* skill) {
    m_EnabledPassiveSkills.clear();
    // The choice reflects the skills' state at this moment and stays until the next call. A skill
    // that is still off but would be triggered is kept as well, though its details add nothing
    // until they are enabled. Null entries are dropped here, which lets Update dereference the
    // list unchecked.
    for (const Ptr<PassiveSkill>& passive : skills)
        if (passive && (passive->IsEnable || passive->TestPreDamageTrigger(skill)))
            m_EnabledPassiveSkills.push_back(passive);
}

// Reads each detail's IsEnable anew, so repeated calls follow details that switch on or off while
// the list of skills stays the same.
void BulletPassiveSkillStatus::Update(const Handle<Character>& target) {
    m_PassiveSkillStatusSet->Reset();
    // The check is made with the target type Self, so details aimed at Enemy or OptionMonster
    // never count in a bullet's status.
    for (const Ptr<PassiveSkill>& skill : m_EnabledPassiveSkills)
        for (const Ptr<PassiveSkillDetail>& detail : skill->Details)
            if (detail->IsEnable && CheckPassiveSkillDetailType(target, PassiveSkillTargetType::Self, *detail, *skill))
                m_PassiveSkillStatusSet->Add(skill->OwnerType, *detail->Model);
}

} // namespace Velk
