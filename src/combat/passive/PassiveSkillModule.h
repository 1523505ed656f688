#pragma once

#include "actors/character/CharacterModule.h"
#include "combat/passive/IPassiveSkillStatus.h"

namespace Velk {

class AttackData;
class ISkillModel;
class PassiveSkill;
class PlayerUnitAbility;
struct AdditionalEffectModel;
struct HitProcessInfo;
struct UserPartyUnitModel;

/// The summed passive skills of a unit, as its battle numbers read them. A unit without passive skills sums into
/// the empty set: every value 0.
class PassiveSkillStatus final : public Object, public IPassiveSkillStatus {
public:
    explicit PassiveSkillStatus(Ptr<UserPartyUnitModel> userPartyUnit);

    int Hp() const override { return m_Set->Hp(); }
    int Sp() const override { return m_Set->Sp(); }
    int Atk() const override { return m_Set->Atk(); }
    int Matk() const override { return m_Set->Matk(); }
    int Def() const override { return m_Set->Def(); }
    int Mdef() const override { return m_Set->Mdef(); }
    int CriticalRate() const override { return m_Set->CriticalRate(); }
    float CriticalDamage() const override { return m_Set->CriticalDamage(); }
    float OptionMonsterCoolTime() const override { return m_Set->OptionMonsterCoolTime(); }
    float Break() const override { return m_Set->Break(); }
    int SpConsumptionValue() const override { return m_Set->SpConsumptionValue(); }
    float SpConsumptionRate() const override { return m_Set->SpConsumptionRate(); }
    int TapAttackSpRegain() const override { return m_Set->TapAttackSpRegain(); }
    float SkillChainDamage() const override { return m_Set->SkillChainDamage(); }
    float MoveSpeedRate() const override { return m_Set->MoveSpeedRate(); }
    int GetAbnormalEffectAddValue(AdditionalEffectType type) const override {
        return m_Set->GetAbnormalEffectAddValue(type);
    }
    int GetAbnormalEffectDuration(AdditionalEffectType type) const override {
        return m_Set->GetAbnormalEffectDuration(type);
    }
    int GetAbnormalEffectDecorationId(AdditionalEffectType type) const override {
        return m_Set->GetAbnormalEffectDecorationId(type);
    }
    int GetElementValue(ElementalType type) const override { return m_Set->GetElementValue(type); }
    int CalcConsumeSp(int skillConsumeSp, ComboCommandType commandType, float mainStatusSpRate) const override {
        return m_Set->CalcConsumeSp(skillConsumeSp, commandType, mainStatusSpRate);
    }
    Action<>& OnChangedValue() override { return m_OnChangedValue; }
    /// An enabled skill of limited duration ran out in this call.
    bool TickPassiveSkillDuration() { return false; }

private:
    Ptr<UserPartyUnitModel> m_UserPartyUnit;
    Ptr<IPassiveSkillStatus> m_Set;
    Action<> m_OnChangedValue;
};

/// The passive skills of a player character's unit: their status, and their steps around each hit.
class PassiveSkillModule : public CharacterModule, public ITickModule {
public:
    explicit PassiveSkillModule(Ptr<UserPartyUnitModel> userPartyUnit);

    const Ptr<PassiveSkillStatus>& Status() const { return m_Status; }
    void SetPlayerUnitAbility(Ptr<PlayerUnitAbility> ability) { m_PlayerUnitAbility = std::move(ability); }
    /// The unit ability's skills; none without one.
    const std::vector<Ptr<PassiveSkill>>& PassiveSkills() const;
    void Update() override;

    /// Lets the skills that a hit triggers act on it, before its damage is computed.
    void PreDamageCalculate(Character& /*player*/, Character& /*enemy*/, HitProcessInfo& /*hitProcessInfo*/,
                            AttackData& /*attackData*/) {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::PreDamageCalculate");
    }
    /// Adds the status effects that the skills give to a hit.
    void SetAbnormalEffect(std::vector<Ptr<AdditionalEffectModel>>& /*effects*/) {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::SetAbnormalEffect");
    }
    /// Ends what the hit triggered.
    void PostDamageCalculate() {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::PostDamageCalculate");
    }
    /// Switches each skill on or off by its conditions, after the unit or its state changed.
    void UpdateEnabled() {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::UpdateEnabled");
    }
    /// The status of the permanent skills alone; none without any.
    /// The passive status a bullet of that skill carries: the unit's passive skills that the skill's hits enable.
    Ptr<IPassiveSkillStatus> CreateBulletPassiveSkillStatus(const Ptr<ISkillModel>& /*skill*/) {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::CreateBulletPassiveSkillStatus");
        return nullptr;
    }
    /// A bullet that carried that passive status ended.
    void OnDestroyBullet(const Ptr<IPassiveSkillStatus>& /*status*/) {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::OnDestroyBullet");
    }
    Ptr<IPassiveSkillStatus> CreatePermanentPassiveSkillStatus() {
        if (m_PlayerUnitAbility)
            VELK_PENDING("PassiveSkillModule::CreatePermanentPassiveSkillStatus");
        return nullptr;
    }

protected:
    void OnAttach(Character& character) override;

private:
    Ptr<UserPartyUnitModel> m_UserPartyUnit;
    Handle<Character> m_Character;
    Ptr<PassiveSkillStatus> m_Status;
    Ptr<PlayerUnitAbility> m_PlayerUnitAbility;
    std::vector<Ptr<PassiveSkill>> m_NoSkills;
};

} // namespace Velk
