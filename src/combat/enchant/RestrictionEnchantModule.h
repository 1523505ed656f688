#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/control/PlayerControlTypes.h"
#include "data/battle/BattleEnums.h"

namespace Velk {

class PlayerController;

/// Counted flags that the abnormal states set: what they forbid and which events they want. On from the first
/// `Run` until a `Stop` finds nothing counted.
class RestrictionEnchantModule final : public CharacterModule, public IDamageHandleModule, public IDamageModifier {
public:
    RestrictionEnchantModule() : CharacterModule(Starts::Off) {}

    enum class RestrictionFlag : int32_t {
        ForceIdle = 1,
        HitDamageUp = 2,
        BolwInvalid = 3,
        StopCoolTime = 4,
        HitDamageEvent = 10,
        TapEvent = 11,
        FlickEvent = 12,
        StepEvent = 13,
        AttackTapEvent = 14,
        MoveForbid = 20,
        TapAttackForbid = 21,
        FlickSkillForbid = 22,
        LongTapSkillForbid = 23,
        ExSkillForbid = 24,
        ReserveOpmonSkillForbid = 25,
        PartyChangeForbid = 26,
        SpRecoveryForbid = 27,
        AddAdhesionAccumulatedForbid = 28,
        AddParalysisAccumulatedForbid = 29,
        AddIncinerationAccumulatedForbid = 30,
        Max = 32,
    };
    static constexpr int PRIORITY = 98;

    /// The player's input filter: swallows the input that a counted flag forbids, and turns taps, flicks and steps
    /// into the module's events. It returns no command.
    class EnchantPlayerControl final : public Object, public IPlayerControllerModule {
    public:
        explicit EnchantPlayerControl(const Handle<Character>& character) : m_Character(character) {}
        Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;

        bool IsActivate = false;
        Func<bool(RestrictionFlag)> OnCheck;
        Action<> OnTap;
        Action<> OnFlick;
        Action<> OnStep;
        Action<> OnAttackTap;

    private:
        bool Check(RestrictionFlag flag) const { return OnCheck && OnCheck(flag); }

        Handle<Character> m_Character;
    };

    void Register(RestrictionFlag flag);
    /// Never below 0.
    void Unregister(RestrictionFlag flag);
    /// Asked for every actor on every frame.
    bool CheckFlag(RestrictionFlag flag) const { return m_CheckFlags.at(static_cast<std::size_t>(flag)) > 0; }
    /// Forces the idle motion when that is counted, and switches the module on.
    void Run();
    /// Switches the module off once nothing is counted.
    void Stop();
    void Activate() { SetActive(true); }
    void Dectivate() { SetActive(false); }

    bool CanFlickSkill() const { return !CheckFlag(RestrictionFlag::FlickSkillForbid); }
    bool CanLongTapSkill() const { return !CheckFlag(RestrictionFlag::LongTapSkillForbid); }
    bool CanExSkill() const { return !CheckFlag(RestrictionFlag::ExSkillForbid); }
    bool CanReserveOpmonSkill() const { return !CheckFlag(RestrictionFlag::ReserveOpmonSkillForbid); }
    bool CanPartyChange() const { return !CheckFlag(RestrictionFlag::PartyChangeForbid); }
    bool CanSpRecovery() const { return !CheckFlag(RestrictionFlag::SpRecoveryForbid); }
    bool CanBlow() const { return !CheckFlag(RestrictionFlag::BolwInvalid); }
    bool IsStopSkillCoolTime() const { return CheckFlag(RestrictionFlag::StopCoolTime); }
    bool CanAddAbnormalAccumulated(AdditionalEffectType type) const;

    /// Adds the input filter that swallows forbidden input to the player's controller, asked before its own modules.
    void SetPlayerCtrl(const Handle<PlayerController>& controller);
    const Ptr<EnchantPlayerControl>& PlayerControl() const { return m_EnchantPlayerCtrl; }

    int Priority() const override { return PRIORITY; }
    bool IsEnableHandle() const override { return IsActive(); }
    void OnDamage(const HitProcessInfo& hitProcessInfo) override;
    void OnDirectDamage(const DamageValue&) override {}
    void PreCalculate(const HitProcessInfo& hitProcessInfo, DamageValue& damage) override;

    Action<> HitDamageEvent;
    Action<> TapEvent;
    Action<> FlickEvent;
    Action<> StepEvent;
    Action<> AttackTapEvent;

protected:
    void OnAttach(Character& character) override;
    void OnDetach() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    void ReleasePlayerCtrl();
    /// Tells the character whether flick skills are forbidden, which its AI reads on every frame.
    void MirrorFlickSkillForbid() const;

    Handle<Character> m_Character;
    Ptr<EnchantPlayerControl> m_EnchantPlayerCtrl;
    Handle<PlayerController> m_PlayerController;
    std::array<int32_t, static_cast<std::size_t>(RestrictionFlag::Max)> m_CheckFlags{};
};

} // namespace Velk
