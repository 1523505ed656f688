/*
 * Plays effects for sequence events and changes the material values, emission colour, face and
 * weapon parents of the event's character. Both effect events take the same path: Initalize hashes
 * the effect name and its element variants, LoadAsset declares the names to load, and Begin picks
 * the hash for the character's element and hands it to the effect player. Initalize therefore has
 * to run before Begin. The looping effect is stopped by End, while the one-shot keeps nothing to
 * stop. The other events act directly on the renderer or an optional module and do nothing when it
 * is missing.
 */
#include "presentation/sequences/events/EffectEvents.h"

#include "actors/appearance/ShaderProperties.h"
#include "actors/character/ChangeColorModule.h"
#include "actors/character/ChangeableWeapon.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterEffectPlayer.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "combat/status/CharacterStatus.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "ingame/flow/InGameManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sequences/SequenceEventAssetLoader.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(EffectEvent) {}
VELK_REGISTER(EffectOneshotEvent) {}
VELK_REGISTER(ShaderParamChangeEvent) {}
VELK_REGISTER(ChangeEmissionColorEvent) {}
VELK_REGISTER(ChangeFaceEvent) {}
VELK_REGISTER(ChangeWeaponNodeEvent) {}

namespace {

// The player comes from the sequence's context, not from the character. A missing context, a
// missing entry and an entry of another type all give null, so callers need a single check.
Ptr<IEffectPlayer> ResolveEffectPlayer(const SequenceEvent& event, const Ptr<SequenceObjectContainer>& context) {
    const Value* value = context ? context->Find(SequenceObjectName::EffectPlayer()) : nullptr;
    (void)event;
    return value && value->Is<Ptr<IEffectPlayer>>() ? value->As<Ptr<IEffectPlayer>>() : nullptr;
}

} // namespace

void ElementEffectHashes::Initialize(const std::string& effectName, const ElementEffectsStruct& elementEffects) {
    // Hashed first, because the element table is looked up by this hash.
    m_EffectHash = EffectManager::NameToHash(effectName);
    m_ElementEffectHashs = elementEffects.GetEffectElementHashs(m_EffectHash);
}

int ElementEffectHashes::Get(ElementalType element) const {
    const int slot = static_cast<int>(element);
    // The element's number is the index. With 3 entries, elements 0 to 2 read their own slot,
    // while 3 or -1 falls back to the plain hash.
    if (m_ElementEffectHashs.empty() || slot < 0 || slot >= static_cast<int>(m_ElementEffectHashs.size()))
        return m_EffectHash;
    return m_ElementEffectHashs[slot];
}

void ElementEffectHashes::Declare(SequenceEventAssetLoader& loader, const std::string& effectName,
                                  const ElementEffectsStruct& elementEffects) {
    for (const ElementalType element : loader.ElementsToLoad())
        loader.AddEffect(elementEffects.GetEffectName(element, effectName));
}

// The looping effect.

void EffectEvent::Initalize() {
    // The hashes survive a repeated Initalize; the player settings below are written again each
    // time.
    if (!m_Hashes.IsInitialized())
        m_Hashes.Initialize(m_EffectName, m_ElementEffects);
    m_Player.Initialize(m_NodeName, m_FindInSubFirst, m_Position, m_Rotate, m_Scale);
    m_Player.SetTrack(m_IsTrackNodePosition, m_IsTrackNodeRotate, m_IsTrackNodeScale);
    m_Player.SetGrounding(m_IsGrounding, m_GroundingOffset);
    m_Player.SetWorld(m_IsWorldPosition);
}

void EffectEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<IEffectPlayer> effects = ResolveEffectPlayer(*this, Context());
    if (!character || !effects)
        return;
    // The event itself is the owner under which the effect plays, and End passes the same event to
    // Stop.
    const Ptr<SequenceEvent> owner(this);
    m_Player.Play(m_Hashes.Get(GetElementalType(character)), owner, character, *effects);
    if (m_IsRemoveOnChangeSequence)
        m_Player.SetRemoveOnChangeSequence(owner, character);
}

void EffectEvent::End() {
    // Does not ask for the character, unlike Begin, so the effect is still stopped when the
    // character is gone.
    if (const Ptr<IEffectPlayer> effects = ResolveEffectPlayer(*this, Context()))
        m_Player.Stop(Ptr<SequenceEvent>(this), effects);
}

void EffectEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ElementEffectHashes::Declare(loader, m_EffectName, m_ElementEffects);
}

// The one-shot effect.

void EffectOneshotEvent::Initalize() {
    if (!m_Hashes.IsInitialized())
        m_Hashes.Initialize(m_EffectName, m_ElementEffects);
}

// An empty name means the character's own transform. With m_FindInSubFirst, FindSub gets the first
// try and Find is the fallback. Null means that the node was not found or that the character has
// no transforms.
Handle<Transform> EffectOneshotEvent::FindNode(const Character& character) const {
    if (m_NodeName.empty())
        return character.GetTransform();
    const Ptr<CharacterTransform> transforms = character.Transforms();
    if (!transforms)
        return nullptr;
    const Handle<Transform> inSub = m_FindInSubFirst ? transforms->FindSub(m_NodeName) : nullptr;
    return inSub ? inSub : transforms->Find(m_NodeName);
}

Vector3 EffectOneshotEvent::Grounded(Vector3 position) const {
    // Replaces the height instead of adding to it: with the ground at 2 and an offset of 0.5, a
    // position at y = 7 ends at 2.5.
    if (m_IsGrounding)
        position.y = InGameManager::GetGroundHeight(position) + m_GroundingOffset;
    return position;
}

void EffectOneshotEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    if (!character)
        return;
    const Handle<Transform> node = FindNode(*character);
    if (!node) {
        EngineLog::Error(Format("[{0}] ノード({1})が{2}の子要素から見つかりませんでした。", GetTypeInfo().Name(),
                                m_NodeName, character->GetSceneObject()->Name()));
        return;
    }
    const Ptr<IEffectPlayer> effects = ResolveEffectPlayer(*this, Context());
    if (!effects)
        return;
    Vector3 scale = m_Scale;
    // The effect grows with the collider: a rate of 1.5 turns a scale of (1, 1, 2) into (1.5, 1.5,
    // 3). World placement below passes m_Scale and ignores the rate.
    if (const Ptr<CharacterStatus> status = character->Status(); status && status->ColliderRadiusRate() != 1)
        scale = scale * status->ColliderRadiusRate();
    const int hash = m_Hashes.Get(GetElementalType(character));
    const Quaternion rotation = Quaternion::Euler(m_Rotate);

    const bool tracksAll = m_IsTrackNodePosition && m_IsTrackNodeRotate && m_IsTrackNodeScale;
    const bool tracksAny = m_IsTrackNodePosition || m_IsTrackNodeRotate || m_IsTrackNodeScale;
    const bool freezesAny = m_IsFreezePosition || m_IsFreezeRotate || m_IsFreezeScale;
    // The order of the cases decides: world placement wins over the track flags, and full tracking
    // is taken before the mixed case, so the freeze flags are not passed on when all three
    // channels track. Grounding applies only to the two PlayOneShot cases.
    if (m_IsWorldPosition) {
        effects->PlayOneShot(hash, Grounded(m_Position), rotation, m_Scale);
    } else if (tracksAll) {
        effects->PlayOneShotAndTrack(hash, m_Position, rotation, scale, node);
    } else if (tracksAny || freezesAny) {
        // Each channel pairs its track flag with its freeze flag. Tracking the position alone
        // gives {true, false} there and {false, false} for the other two.
        EffectHandler::Channels channels;
        channels.Position = {m_IsTrackNodePosition, m_IsFreezePosition};
        channels.Rotation = {m_IsTrackNodeRotate, m_IsFreezeRotate};
        channels.Scale = {m_IsTrackNodeScale, m_IsFreezeScale};
        effects->PlayOneShotAndSelectTrack(hash, channels, m_Position, rotation, scale, node);
    } else {
        // Nothing follows the node here, so its placement is resolved once. The event's rotation
        // is applied in the node's space, and grounding comes after TransformPoint because it sets
        // a world height. A scale of (2, 2, 2) on a node with local scale (0.5, 1, 1) gives (1, 2,
        // 2).
        effects->PlayOneShot(hash, Grounded(node->TransformPoint(m_Position)), node->Rotation() * rotation,
                             Vector3::Scale(scale, node->LocalScale()));
    }
    if (m_IsRemoveOnChangeSequence && character->EffectPlayer())
        character->EffectPlayer()->SetReservedRemoveOnChangeSequenceEffect(Ptr<SequenceEvent>(this));
}

void EffectOneshotEvent::LoadAsset(SequenceEventAssetLoader& loader, const Action<>& /*onLoaded*/) {
    ElementEffectHashes::Declare(loader, m_EffectName, m_ElementEffects);
}

// Materials, faces and weapons.

namespace {

/// Stops the character's material tween when its motion completes or is cancelled, once.
struct ShaderParamStop final : Object {
    Subscription onComplete;
    Subscription onCancel;

    void Stop(const Handle<Character>& character) {
        // Both subscriptions go, whichever signal came, so that a later one cannot stop the
        // animation of a following motion.
        onComplete.Dispose();
        onCancel.Dispose();
        if (character && character->GetCharacterRenderer())
            character->GetCharacterRenderer()->StopMultiPropertyAnimation();
    }
};

} // namespace

void ShaderParamChangeEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<CharacterRenderer> renderer = character ? character->GetCharacterRenderer() : nullptr;
    const Ptr<SequencePlayer> player = character ? character->GetSequencePlayer() : nullptr;
    if (!renderer || !player)
        return;
    renderer->PlayMultiPropertyAnimation(Ptr<ShaderParamChangeEvent>(this));
    // Both callbacks capture this object, so it outlives Begin without the event holding it. The
    // motion key they receive is ignored: the next completion or cancel on this player stops the
    // animation.
    const auto stop = Make<ShaderParamStop>();
    stop->onComplete = player->onComplete.Subscribe(stop, [stop, character](MotionKey) { stop->Stop(character); });
    stop->onCancel = player->onCancel.Subscribe(stop, [stop, character](MotionKey) { stop->Stop(character); });
}

void ChangeEmissionColorEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    const Ptr<ChangeColorModule> color = character ? character->Optional().ChangeColorModule.Module() : nullptr;
    // A running change keeps its colours: the fields below belong to the character's one module,
    // so writing them now would alter that change.
    if (!color || color->IsActive())
        return;
    color->m_StartColor = m_StartColor;
    color->m_EndColor = m_EndColor;
    color->m_EnableColorChange = true;
    color->m_ShaderProperties = ShaderProperties::EmissionColor();
    color->Start(m_Time, m_ResetOnFinished, m_ResetOnChangeSequence);
}

void ChangeFaceEvent::Begin() {
    const Handle<Character> character = GetCharacter();
    // Nothing puts the former face back, as the class overrides only Begin.
    if (const Ptr<CharacterRenderer> renderer = character ? character->GetCharacterRenderer() : nullptr)
        renderer->SetFaceType(static_cast<CharacterFaceType>(m_FaceType));
}

// A toggle without a direction: the weapons return to their first parents only if each Begin is
// followed by exactly one End or Abort.
void ChangeWeaponNodeEvent::SwitchParent() const {
    const Handle<Character> character = GetCharacter();
    if (const Ptr<ChangeableWeapon> weapon = character ? character->Optional().Weapon.Module() : nullptr)
        weapon->SwitchParent();
}

} // namespace Velk
