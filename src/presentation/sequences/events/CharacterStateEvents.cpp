/*
 * Switches a character's reactions, movement, collision and visibility for the length of an event,
 * and applies some settings that last beyond it. In the paired events Begin turns something off,
 * or adds to a count, and End reverses it; each looks the character and its module up anew and
 * does nothing where one is missing. Several events write the same physics and pushback collider
 * fields, so a change to one of them must be weighed against the others. Only InvisibleEvent saves
 * a former value; the other flags return to a fixed one.
 */
#include "presentation/sequences/events/CharacterStateEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/character/FromRestraintModule.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/movement/LookDirection.h"
#include "actors/movement/Pushback.h"
#include "combat/damage/Blow.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Guard.h"
#include "combat/damage/Stagger.h"
#include "combat/damage/WeakPointModule.h"

namespace Velk {

VELK_REGISTER(DisableBlowEvent) {}
VELK_REGISTER(DisableStaggerEvent) {}
VELK_REGISTER(DisableKnockBackEvent) {}
VELK_REGISTER(DisableRegionGuardSettingEvent) {}
VELK_REGISTER(DisableLookEvent) {}
VELK_REGISTER(GravityOffEvent) {}
VELK_REGISTER(DisableReceivePushBackEvent) {}
VELK_REGISTER(PushbackFlagEvent) {}
VELK_REGISTER(InvincibleEvent) {}
VELK_REGISTER(SuperArmorEvent) {}
VELK_REGISTER(InvisibleEvent) {}
VELK_REGISTER(DisableAttackedLookAtEvent) {}
VELK_REGISTER(SetActiveBreakModuleEvent) {}
VELK_REGISTER(SetActiveWeakPointModuleEvent) {}
VELK_REGISTER(EraseEvent) {}
VELK_REGISTER(InvisibleRestraintCharacterEvent) {}
VELK_REGISTER(EndToRestraintEvent) {}

namespace {

/// Below this, a forward that is nearly vertical gives no look direction.
constexpr float MIN_SQR_HORIZONTAL = 0.00001f;

// The flag names the attacks to shut out, the state those that still count: true gives OnlyBoss,
// so a boss attack still gets its reaction, and false gives None, which shuts out all of them.
DamageReceiveState FilteredState(bool onlyNotBossAttack) {
    return onlyNotBossAttack ? DamageReceiveState::OnlyBoss : DamageReceiveState::None;
}

// A character without physics gives null, just as one without a collider does, so callers need a
// single test.
Ptr<CharacterPushbackCollider> PushbackColliderOf(const Character& character) {
    return character.Physics() ? character.Physics()->PushbackCollider : nullptr;
}

} // namespace

// Reactions.

void DisableBlowEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Blow> blow = character ? character->Optional().Blow.Module() : nullptr)
        blow->SetEnableStaggerOnDamage(FilteredState(m_OnlyNotBossAttack));
}

void DisableBlowEvent::End() {
    const Handle<Character> character = GetCharacter();
    // All is written whatever the state was before Begin, so a restriction set elsewhere does not
    // outlast this event.
    if (const Ptr<Blow> blow = character ? character->Optional().Blow.Module() : nullptr)
        blow->SetEnableStaggerOnDamage(DamageReceiveState::All);
}

void DisableStaggerEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Stagger> stagger = character ? character->GetStagger() : nullptr)
        stagger->SetEnableStaggerOnDamage(FilteredState(m_OnlyNotBossAttack));
}

void DisableStaggerEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Stagger> stagger = character ? character->GetStagger() : nullptr)
        stagger->SetEnableStaggerOnDamage(DamageReceiveState::All);
}

void DisableKnockBackEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<KnockBack> knockBack = character ? character->Optional().KnockBack.Module() : nullptr)
        knockBack->IsKnockBackEnabled = false;
}

void DisableKnockBackEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<KnockBack> knockBack = character ? character->Optional().KnockBack.Module() : nullptr)
        knockBack->IsKnockBackEnabled = true;
}

void DisableRegionGuardSettingEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Guard> guard = character ? character->Optional().Guard.Module() : nullptr)
        guard->SetEnableRegionGuard(m_NodeName, false);
}

void DisableRegionGuardSettingEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<Guard> guard = character ? character->Optional().Guard.Module() : nullptr)
        guard->SetEnableRegionGuard(m_NodeName, true);
}

// Movement.

void DisableLookEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<LookDirection> look = character ? character->Look() : nullptr)
        look->SetActive(false);
}

void DisableLookEvent::End() {
    const Handle<Character> character = GetCharacter();
    const Ptr<LookDirection> look = character ? character->Look() : nullptr;
    if (!look)
        return;
    // The body may have turned while looking was off, so the look direction is first taken from
    // where the character faces now. A forward of (0.6, 0.8, 0) flattens to (0.6, 0, 0), with
    // squared length 0.36, and gives (1, 0, 0).
    Vector3 forward = character->GetSceneObject()->GetTransform()->Forward();
    forward.y = 0;
    // Normalizing a nearly vertical forward would blow up noise: (0.001, 1, 0.001) leaves a
    // squared length of 0.000002, below the limit, and the look direction stays as it was.
    if (forward.SqrMagnitude() > MIN_SQR_HORIZONTAL)
        look->SetDirection(forward.Normalized(), /*forceLook=*/false);
    // Comes after SetDirection, so that looking resumes from the present facing and not from the
    // direction held before the event.
    look->SetActive(true);
}

void GravityOffEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (character && character->Physics())
        character->Physics()->enableGravity = false;
}

void GravityOffEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (character && character->Physics())
        character->Physics()->enableGravity = true;
}

void DisableReceivePushBackEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || !character->Physics())
        return;
    if (const Ptr<CharacterPushbackCollider> collider = PushbackColliderOf(*character)) {
        collider->DisableResolvePenetration = true;
        collider->EnablePush = false;
        // End tests the same field, so the capsule is switched on again only by an event that
        // switched it off.
        if (m_DisableCollider)
            collider->SetEnableCapsuleCollider(false);
    }
    // Set outside the collider's block, so a character with physics but no pushback collider stops
    // receiving pushback too.
    character->Physics()->enableReceivePushback = false;
}

void DisableReceivePushBackEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (!character || !character->Physics())
        return;
    if (const Ptr<CharacterPushbackCollider> collider = PushbackColliderOf(*character)) {
        collider->DisableResolvePenetration = false;
        collider->EnablePush = true;
        if (m_DisableCollider)
            collider->SetEnableCapsuleCollider(true);
    }
    character->Physics()->enableReceivePushback = true;
}

void PushbackFlagEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<CharacterPushbackCollider> collider = character ? PushbackColliderOf(*character) : nullptr;
    if (!collider)
        return;
    // The two options are independent and their fields have opposite senses: EnablePush is cleared
    // to stop pushing, while DontPushOpponent is set. End reverses only the options that this
    // event has on.
    if (m_Disable)
        collider->EnablePush = false;
    if (m_DisableOpponent)
        collider->DontPushOpponent = true;
}

void PushbackFlagEvent::End() {
    const Handle<Character> character = GetCharacter();
    const Ptr<CharacterPushbackCollider> collider = character ? PushbackColliderOf(*character) : nullptr;
    if (!collider)
        return;
    if (m_Disable)
        collider->EnablePush = true;
    if (m_DisableOpponent)
        collider->DontPushOpponent = false;
}

// Invincibility and presence.

void InvincibleEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // Counted under the Sequence type, not set as a flag, so each Begin must be matched by one End
    // of the same type or the count stays off balance.
    if (const Ptr<InvincibleModule> invincible = character ? character->GetInvincibleModule() : nullptr)
        invincible->AddInvincibleCount(InvincibleType::Sequence);
}

void InvincibleEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<InvincibleModule> invincible = character ? character->GetInvincibleModule() : nullptr)
        invincible->SubInvincibleCount(InvincibleType::Sequence);
}

void SuperArmorEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<SuperArmor> armor = character ? character->GetSuperArmor() : nullptr)
        armor->AddSuperArmor();
}

void SuperArmorEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<SuperArmor> armor = character ? character->GetSuperArmor() : nullptr)
        armor->SubSuperArmor();
}

namespace {

PropertyId PrevEnableReceivePushbackName() {
    // Built on the first call and kept, so it does not depend on the order in which static objects
    // of different source files are initialized. The class name in the string keeps the value
    // apart from those of other events.
    static const PropertyId name("InvisibleEvent.PrevEnableReceivePushback");
    return name;
}

} // namespace

void InvisibleEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    if (m_IsIgnoreCharacterHit && character->Physics()) {
        // Must be read before the flag is cleared below, or End would always restore false. If
        // another event has already turned receiving off, false is saved and End leaves it off;
        // otherwise true is saved and End turns it on.
        SetValue(PrevEnableReceivePushbackName(), character->Physics()->enableReceivePushback);
        if (const Ptr<CharacterPushbackCollider> collider = PushbackColliderOf(*character)) {
            collider->EnablePush = false;
            collider->SetEnableCapsuleCollider(false);
        }
        character->Physics()->enableReceivePushback = false;
    }
    // Hiding does not depend on m_IsIgnoreCharacterHit or on physics: without them the character
    // vanishes but still collides as before.
    if (const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer())
        renderer->SetVisible(false);
}

void InvisibleEvent::End() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    if (m_IsIgnoreCharacterHit && character->Physics()) {
        // Remains false when no value was stored, in which case receiving pushback stays off after
        // the event.
        bool previous = false;
        TryResolve(PrevEnableReceivePushbackName(), previous);
        // Dropped once read, so that a later run cannot pick up the value of this one.
        RemoveValue(PrevEnableReceivePushbackName());
        if (const Ptr<CharacterPushbackCollider> collider = PushbackColliderOf(*character)) {
            // The collider's two settings are not saved by Begin and go back to on, unlike
            // enableReceivePushback, which returns to its saved value.
            collider->EnablePush = true;
            collider->SetEnableCapsuleCollider(true);
        }
        character->Physics()->enableReceivePushback = previous;
    }
    if (const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer())
        renderer->SetVisible(true);
}

// Settings that last.

void DisableAttackedLookAtEvent::Initalize() {
    Ptr<TargetableSettingModule> setting;
    // An existing module is kept, and Begin can then rely on finding one whenever the event has a
    // character.
    if (!TryGetModule(setting))
        Modules()->AttachTargetableSetting(Make<TargetableSettingModule>());
}

void DisableAttackedLookAtEvent::Begin() {
    Ptr<TargetableSettingModule> setting;
    if (GetCharacter() && TryGetModule(setting))
        setting->CanLookAt = !m_Disabled;
}

void SetActiveBreakModuleEvent::Initalize() {}

void SetActiveBreakModuleEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // The module is the character's own optional one, so initialization has nothing to attach, and
    // a character without it is left alone. The value stays until something else writes it.
    if (const Ptr<BreakModule> breakModule = character ? character->Optional().Break.Module() : nullptr)
        breakModule->IsReseiveBreak = m_Active;
}

void SetActiveWeakPointModuleEvent::Initalize() {}

void SetActiveWeakPointModuleEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // Like the break module, this is looked up on the character at each Begin; m_Active can switch
    // the marker either way.
    if (const Ptr<WeakPointModule> weakPoint = character ? character->Optional().WeakPoint.Module() : nullptr)
        weakPoint->IsActiveWeakPointMarker = m_Active;
}

void EraseEvent::Initalize() {}

void EraseEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // Goes through the enemy manager and asks for an erase that is not immediate; without a valid
    // manager the character stays.
    if (character && EnemyManager::IsValid())
        EnemyManager::I()->EraseEnemy(character, /*isImmediate=*/false);
}

// Restraint.

void InvisibleRestraintCharacterEvent::Initalize() {
    Ptr<FromRestraintModule> restraint;
    // CheckRestraintAttackEvent works on the same module type, so one that is already attached has
    // to be kept: the characters it holds are those that this event hides.
    if (!TryGetModule(restraint))
        AttachModule(Make<FromRestraintModule>());
}

void InvisibleRestraintCharacterEvent::Begin() {
    Ptr<FromRestraintModule> restraint;
    if (GetCharacter() && TryGetModule(restraint))
        restraint->SetVisibleRestraintCharacter(false);
}

void EndToRestraintEvent::Initalize() {
    Ptr<FromRestraintModule> restraint;
    if (!TryGetModule(restraint))
        AttachModule(Make<FromRestraintModule>());
}

void EndToRestraintEvent::Begin() {
    Ptr<FromRestraintModule> restraint;
    // Releases every character held through the module, not just one, and hands on the id of the
    // blow value to release them with.
    if (GetCharacter() && TryGetModule(restraint))
        restraint->UnSetAllRestraintWithBlow(m_ActionBlowValueId);
}

} // namespace Velk
