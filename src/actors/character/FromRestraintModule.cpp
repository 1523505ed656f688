/*
 * Keeps the list of characters that a holder has grabbed and moves them with it. A hit reported by
 * the holder's event leads to a grab while the module is armed; each Update then pulls those held
 * toward the attach node. Every release goes through the held character's own receiving module,
 * whose callback takes the entry off the list again. Because of that callback, the list can shrink
 * during a release, so loops that release or strike work on a copy.
 */
#include "actors/character/FromRestraintModule.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "actors/movement/CharacterPhysics.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/attack/DamageValue.h"
#include "combat/attack/HitProcessInfo.h"
#include "combat/attack/Restraint.h"
#include "combat/damage/Blow.h"
#include "data/battle/AttackRecords.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

namespace {

Ptr<ToRestraintModule> ReceiverOf(const Handle<Character>& character) {
    return character ? character->Optional().ToRestraintModule.Module() : nullptr;
}

} // namespace

void FromRestraintModule::OnAttach(Character& character) {
    m_Character = Handle<Character>(&character);
    m_RestraintCharacters.reserve(INITIAL_CAPACITY);
    m_HitAttack = character.onHitAttack.Subscribe(this, &FromRestraintModule::OnHitAttack);
}

void FromRestraintModule::OnDetach() {
    UnSetAllRestraint();
    m_HitAttack.Dispose();
}

void FromRestraintModule::OnReset() {
    UnSetAllRestraint();
    m_CheckRestraintAttack = false;
}

// The node and speed also apply to characters held already, which move to the new node from the
// next Update on. The key stays stored after disarming, and a direct SetRestraint plays it too;
// before the first arming that is MotionKey::None.
void FromRestraintModule::SetActiveRestraintAttack(const Handle<Transform>& attachNode, float attachSpeed,
                                                   MotionKey key, bool isIgnoreOnGuard) {
    m_CheckRestraintAttack = true;
    m_ToRestraintAttachNode = attachNode;
    m_ToRestraintAttachSpeed = attachSpeed;
    m_ToRestraintAnimation = key;
    m_IsIgnoreOnGuard = isIgnoreOnGuard;
}

void FromRestraintModule::OnHitAttack(const HitProcessInfo& hit) {
    if (!m_CheckRestraintAttack || !hit.toCharacter)
        return;
    // A hit without a damage value counts as not guarded and still grabs.
    if (m_IsIgnoreOnGuard && hit.damageValue && hit.damageValue->IsAnyGuarded())
        return;
    SetRestraint(hit.toCharacter);
}

void FromRestraintModule::SetRestraint(const Handle<Character>& character) {
    const Ptr<ToRestraintModule> receiver = ReceiverOf(character);
    // A second hit on a character held already stops here, so each has one entry and its animation
    // isn't restarted.
    if (!receiver || std::ranges::find(m_RestraintCharacters, character) != m_RestraintCharacters.end())
        return;
    receiver->SetRestraint(m_Character);
    receiver->onUnSetRestraint.Clear();
    const Character* held = character.Get();
    // The raw pointer serves only to compare addresses in Forget. The callback covers releases
    // that start on the receiver's side, which would otherwise leave a stale entry here.
    receiver->onUnSetRestraint.Add(this, [this, held] { Forget(*held); });
    m_RestraintCharacters.push_back(character);
    character->PlayAnimationImmediate(m_ToRestraintAnimation, -1, 0, 0, {}, {});
}

void FromRestraintModule::Forget(const Character& character) {
    std::erase_if(m_RestraintCharacters, [&](const Handle<Character>& held) { return held.Get() == &character; });
}

void FromRestraintModule::UnSetRestraint(const Handle<Character>& character) {
    const Ptr<ToRestraintModule> receiver = ReceiverOf(character);
    if (receiver && receiver->IsRestraint())
        receiver->UnSetRestraint();
    // Also done when the receiver was not restrained or is missing, so that the entry never
    // outlives this call.
    if (character)
        Forget(*character);
}

void FromRestraintModule::UnSetAllRestraint() {
    const std::vector<Handle<Character>> held = m_RestraintCharacters;
    for (const Handle<Character>& character : held)
        UnSetRestraint(character);
    // Takes out the handles whose character is gone, which UnSetRestraint passes over.
    m_RestraintCharacters.clear();
}

void FromRestraintModule::UnSetAllRestraintWithBlow(int32_t actionBlowValueId) {
    const Ptr<ActionBlowValue> value = AttackData::GetBlowValue(actionBlowValueId);
    // Without a holder the blow goes along the world's forward. With no value for the id, nobody
    // is blown away but all are still released.
    const Vector3 forward = m_Character ? m_Character->RootTransform()->Forward() : Vector3::Forward();
    for (const Handle<Character>& character : m_RestraintCharacters) {
        const Ptr<Blow> blow = character ? character->Optional().Blow.Module() : nullptr;
        if (value && blow)
            blow->OnBlowStart(blow->GetBlowVector(*value, forward), false);
    }
    UnSetAllRestraint();
}

void FromRestraintModule::SetVisibleRestraintCharacter(bool visible) {
    for (const Handle<Character>& character : m_RestraintCharacters) {
        if (const Ptr<ToRestraintModule> receiver = ReceiverOf(character))
            receiver->SetVisible(visible);
    }
}

void FromRestraintModule::DamageToRestraintCharacter(AttackCollider& volume) {
    const Ptr<CharacterHitHandler> handler = m_Character ? m_Character->CharacterHit() : nullptr;
    if (!handler)
        return;
    // A copy, as a hit may end a restraint and so erase from the list during the loop.
    const std::vector<Handle<Character>> held = m_RestraintCharacters;
    for (const Handle<Character>& character : held) {
        const Handle<Transform> height = character ? character->Transforms()->Height() : nullptr;
        const Handle<Collider> collider =
            height ? height->GetSceneObject()->GetComponentInChildren<Collider>(Inactive::Include) : nullptr;
        const HitInfo hit = handler->CreateHitInfo(collider);
        if (hit.IsValid() && handler->TestHit(hit, volume))
            handler->OnHit(hit, volume);
    }
}

void FromRestraintModule::Update() {
    // Drops characters that are gone, so that the loop below can use each handle unchecked.
    std::erase_if(m_RestraintCharacters, [](const Handle<Character>& held) { return !held; });
    if (m_RestraintCharacters.empty() || !m_ToRestraintAttachNode)
        return;
    const Vector3 node = m_ToRestraintAttachNode->Position();
    for (const Handle<Character>& character : m_RestraintCharacters) {
        // The body itself, not where a decoy may stand in for it as a target.
        const Vector3 position = character->RootTransform()->Position();
        const Vector3 offset = node - position;
        // The speed is a distance per Update, not scaled by time. At speed 0.5 and 2 away, the
        // character moves 0.5 and is 1.5 away; once within 0.5 it is put exactly on the node,
        // without overshooting.
        const bool isStep = m_ToRestraintAttachSpeed > 0 && offset.Magnitude() > m_ToRestraintAttachSpeed;
        const Vector3 to = isStep ? position + offset.Normalized() * m_ToRestraintAttachSpeed : node;
        character->Physics()->SetPosition(to);
    }
}

} // namespace Velk
