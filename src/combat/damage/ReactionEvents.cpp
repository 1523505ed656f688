/*
 * Switches stagger, guard and weak-point behaviour of a character on in Begin and off again in
 * End. The guard events attach a Guard in Initalize when there is none, which Begin and End then
 * find through TryGetModule. What a Begin creates, a counter callback or a weak-point marker, is
 * stored under a property id, from where the clean-up fetches and removes it.
 */
#include "combat/damage/ReactionEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/damage/BreakModule.h"
#include "combat/damage/Damage.h"
#include "combat/damage/Guard.h"
#include "combat/damage/Stagger.h"
#include "combat/damage/WeakPointModule.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"

namespace Velk {

VELK_REGISTER(SpecialStaggerEvent) {}
VELK_REGISTER(StunDamageOnAttackReceiveEvent) {}
VELK_REGISTER(GuardElementEvent) {}
VELK_REGISTER(EnemyPowerReservedGuardExclusiveEvent) {}
VELK_REGISTER(WeakPointEvent) {}

namespace {

/// Keeps a counter callback subscribed while the sequence holds it.
struct SubscriptionBox final : Object {
    // Wrapped in an Object because the stored value is read back as one, which a bare Subscription
    // is not.
    Subscription subscription;
};

// Null for a missing character, one without stagger, or one whose stagger is of another kind, so
// the event then does nothing.
Ptr<EnemyStagger> EnemyStaggerOf(const Handle<Character>& character) {
    return character && character->GetStagger() ? character->GetStagger().As<EnemyStagger>() : nullptr;
}

} // namespace

// ---- Stagger ----

void SpecialStaggerEvent::Begin() {
    if (const Ptr<EnemyStagger> stagger = EnemyStaggerOf(GetCharacter()))
        stagger->SetSpecialStagger(m_SpecialStaggerPoint, static_cast<Velk::StaggerType>(m_StaggerType),
                                   m_PhysicalStaggerRate, m_MagicalStaggerRate);
}

void SpecialStaggerEvent::End() {
    if (const Ptr<EnemyStagger> stagger = EnemyStaggerOf(GetCharacter()))
        stagger->UnsetSpecialStagger();
}

// ---- Guard ----

void GuardElementEvent::Initalize() {
    Ptr<Guard> guard;
    // A Guard already attached is reused, which keeps its region settings and the guards set by
    // other events on one module.
    if (!TryGetModule(guard))
        AttachModule(Make<Guard>());
}

void GuardElementEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    Ptr<Guard> guard;
    if (!character || !TryGetModule(guard))
        return;
    // Without a node name the guard is aimed by the character's own transform. A name that cannot
    // be found leaves the guard as it was instead of falling back to that transform.
    Handle<Transform> node = character->GetTransform();
    if (!m_NodeName.empty()) {
        node = character->Transforms()->Find(m_NodeName);
        if (!node) {
            EngineLog::Error(Format("[{0}] ノード({1})が{2}の子要素から見つかりませんでした。", "GuardElementEvent",
                                    m_NodeName, character->GetSceneObject()->Name()));
            return;
        }
    }
    guard->StartGuard(node, static_cast<Guard::GuardRotationType>(m_GuardRotationType), m_PhysicalGuardRate,
                      m_MagicalGuardRate, m_GuardBreakRate, m_GuardForwardAngle);
}

void GuardElementEvent::End() {
    Ptr<Guard> guard;
    if (TryGetModule(guard))
        guard->EndGuard();
}

void EnemyPowerReservedGuardExclusiveEvent::Initalize() {
    Ptr<Guard> guard;
    if (!TryGetModule(guard))
        AttachModule(Make<Guard>());
}

// Does nothing when no callback is stored, so both Begin and End can call it without checking
// first.
void EnemyPowerReservedGuardExclusiveEvent::RemoveCounter() {
    Ptr<Object> stored;
    if (!TryResolve(PropertyId(ObjectName::Callback), stored) || !stored)
        return;
    if (const Ptr<SubscriptionBox> box = stored.As<SubscriptionBox>())
        box->subscription.Dispose();
    RemoveValue(PropertyId(ObjectName::Callback));
}

void EnemyPowerReservedGuardExclusiveEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    Ptr<Guard> guard;
    if (!character || !TryGetModule(guard))
        return;
    // Returns before anything is changed, so during a break neither the reserved guard nor the
    // counter is set up.
    if (m_IgnoreOnBreak) {
        const Ptr<BreakModule> breakModule = character->GetModule<BreakModule>();
        if (breakModule && breakModule->IsBreaking())
            return;
    }
    // A Begin that follows another without an End would otherwise leave two callbacks, and one
    // guarded hit would queue the attack twice.
    RemoveCounter();
    guard->SetReservedGuard(m_GuardRate, m_GuardBreakRate, m_GuardProbability);
    auto box = Make<SubscriptionBox>();
    // Copied into locals so that the callback captures plain values and does not depend on this
    // event object.
    const int parameter = m_Parameter;
    const bool immediate = m_Immediate;
    box->subscription = character->GetDamage()->onDamage.Subscribe(
        character.Pin(), [character, parameter, immediate](const HitProcessInfo& hit) {
            // Looks at the mark on the damage, not at which guard made it, so a hit cut by an
            // armoured region also sets off the counter.
            if (!hit.damageValue->IsAnyGuarded() || !character)
                return;
            if (character->Parameter() && character->Parameter()->IsRemote)
                return;
            character->EnqueueCommand(Make<ActionCommand>(MotionKey::Attack, parameter, immediate));
        });
    SetValue(PropertyId(ObjectName::Callback), box);
}

void EnemyPowerReservedGuardExclusiveEvent::End() {
    Ptr<Guard> guard;
    if (TryGetModule(guard))
        guard->UnsetReservedGuard();
    // Outside the check above, so the callback goes even if the Guard has been removed in the
    // meantime.
    RemoveCounter();
}

// ---- Weak points ----

void WeakPointEvent::Initalize() {
    // The event's address makes the key its own, so two weak-point events that overlap on one
    // character do not overwrite each other's marker.
    m_ValueName = Format("{0}{1}", WeakPointObj, reinterpret_cast<std::uintptr_t>(this));
}

void WeakPointEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character || m_NodeName.empty())
        return;
    const Ptr<WeakPointModule> module = character->GetModule<WeakPointModule>();
    if (!module)
        return;
    const Handle<WeakPointObject> marker =
        module->SetWeakPoint(m_WeakPointNo, m_NodeName, m_Position, m_Rotate, m_Scale);
    // Nothing is stored without a marker, which is how End knows that this event has nothing to
    // undo.
    if (!marker)
        return;
    SetValue(PropertyId(m_ValueName), marker.Pin());
    if (m_IsForceTarget)
        module->SetForceTargetWeakPoint(marker.Pin());
}

void WeakPointEvent::End() {
    const Handle<Character> character = GetCharacter();
    Ptr<WeakPointObject> marker;
    if (!character || !TryResolve(PropertyId(m_ValueName), marker) || !marker)
        return;
    const Ptr<WeakPointModule> module = character->GetModule<WeakPointModule>();
    if (module)
        module->RemoveWeakPoint(Handle<WeakPointObject>(marker), true);
    // Removed even when the module is gone, so that a second End finds no marker and returns
    // early.
    RemoveValue(PropertyId(m_ValueName));
    // Reached only by an event that placed a marker, so one that failed to do so does not clear a
    // target forced by another.
    if (m_IsForceTarget && module)
        module->SetForceTargetWeakPoint(nullptr);
}

} // namespace Velk
