#pragma once

#include "actors/character/ModuleRoles.h"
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

bool IsSlotModuleActive(const CharacterModule& module);
void SetSlotModuleActive(CharacterModule& module, bool active);

/// What every slot does, whatever its module's class; a slot of one class only converts the module to a
/// `CharacterModule`. The slot lives no longer than its character, which owns it: it names the character plainly, and
/// holds no handle of its own.
class OptionalModuleBase {
public:
    OptionalModuleBase(const OptionalModuleBase&) = delete;
    OptionalModuleBase& operator=(const OptionalModuleBase&) = delete;

protected:
    explicit OptionalModuleBase(Character& target) : m_Target(&target) {}

    /// Empties the slot first, then keeps the module, `base` being the same module seen as one, and attaches it to
    /// the character with the roles it plays.
    void Fill(Engine::Detail::PtrBase& slot, Engine::Detail::PtrBase&& module, CharacterModule* base,
              const ModuleRoles& roles);
    /// Detaches the kept module, if any.
    void Empty(Engine::Detail::PtrBase& slot);

    /// The kept module, seen as one, kept alive by the slot.
    CharacterModule* m_Base = nullptr;

private:
    Character* m_Target;
};

/// A named slot of a character that is empty or holds one module. Queries on an empty slot are safe.
template <class T>
class OptionalModule : public OptionalModuleBase {
public:
    explicit OptionalModule(Character& target) : OptionalModuleBase(target) {}

    /// None when empty.
    const Ptr<T>& Module() const { return m_Module; }
    bool IsAttached() const { return static_cast<bool>(m_Module); }
    bool IsActive() const { return m_Module && IsSlotModuleActive(*m_Base); }
    /// Empties the slot first, then attaches the module to the character with all its roles, and keeps it.
    const Ptr<T>& Attach(Ptr<T> module) {
        CharacterModule* const base = dynamic_cast<CharacterModule*>(module.Get());
        const ModuleRoles roles = RolesOf(*module, *base);
        Fill(m_Module, std::move(module), base, roles);
        return m_Module;
    }
    /// The same for a module whose class is known here: its `CharacterModule` part is found without asking the
    /// runtime, as a slot of an interface would.
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T> && std::derived_from<U, CharacterModule>)
    const Ptr<T>& Attach(Ptr<U> module) {
        CharacterModule* const base = module.Get();
        const ModuleRoles roles = ModuleRoles::For(*module);
        Fill(m_Module, Ptr<T>(std::move(module)), base, roles);
        return m_Module;
    }
    void Detach() {
        if (m_Module)
            Empty(m_Module);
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
    static ModuleRoles RolesOf(const T& module, const CharacterModule& base) {
        if constexpr (std::derived_from<T, CharacterModule>)
            return ModuleRoles::For(module);
        else
            return ModuleRoles::Of(base);
    }

    Ptr<T> m_Module;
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
