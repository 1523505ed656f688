#pragma once

#include "engine/core/Recycled.h"

namespace Velk {

class Character;
class CharacterModule;
class BattleModule;
class Blow;
class BodyEffectModule;
class BreakModule;
class ChangeColorModule;
class ChangeableWeapon;
class ComboHandler;
class ControllableAttack;
class EnemyBattleLogModule;
class ExtremeSkill;
class ForceChangeMotionKeyModule;
class Glide;
class GroundingSlopeModule;
class Guard;
class HitStopModule;
class ICharacterSound;
class InertiaMove;
class KnockBack;
class LockOnTargetingSelector;
class LookAtNearCharacter;
class NodeSettingModule;
class ObjectInteraction;
class ObjectOffsetModule;
class Party;
class PassiveSkillModule;
class PlayerCameraModule;
class SearchOperator;
class SkillChain;
class SkillModule;
class SpRecoverModule;
class Step;
class Summon;
class TargetableSettingModule;
class TargetingSelector;
class ToRestraintModule;
class WarpModule;
class WeakPointModule;

void AttachSlotModule(Character& character, const Ptr<CharacterModule>& module);
void DetachSlotModule(Character& character, const Ptr<CharacterModule>& module);
bool IsSlotModuleActive(const CharacterModule& module);
void SetSlotModuleActive(CharacterModule& module, bool active);

/// A named slot of a character that is empty or holds one module. Queries on an empty slot are safe. The slot lives
/// no longer than its character, which owns it: it names the character plainly, and holds no handle of its own.
template <class T>
class OptionalModule {
public:
    explicit OptionalModule(Character& target) : m_Target(&target) {}
    OptionalModule(const OptionalModule&) = delete;
    OptionalModule& operator=(const OptionalModule&) = delete;

    /// None when empty.
    const Ptr<T>& Module() const { return m_Module; }
    bool IsAttached() const { return static_cast<bool>(m_Module); }
    bool IsActive() const { return m_Module && IsSlotModuleActive(*m_Base); }
    /// Empties the slot first, then attaches the module to the character with all its roles, and keeps it.
    const Ptr<T>& Attach(Ptr<T> module) {
        Detach();
        const Ptr<CharacterModule> base = module.template As<CharacterModule>();
        m_Base = base.Get();
        m_Module = std::move(module);
        AttachSlotModule(*m_Target, base);
        return m_Module;
    }
    void Detach() {
        if (!m_Module)
            return;
        const Ptr<CharacterModule> module(m_Module.GetObject(), m_Base);
        m_Base = nullptr;
        m_Module = nullptr;
        DetachSlotModule(*m_Target, module);
    }
    void SetActiveIfAttached(bool active) {
        if (m_Module)
            SetSlotModuleActive(*m_Base, active);
    }
    bool TryGetModule(Ptr<T>& module) const {
        module = m_Module;
        return IsAttached();
    }

private:
    Ptr<T> m_Module;
    /// The same module, seen as one, kept alive by `m_Module`.
    CharacterModule* m_Base = nullptr;
    Character* m_Target;
};

/// The optional module slots of a character, all empty at first.
class CharacterOptionalModule : public Recycled {
public:
    explicit CharacterOptionalModule(Character& target);

    OptionalModule<Velk::SpRecoverModule> SpRecoverModule;
    OptionalModule<Velk::TargetingSelector> TargetingSelector;
    OptionalModule<Velk::LockOnTargetingSelector> LockOnTargetingSelector;
    OptionalModule<Velk::ComboHandler> Combo;
    OptionalModule<Velk::Blow> Blow;
    OptionalModule<Velk::Glide> Glide;
    OptionalModule<Velk::BreakModule> Break;
    OptionalModule<Velk::WeakPointModule> WeakPoint;
    OptionalModule<Velk::KnockBack> KnockBack;
    OptionalModule<Velk::BattleModule> BattleModule;
    OptionalModule<Velk::Guard> Guard;
    OptionalModule<Velk::WarpModule> Warp;
    OptionalModule<Velk::ChangeableWeapon> Weapon;
    OptionalModule<Velk::ObjectInteraction> ObjectInteraction;
    OptionalModule<Velk::Step> Step;
    OptionalModule<Velk::InertiaMove> InertiaMove;
    OptionalModule<Velk::Party> Party;
    OptionalModule<Velk::SkillModule> LongTapSkill;
    OptionalModule<Velk::ExtremeSkill> ExtremeSkill;
    OptionalModule<Velk::HitStopModule> HitStopModule;
    OptionalModule<Velk::Summon> Summon;
    OptionalModule<Velk::ControllableAttack> ControllableAttack;
    OptionalModule<Velk::NodeSettingModule> NodeSettingModule;
    OptionalModule<Velk::ObjectOffsetModule> ObjectOffsetModule;
    OptionalModule<Velk::GroundingSlopeModule> GroundingSlopeModule;
    OptionalModule<Velk::ChangeColorModule> ChangeColorModule;
    OptionalModule<Velk::TargetableSettingModule> TargetableSettingModule;
    OptionalModule<Velk::BodyEffectModule> BodyEffectModule;
    OptionalModule<Velk::ForceChangeMotionKeyModule> ForceChangeMotionKeyModule;
    OptionalModule<Velk::SearchOperator> SearchOperator;
    OptionalModule<Velk::LookAtNearCharacter> LookAtNearCharacter;
    OptionalModule<Velk::ToRestraintModule> ToRestraintModule;
    OptionalModule<Velk::PlayerCameraModule> PlayerCameraModule;
    OptionalModule<Velk::PassiveSkillModule> PassiveSkill;
    OptionalModule<Velk::SkillChain> SkillChain;
    OptionalModule<Velk::ICharacterSound> Sound;
    OptionalModule<Velk::EnemyBattleLogModule> EnemyBattleLog;
};

} // namespace Velk
