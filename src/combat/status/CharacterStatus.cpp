/*
 * Keeps a character's battle numbers in layers: base values set at construction, and enchant,
 * passive skill and extra rates that the Total methods combine on each call. The CreateFrom
 * factories turn data records into base values, and for enemies also build the body regions. HP
 * and SP changes raise events for listeners. A hit finds its region by collider in
 * GetRegionStatus, which hands over the current modifiers before the region is read. Attack
 * numbers can be captured for later use, and the Constant classes at the end give estimates from
 * base values and permanent passives alone.
 */
#include "combat/status/CharacterStatus.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "combat/bullets/BulletAttackStatus.h"
#include "combat/damage/Guard.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/passive/IPassiveSkillStatus.h"
#include "combat/passive/PassiveSkillModule.h"
#include "combat/passive/SkillInfo.h"
#include "combat/status/CharacterRegionTransform.h"
#include "combat/status/ModuleExtraStatus.h"
#include "combat/status/StatusRevision.h"
#include "combat/status/UnitStatusCalculator.h"
#include "data/battle/BattleRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/skills/ISkillModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/physics/Collider.h"

namespace Velk {

namespace {

int HateOf(const Ptr<HateModel>& hate) {
    return hate ? hate->BasePoint : 0;
}

int Truncate(float value) {
    // The cast cuts toward zero, so 10.9 becomes 10 and -10.9 becomes -10.
    return static_cast<int>(value);
}

/// The guard module of the character, attached when it has none.
Guard& GuardOf(Character& character) {
    // Looks for an existing module first, so that all guarded regions of a character add their
    // settings to the same one.
    Ptr<Guard> guard = character.GetModule<Guard>();
    if (!guard) {
        guard = Make<Guard>();
        character.AttachModule(guard);
    }
    return *guard;
}

} // namespace

// ---- Regions ----

CharacterRegionStatus::CharacterRegionStatus(CharacterStatusRegionMember member, std::vector<Handle<Collider>> details,
                                             int breakPoint)
    : StatusMember(std::move(member)), Details(std::move(details)), BreakPoint(breakPoint),
      IsBreakable(breakPoint > 0) {
    // A breakable region switches its colliders' objects on at creation. One with a break point of
    // 0 or less leaves them in whatever state they have.
    if (IsBreakable)
        SetObjectActive(true);
}

// Without an enchant status only the base value counts, and passive and extra bonuses are left
// out. Otherwise the passive bonus joins the base before the rates multiply the sum: base 100,
// passive 20, enchant 0.25 and extra 0.25 give 1.5 * 120 = 180. Rates adding up to less than -1
// would turn the result negative, so it is held at 0.
int CharacterRegionStatus::TotalDef() const {
    if (!m_EnchantStatus)
        return StatusMember.Def.Value();
    const float extra = m_ModuleExtraStatus ? m_ModuleExtraStatus->RegionStatusRate.Def.ValueToPercent() : 0.0f;
    const int passive = m_PassiveSkillStatus ? m_PassiveSkillStatus->Def() : 0;
    return Truncate(std::max(0.0f, (1 + m_EnchantStatus->DefRate() + extra) *
                                       static_cast<float>(StatusMember.Def.Value() + passive)));
}

int CharacterRegionStatus::TotalMagicDef() const {
    if (!m_EnchantStatus)
        return StatusMember.MagicDef.Value();
    const float extra = m_ModuleExtraStatus ? m_ModuleExtraStatus->RegionStatusRate.MagicDef.ValueToPercent() : 0.0f;
    const int passive = m_PassiveSkillStatus ? m_PassiveSkillStatus->Mdef() : 0;
    return Truncate(std::max(0.0f, (1 + m_EnchantStatus->MagicDefRate() + extra) *
                                       static_cast<float>(StatusMember.MagicDef.Value() + passive)));
}

// Unlike the defences, the passive bonus counts even without an enchant status, and the result may
// be negative. The extra rate is a whole percentage: value 20, passive 10, enchant 0.5 and extra
// 50 give (1 + 0.5 + 0.5) * 30 = 60.
float CharacterRegionStatus::GetElementValue(ElementalType type) const {
    float factor = 1;
    if (m_EnchantStatus) {
        const float extra =
            m_ModuleExtraStatus
                ? static_cast<float>(m_ModuleExtraStatus->RegionStatusRate.GetElementValue(type)) * 0.01f
                : 0.0f;
        factor = 1 + m_EnchantStatus->ElemRate(type) + extra;
    }
    const int passive = m_PassiveSkillStatus ? m_PassiveSkillStatus->GetElementValue(type) : 0;
    return factor * static_cast<float>(StatusMember.GetElementValue(type) + passive);
}

bool CharacterRegionStatus::ContainsDetail(const Handle<Collider>& collider) const {
    return std::ranges::find(Details, collider) != Details.end();
}

void CharacterRegionStatus::SetObjectActive(bool active) {
    for (const Handle<Collider>& detail : Details) {
        // A handle whose collider is gone is passed over.
        if (detail)
            detail->GetSceneObject()->SetActive(active);
    }
}

// ---- Construction ----

CharacterStatus::CharacterStatus(int maxHp, int maxSp, int atk, int def, ElementalType elmt, int matk, int mdef,
                                 int hate, int fire, int water, int thunder, int wind, int light, int dark, int poison,
                                 int highPoison, int deadlyPoison, int adhesion, int paralysis, int freeze, int sleep,
                                 int oblivion, int fear, int anger, int incineration)
    : m_StatusMainMember(1, maxHp, maxSp, atk, matk, hate) {
    CharacterStatusRegionMember member(0, def, mdef, elmt);
    member.InitElementValue(fire, water, thunder, wind, light, dark)
        .InitAbnormalResistance(poison, highPoison, deadlyPoison, adhesion, paralysis, freeze, sleep, oblivion, fear,
                                anger, incineration);
    // The main region has to exist before the modifiers are set below, because
    // SetPassiveSkillStatus passes its argument on to it. It has no colliders and no break point,
    // so it is not found by collider; GetRegionStatus falls back to it.
    MainRegion = Make<CharacterRegionStatus>(std::move(member), std::vector<Handle<Collider>>{}, 0);
    m_ModuleExtraStatus = Make<ModuleExtraStatus>();
    MainRegion->SetExtraStatus(m_ModuleExtraStatus);
    // From here on a passive skill status is present, and the Total methods use it without a null
    // check.
    SetPassiveSkillStatus(DummyPassiveSkillStatus::Instance());
    PrevHp = maxHp;
    PrevSp = maxSp;
}

CharacterStatus::~CharacterStatus() = default;

Ptr<CharacterStatus> CharacterStatus::CreateFrom(const EnemyUnitModel& unit, Character& character) {
    const Ptr<EnemyModel> enemy = unit.Enemy();
    // Reads one resistance through a member pointer, or 0 when the unit has no enemy record, which
    // keeps that check out of the long argument list below.
    const auto resistance = [&](int EnemyModel::* field) { return enemy ? (*enemy).*field : 0; };
    const ElementalType element = enemy ? enemy->ElementalType : ElementalType::None;
    // The unit's element values need its enemy record; without one it has none.
    const auto value = [&](ElementalType type) { return enemy ? unit.GetElementValue(type) : 0; };
    auto status = Make<CharacterStatus>(
        unit.Hp, 0, unit.PhysicalAttack, unit.PhysicalDefense, element, unit.MagicalAttack, unit.MagicalDefense,
        HateOf(unit.Hate()), value(ElementalType::Fire), value(ElementalType::Water), value(ElementalType::Thunder),
        value(ElementalType::Wind), value(ElementalType::Light), value(ElementalType::Dark),
        resistance(&EnemyModel::PoisonResistance), resistance(&EnemyModel::HighPoisonResistance),
        resistance(&EnemyModel::DeadlyPoisonResistance), resistance(&EnemyModel::AdhesionResistance),
        resistance(&EnemyModel::ParalysisResistance), resistance(&EnemyModel::FreezeResistance),
        resistance(&EnemyModel::SleepResistance), resistance(&EnemyModel::OblivionResistance),
        resistance(&EnemyModel::FearResistance), resistance(&EnemyModel::AngerResistance),
        resistance(&EnemyModel::IncinerationResistance));
    // The regions are added after construction because they need the character's transforms and
    // colliders. A unit without body parts passes null and keeps only its main region.
    status->InitializeRegions(unit.BodyParts.empty() ? nullptr : &unit.BodyParts, character);
    return status;
}

Ptr<CharacterStatus> CharacterStatus::CreateFrom(const UserCharacterModel& userCharacter) {
    const Ptr<PlayableCharacterModel> playable = userCharacter.PlayableCharacter();
    const ElementalType element = playable ? playable->ElementalType : ElementalType::None;
    const int hate = playable ? HateOf(playable->Hate()) : 0;
    const auto value = [&](ElementalType type) { return userCharacter.GetElementValue(type); };
    // The single attack value serves as both physical and magical attack. Players have no abnormal
    // resistances here, hence the zeros at the end.
    return Make<CharacterStatus>(
        userCharacter.Hp, userCharacter.Sp, userCharacter.Attack, userCharacter.PhysicalDefense, element,
        userCharacter.Attack, userCharacter.MagicalDefense, hate, value(ElementalType::Fire),
        value(ElementalType::Water), value(ElementalType::Thunder), value(ElementalType::Wind),
        value(ElementalType::Light), value(ElementalType::Dark), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

Ptr<CharacterStatus> CharacterStatus::CreateFrom(const UserOptionMonsterModel& monster) {
    const ElementalType element = monster.GetElementalType();
    const auto value = [&](ElementalType type) { return monster.GetElementValue(type); };
    // An option monster gets attack and element values only; its HP, SP and defences are 0.
    return Make<CharacterStatus>(0, 0, monster.Attack, 0, element, monster.Attack, 0, HateOf(monster.Hate()),
                                 value(ElementalType::Fire), value(ElementalType::Water), value(ElementalType::Thunder),
                                 value(ElementalType::Wind), value(ElementalType::Light), value(ElementalType::Dark), 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

Ptr<CharacterStatus> CharacterStatus::CreateFrom(const StatusHolderObjectModel& object) {
    const auto value = [&](ElementalType type) { return object.GetElementValue(type); };
    // An object can be hit but has no attack and no SP.
    return Make<CharacterStatus>(object.Hp, 0, 0, object.PhysicalDefense, object.ElementalType, 0,
                                 object.MagicalDefense, HateOf(object.Hate()), value(ElementalType::Fire),
                                 value(ElementalType::Water), value(ElementalType::Thunder), value(ElementalType::Wind),
                                 value(ElementalType::Light), value(ElementalType::Dark), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0);
}

Ptr<CharacterStatus> CharacterStatus::CreateFrom(const UserPartyUnitModel& unit) {
    // The calculation below is built on the user character, so a unit without one is refused with
    // an exception that names it, rather than given a status of zeros.
    if (!unit.UserCharacter())
        throw std::runtime_error(
            Format("The party unit {0} (No {1}) has no user character", unit.UserPartyUnitId, unit.No));
    // The calculator delivers the unit's finished totals, which become the base values of this
    // status. Battle modifiers are applied on top of them later.
    const Ptr<UnitStatusCalculator> calc = UnitStatusCalculator::Calc(unit);
    const auto value = [&](ElementalType type) { return calc->GetElementValue(type); };
    return Make<CharacterStatus>(calc->Hp, calc->Sp, calc->Atk, calc->Def, unit.GetMainElementalType(), calc->Atk,
                                 calc->Mdef, calc->Hate, value(ElementalType::Fire), value(ElementalType::Water),
                                 value(ElementalType::Thunder), value(ElementalType::Wind), value(ElementalType::Light),
                                 value(ElementalType::Dark), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

Ptr<CharacterStatus> CharacterStatus::CreateDummy(ElementalType elementalType) {
    constexpr int BIG = 1000000;
    // The huge HP, SP and physical defence go with zero attack and zero magical defence, so
    // magical damage is not reduced by defence.
    return Make<CharacterStatus>(BIG, BIG, 0, BIG, elementalType, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0);
}

int CharacterStatus::ApplyMergeRate(int v, int rate100) {
    // Rounds down, not toward zero: 33 percent of 50 is 16.5 and gives 16, while 33 percent of -50
    // gives -17.
    return static_cast<int>(std::floor(static_cast<float>(rate100) / 100.0f * static_cast<float>(v)));
}

// ---- HP and SP ----

void CharacterStatus::SetHp(int hp) {
    const int prev = Hp();
    // A negative request is stored as 0, so damage beyond the remaining HP leaves exactly 0.
    m_StatusMainMember.Hp.SetValue(std::max(0, hp));
    if (hp != prev) {
        // The old value is stored before the event is raised, so that a listener can read both
        // PrevHp and the new HP.
        PrevHp = prev;
        onUpdateHp();
    }
}

void CharacterStatus::SetSp(int sp) {
    const int prev = Sp();
    // Works as in SetHp: the value is held at 0 or above, and PrevSp is written before the
    // listeners run.
    m_StatusMainMember.Sp.SetValue(std::max(0, sp));
    if (sp != prev) {
        PrevSp = prev;
        onUpdateSp();
    }
}

// A plain float division, which has a meaning only when the maximum is above 0. The same holds for
// the SP rates below.
float CharacterStatus::HpRate() const {
    return static_cast<float>(Hp()) / static_cast<float>(HpMax());
}

float CharacterStatus::SpRate() const {
    return static_cast<float>(Sp()) / static_cast<float>(SpMax());
}

float CharacterStatus::PrevSpRate() const {
    return static_cast<float>(PrevSp) / static_cast<float>(SpMax());
}

// Raises both events with no change of value, which lets listeners refresh themselves. PrevHp and
// PrevSp stay as they are.
void CharacterStatus::UpdateStatus() {
    onUpdateHp();
    onUpdateSp();
}

int CharacterStatus::CalcConsumedSp(const ISkillModel& skill) const {
    const Ptr<PlayerSkillStatusModel> status = skill.PlayerSkillStatus();
    const int cost = status ? status->ConsumedSp : 0;
    // Only flick skills have their cost changed by passives; other kinds pay the recorded cost,
    // which is 0 without a status record.
    if (SkillInfo::ConvertToSkillType(skill.GetCommandType()) != SkillInfoType::Flick)
        return cost;
    // The unmodified consumption rate is handed over, as the passive status works out the final
    // cost itself. A flick costs at least 1 SP, even when reductions would bring it to 0.
    return std::max(1, m_PassiveSkillStatus->CalcConsumeSp(cost, skill.GetCommandType(),
                                                           m_StatusMainMember.ConsumedSpRate.Value()));
}

void CharacterStatus::ConsumeSp(int sp) {
    // SP stops at 0, but the event reports the full amount asked for: with 30 SP left, consuming
    // 50 leaves 0 and reports 50. The update event of SetSp comes before the consume event.
    SetSp(Sp() - sp);
    onConsumeSp(sp);
}

void CharacterStatus::OnChangePassiveSkill() {
    RangeOffsetInt& hp = m_StatusMainMember.Hp;
    // The new maximum has to be in place before the current value is compared with it. If a bonus
    // of 200 on a base of 1000 ends while HP is 1200, HP drops to 1000. Nothing here fills HP up
    // when the maximum grows.
    hp.SetMaxOffset(m_PassiveSkillStatus->Hp());
    if (hp.Value() > hp.Max())
        hp.m_Value = hp.Max();
    RangeOffsetInt& sp = m_StatusMainMember.Sp;
    sp.SetMaxOffset(m_PassiveSkillStatus->Sp());
    if (sp.Value() > sp.Max())
        sp.m_Value = sp.Max();
    onUpdateHp();
    onUpdateSp();
}

// ---- Totals ----

namespace {

float Percent(const RangeInt& value) {
    return value.ValueToPercent();
}

} // namespace

// The enchant and extra rates are added to each other, not multiplied, and then applied to base
// plus passive. Without an enchant status the bare base value is returned; GetNowAttackStatus
// depends on this, as its snapshot already holds finished totals. There is no lower limit of 0 as
// there is for the region defences.
int CharacterStatus::TotalAtk() const {
    const CharacterStatusMainMember& b = m_StatusMainMember;
    if (!m_EnchantStatus)
        return b.Atk.Value();
    const CharacterStatusMainMember& x = m_ModuleExtraStatus->MainStatusRate;
    return Truncate((1 + m_EnchantStatus->AtkRate() + Percent(x.Atk)) *
                    static_cast<float>(b.Atk.Value() + m_PassiveSkillStatus->Atk()));
}

int CharacterStatus::TotalMagicAtk() const {
    const CharacterStatusMainMember& b = m_StatusMainMember;
    if (!m_EnchantStatus)
        return b.MagicAtk.Value();
    const CharacterStatusMainMember& x = m_ModuleExtraStatus->MainStatusRate;
    return Truncate((1 + m_EnchantStatus->MagicAtkRate() + Percent(x.MagicAtk)) *
                    static_cast<float>(b.MagicAtk.Value() + m_PassiveSkillStatus->Matk()));
}

float CharacterStatus::TotalAtkSpdRate() const {
    const float base = m_StatusMainMember.AtkSpeedRate.Value();
    if (!m_EnchantStatus)
        return base;
    // The passive skill status has no part in this rate, unlike in the movement speed below.
    return base * (1 + m_EnchantStatus->AtkSpdRate() + m_ModuleExtraStatus->MainStatusRate.AtkSpeedRate.Value());
}

float CharacterStatus::TotalMoveSpeedRate() const {
    const float base = m_StatusMainMember.MoveSpeedRate.Value();
    if (!m_EnchantStatus)
        return base;
    // The passive bonus is added to the base rate, so the enchant and extra rates scale it as
    // well. Base 1, passive 0.5 and a factor of 1.5 give 2.25.
    return (base + m_PassiveSkillStatus->MoveSpeedRate()) * MoveSpeedRateFactor();
}

// Reads the enchant status without a check, so a caller must make sure there is one, as
// TotalMoveSpeedRate does.
float CharacterStatus::MoveSpeedRateFactor() const {
    return 1 + m_EnchantStatus->MovSpdRate() + m_ModuleExtraStatus->MainStatusRate.MoveSpeedRate.Value();
}

float CharacterStatus::TotalSeqSpdRate() const {
    const float base = m_StatusMainMember.SeqSpeedRate.Value();
    if (!m_EnchantStatus)
        return base;
    return base * (1 + m_EnchantStatus->SeqSpdRate() + m_ModuleExtraStatus->MainStatusRate.SeqSpeedRate.Value());
}

float CharacterStatus::TotalRecoverSpRate() const {
    const float base = m_StatusMainMember.RecoverSpRate.Value();
    if (!m_EnchantStatus)
        return base;
    return base * (1 + m_EnchantStatus->RecoveredSpRate() + m_ModuleExtraStatus->MainStatusRate.RecoverSpRate.Value());
}

float CharacterStatus::TotalBreakAtkRate() const {
    const float base = m_StatusMainMember.BreakAtkRate.Value();
    if (!m_EnchantStatus)
        return base;
    // Here the passive bonus is one more rate inside the brackets, not an addition to the base as
    // with attack. Base 2 with rates 0.25, 0.25 and 0.5 gives 4.
    return base * (1 + m_EnchantStatus->BreakAtkRate() + m_PassiveSkillStatus->Break() +
                   m_ModuleExtraStatus->MainStatusRate.BreakAtkRate.Value());
}

int CharacterStatus::HatePoint() const {
    const int base = m_StatusMainMember.HatePoint();
    // The enchant contributes hate points as a plain sum, not as a rate.
    return m_EnchantStatus ? base + m_EnchantStatus->HateValue() : base;
}

int CharacterStatus::TotalCrtProbability() const {
    // Critical values take the passive bonus whether or not there is an enchant status, and
    // enchants do not enter into them here.
    return m_StatusMainMember.CrtProbability.Value() + m_PassiveSkillStatus->CriticalRate();
}

float CharacterStatus::TotalCrtDamage() const {
    return m_StatusMainMember.CrtDamageRate.Value() + m_PassiveSkillStatus->CriticalDamage();
}

float CharacterStatus::TotalOpmonSkillCoolTime() const {
    return m_StatusMainMember.OpmonSkillCoolTime.Value() + m_PassiveSkillStatus->OptionMonsterCoolTime();
}

float CharacterStatus::TotalConsumedSpRate() const {
    return m_StatusMainMember.ConsumedSpRate.Value() + m_PassiveSkillStatus->SpConsumptionRate();
}

float CharacterStatus::ColliderRadiusRate() const {
    // The extra rate applies without an enchant status, as it does in TotalDamageRate.
    return m_StatusMainMember.ColliderRadiusRate.Value() *
           (1 + m_ModuleExtraStatus->MainStatusRate.ColliderRadiusRate.Value());
}

int CharacterStatus::ColliderHitAddCount() const {
    return m_ModuleExtraStatus->MainStatusRate.ColliderHitAddCount();
}

float CharacterStatus::TotalDamageRate() const {
    return m_StatusMainMember.TotalDamageRate.Value() *
           (1 + m_ModuleExtraStatus->MainStatusRate.TotalDamageRate.Value());
}

// ---- Modifiers ----

void CharacterStatus::SetEnchantStatus(Ptr<Velk::EnchantStatus> status) {
    m_EnchantStatus = std::move(status);
    StatusRevision::Raise();
    // Only the main region is updated at once. The body regions get the new status when
    // GetRegionStatus next returns them.
    MainRegion->SetEnchantStatus(m_EnchantStatus);
}

void CharacterStatus::SetPassiveSkillStatus(Ptr<IPassiveSkillStatus> status) {
    if (m_PassiveSkillStatus)
        m_PassiveSkillStatus->OnChangedValue().RemoveAll(this);
    m_PassiveSkillStatus = std::move(status);
    StatusRevision::Raise();
    // The shared stand-in that every status starts with never changes: there is nothing to hear of it.
    if (m_PassiveSkillStatus != DummyPassiveSkillStatus::Instance())
        m_PassiveSkillStatus->OnChangedValue().Add(this, [this] { OnChangePassiveSkill(); });
    MainRegion->SetPassiveSkillStatus(m_PassiveSkillStatus);
}

void CharacterStatus::RegisterExtraStatus(const Ptr<IExtraStatusModule>& module) {
    // The regions hold the same extra status object, so a module registered here affects their
    // defences too.
    m_ModuleExtraStatus->RegisterStatusRate(module);
}

void CharacterStatus::UnregisterExtraStatus(const Ptr<IExtraStatusModule>& module) {
    m_ModuleExtraStatus->UnregisterStatusRate(module);
}

void CharacterStatus::UpdateExtraStatus() {
    m_ModuleExtraStatus->UpdateExtraStatus();
}

// ---- Regions ----

CharacterRegionStatus& CharacterStatus::GetRegionStatus(const Handle<Collider>& collider) {
    // The main region is the answer when no body region owns the collider. The loop does not stop
    // at a match, so the last of several matching regions wins.
    CharacterRegionStatus* found = MainRegion.Get();
    for (const Ptr<CharacterRegionStatus>& region : m_Regions) {
        if (region->ContainsDetail(collider))
            found = region.Get();
    }
    // Body regions are not told when modifiers are replaced, so the current ones are set on each
    // lookup. A region read without passing through here could still hold older ones.
    found->SetEnchantStatus(m_EnchantStatus);
    found->SetExtraStatus(m_ModuleExtraStatus);
    found->SetPassiveSkillStatus(m_PassiveSkillStatus);
    return *found;
}

IRegionBattleStatus* CharacterStatus::GetRegion(const Handle<Collider>& collider) {
    return &GetRegionStatus(collider);
}

std::unique_ptr<IRegionBattleStatus> CharacterStatus::GetPermanentEffectiveRegion(
    AttackType attackType, Ptr<IPassiveSkillStatus> passiveSkillStatus) {
    // A caller may supply its own passives for the estimate; null means those in use now.
    if (!passiveSkillStatus)
        passiveSkillStatus = m_PassiveSkillStatus;
    const bool typed = attackType == AttackType::PhysicalAttack || attackType == AttackType::MagicalAttack;
    // An estimate has no hit collider to look up, so for physical and magical attacks the last
    // body region stands for the whole enemy. Other attack types, and characters without body
    // regions, use the main region.
    const Ptr<CharacterRegionStatus> region = !m_Regions.empty() && typed ? m_Regions.back() : MainRegion;
    return std::make_unique<ConstantCharacterRegionBattleStatus>(region, std::move(passiveSkillStatus));
}

void CharacterStatus::InitializeRegions(const std::vector<Ptr<EnemyBodyPartModel>>* parts, Character& character) {
    if (!parts)
        return;
    m_DetailTransforms.emplace();
    const std::string name = character.GetSceneObject()->Name();
    for (const Ptr<EnemyBodyPartModel>& part : *parts) {
        std::vector<Handle<Collider>> volumes;
        for (const Ptr<EnemyBodyPartDetailModel>& detail : part->Details) {
            const Handle<Transform> node = character.Transforms()->Find(detail->Name);
            if (!node) {
                EngineLog::Error(Format("{0} の部位 {1} が見つかりませんでした", name, detail->Name));
                // A missing node or collider is logged and costs only this one volume; the rest of
                // the part is still set up.
                continue;
            }
            const Handle<Collider> volume = node->GetSceneObject()->GetComponent<Collider>();
            if (!volume) {
                EngineLog::Error(Format("{0} の部位 {1} にコライダが設定されていません", name, detail->Name));
                continue;
            }
            volumes.push_back(volume);
            // A volume that is not targetable still takes hits for its region but offers no
            // lock-on point.
            if (detail->IsTargetable)
                m_DetailTransforms->push_back(
                    Make<CharacterRegionTransform>(Handle<Character>(&character), node, volume));
        }
        CharacterStatusRegionMember member(0, part->PhysicalDefense, part->MagicalDefense, part->ElementalType);
        member.InitElementValue(part->GetElementValue(ElementalType::Fire), part->GetElementValue(ElementalType::Water),
                                part->GetElementValue(ElementalType::Thunder),
                                part->GetElementValue(ElementalType::Wind), part->GetElementValue(ElementalType::Light),
                                part->GetElementValue(ElementalType::Dark));
        // The region is added even when none of its volumes was found, so regions stay in the same
        // order and number as the parts. Its break HP decides whether it is breakable.
        m_Regions.push_back(Make<CharacterRegionStatus>(std::move(member), std::move(volumes), part->BreakHp));
        // The guard module is requested only for a part that reduces something, so an enemy
        // without such parts gets none from here.
        if (part->PhysicalDamageReductionRate > 0 || part->MagicalDamageReductionRate > 0 ||
            part->PhysicalBreakReductionRate > 0 || part->MagicalBreakReductionRate > 0)
            GuardOf(character).AddRegionGuardSetting(*part);
    }
    StatusRevision::Raise();
}

const std::vector<Ptr<ITargetable>>& CharacterStatus::GetRegionTransforms() const {
    // The empty list is static because the method returns a reference, which must outlive the
    // call. The returned list is the live one, so adding or removing a point while looping over it
    // would invalidate the iterators.
    static const std::vector<Ptr<ITargetable>> NONE;
    return m_DetailTransforms ? *m_DetailTransforms : NONE;
}

void CharacterStatus::AddRegionTransform(const Ptr<ITargetable>& targetable) {
    // A character without body parts has no list yet, so the first added point creates it.
    if (!m_DetailTransforms)
        m_DetailTransforms.emplace();
    m_DetailTransforms->push_back(targetable);
    StatusRevision::Raise();
}

void CharacterStatus::RemoveRegionTransform(const Ptr<ITargetable>& targetable) {
    if (!m_DetailTransforms)
        return;
    // Removes at most one entry, the first that matches, and an unknown target leaves the list
    // unchanged.
    const auto found = std::ranges::find(*m_DetailTransforms, targetable);
    if (found != m_DetailTransforms->end())
        m_DetailTransforms->erase(found);
    StatusRevision::Raise();
}

Ptr<CharacterStatus> CharacterStatus::GetNowAttackStatus() const {
    auto snapshot = Make<CharacterStatus>(0, 0, 0, 0, ElementalType::None, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 0);
    // Takes the element values of the main region as they are stored, without enchant, extra or
    // passive bonuses.
    snapshot->MainRegion->StatusMember.CopyElementValues(MainRegion->StatusMember);
    CharacterStatusMainMember& m = snapshot->m_StatusMainMember;
    // Finished totals are written as the snapshot's base values. As the snapshot has no enchant
    // status of its own, its TotalAtk returns this number and the rates are not applied twice.
    // Later changes to the character do not reach it.
    m.Atk.SetValue(TotalAtk());
    m.MagicAtk.SetValue(TotalMagicAtk());
    m.BreakAtkRate.SetValue(TotalBreakAtkRate());
    m.SetColliderHitAddCount(ColliderHitAddCount());
    m.ColliderRadiusRate.SetValue(ColliderRadiusRate());
    m.ConsumedSpRate.SetValue(TotalConsumedSpRate());
    m.CrtDamageRate.SetValue(TotalCrtDamage());
    m.CrtProbability.SetValue(TotalCrtProbability());
    m.TotalDamageRate.SetValue(TotalDamageRate());
    return snapshot;
}

Ptr<BulletAttackStatus> CharacterStatus::GetBulletAttackStatus() const {
    const CharacterStatusMainMember& b = m_StatusMainMember;
    const CharacterStatusMainMember& x = m_ModuleExtraStatus->MainStatusRate;
    float atkMultiplier = 1;
    float matkMultiplier = 1;
    float breakExtraMultiplier = 1;
    // Without an enchant status all three multipliers stay 1 and the extra rates are dropped, in
    // line with the Total methods.
    if (m_EnchantStatus) {
        atkMultiplier = 1 + m_EnchantStatus->AtkRate() + Percent(x.Atk);
        matkMultiplier = 1 + m_EnchantStatus->MagicAtkRate() + Percent(x.MagicAtk);
        breakExtraMultiplier = 1 + m_EnchantStatus->BreakAtkRate() + x.BreakAtkRate.Value();
    }
    auto status = Make<BulletAttackStatus>(Ptr<CharacterStatus>(const_cast<CharacterStatus*>(this)));
    // Base values and multipliers are passed separately, not multiplied out, and the passive
    // bonuses are in neither. TotalAtk, by contrast, adds the passive attack before multiplying.
    status->SetAttack(b.Atk.Value(), b.MagicAtk.Value(), atkMultiplier, matkMultiplier);
    // The elements go in as fire, wind, thunder, water, while the constructor of CharacterStatus
    // takes fire, water, thunder, wind. Mixing up the two orders would compile without an error.
    status->SetElements(GetMainElementValue(ElementalType::Fire), GetMainElementValue(ElementalType::Wind),
                        GetMainElementValue(ElementalType::Thunder), GetMainElementValue(ElementalType::Water),
                        GetMainElementValue(ElementalType::Light), GetMainElementValue(ElementalType::Dark));
    // The damage rate already includes its extra rate, whereas the critical and break values are
    // the bare base ones.
    status->SetExtraParameter(TotalDamageRate(), b.CrtProbability.Value(), b.CrtDamageRate.Value(),
                              b.BreakAtkRate.Value(), breakExtraMultiplier);
    return status;
}

// ---- Estimates ----

ConstantCharacterBattleStatus::ConstantCharacterBattleStatus(Character& character) : m_Status(character.Status()) {
    // Estimates use a separate status made of the permanent passives. A character without the
    // module has none, and the methods below then return base values.
    if (const Ptr<PassiveSkillModule> module = character.GetModule<PassiveSkillModule>())
        m_PassiveSkillStatus = module->CreatePermanentPassiveSkillStatus();
}

int ConstantCharacterBattleStatus::PermanentTotalAtk() const {
    // Enchant and extra rates are left out on purpose of a steady estimate: base 100 and a
    // permanent passive of 20 give 120, whatever effects are running.
    return m_Status->BaseAtk() + (m_PassiveSkillStatus ? m_PassiveSkillStatus->Atk() : 0);
}

int ConstantCharacterBattleStatus::PermanentTotalMagicAtk() const {
    return m_Status->BaseMagicAtk() + (m_PassiveSkillStatus ? m_PassiveSkillStatus->Matk() : 0);
}

int ConstantCharacterRegionBattleStatus::PermanentTotalDef() const {
    const int def = m_RegionStatus->StatusMember.Def.Value();
    // A negative passive can lower the defence to 0 but no further: 30 with -50 gives 0. Without
    // passives the stored value is returned as it is.
    return m_PassiveSkillStatus ? std::max(0, def + m_PassiveSkillStatus->Def()) : def;
}

int ConstantCharacterRegionBattleStatus::PermanentTotalMagicDef() const {
    const int mdef = m_RegionStatus->StatusMember.MagicDef.Value();
    return m_PassiveSkillStatus ? std::max(0, mdef + m_PassiveSkillStatus->Mdef()) : mdef;
}

} // namespace Velk
