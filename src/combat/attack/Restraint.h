#pragma once

#include "actors/character/CharacterModule.h"
#include "actors/control/PlayerControlTypes.h"
#include "combat/attack/AttackData.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

struct AdditionalEffectModel;
class PlayerController;

/// The held side of a restraint: out of physics, input and every attack volume, glued by adhesion, until the holder
/// stops attacking.
class ToRestraintModule final : public CharacterModule, public ITickModule {
public:
    /// Swallows every input of the held character.
    class RestraintControl final : public Object, public IPlayerControllerModule {
    public:
        Ptr<CharacterCommand> ConvertInput(PlayerTouchInfo& playerTouchInfo, bool& forceDisable) override;
    };

    static constexpr int ADHESION_DURATION = 10;
    static constexpr int ADHESION_VALUE = 1000;

    void SetRestraint(const Handle<Character>& fromCharacter);
    void UnSetRestraint();
    void SetVisible(bool visible);
    bool IsRestraint() const { return m_IsRestraint; }
    const Handle<Character>& FromRestraintCharacter() const { return m_FromRestraintCharacter; }
    void Update() override;

    Action<> onUnSetRestraint;

protected:
    void OnAttach(Character& character) override;

private:
    Handle<PlayerController> Controller();

    Handle<Character> m_Character;
    Handle<PlayerController> m_PlayerController;
    Handle<Character> m_FromRestraintCharacter;
    Ptr<RestraintControl> m_RestraintControl;
    bool m_IsRestraint = false;
};

/// Strikes every character its holder holds, at once and without any volume contact.
class RestraintAttackEvent final : public AutoGenerate::RestraintAttackEventAutoGenerate {
public:
    bool HasRequiredAsset() const override { return true; }
    void LoadAsset(SequenceEventAssetLoader& loader, const Action<>& onLoaded) override;
    void Initalize() override;
    void Begin() override;

    int m_AttackActionId = 0;
    Ptr<AttackValueCache> m_AttackValue;

private:
    VELK_REFLECT(RestraintAttackEvent);
};

/// The additional effects that act on a hit itself rather than on its target's status.
namespace SpecialAttack {

/// At the damage calculation: guard breaking and raised break damage.
void PreCalculate(const AdditionalEffectModel& param, DamageValue& damageValue);
/// Before the damage: a bullet from the impact point, or an enchanted damage blow.
void PreApply(const HitProcessInfo& hit, const AdditionalEffectModel& param, const AttackActionModel& actionModel,
              const Handle<Character>& fromChara, const Handle<Character>& toChara);
/// After the damage: the HP drain.
void Apply(const HitProcessInfo& hit, const AdditionalEffectModel& param, const AttackActionModel& actionModel,
           const Handle<Character>& fromChara, const Handle<Character>& toChara);
/// Waits `wait` seconds, then acts once.
Routine DelayAction(float wait, Action<> act);

/// The heal and the direct damage of an HP drain.
struct DrainAmounts {
    int heal = 0;
    int directDamage = 0;
};
DrainAmounts CalcDrain(const AdditionalEffectModel& param, int hitDamage, int targetHpMax, int attackerHpMax);

} // namespace SpecialAttack

} // namespace Velk
