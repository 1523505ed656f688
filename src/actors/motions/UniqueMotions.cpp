/*
 * Loads a human's personal idle clip while a character is built, then plays it in place of the
 * idle from the character's sequences. The build asset runs the list's loading routine and
 * publishes the list when that ends. The set-up looks that asset up through the builder, adds a
 * controller to the character's scene object and hands it the list. A play by key then asks the
 * list first and falls back on the sequences. The asset has to be in the builder before the set-up
 * is added, and loaded before the set-up is processed.
 */
#include "actors/motions/UniqueMotions.h"

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

VELK_REGISTER(CharacterUniqueMotionList) {
    VELK_FIELDS(m_IdleMotion);
}

VELK_REGISTER(HumanUniqueMotionController) {}

namespace {

/// The personal idle is the first clip of the personality's talk set.
constexpr int32_t PERSONAL_IDLE_CLIP = 0;

} // namespace

// The lists.

Routine DefaultCharacterUniqueMotionList::LoadDefaultClips(int32_t personality, CharacterBodyShape bodyShape) {
    const auto handler = Make<ParallelProcessHandler>();
    // Counted before the load starts, so that a callback that runs at once still has its count to
    // take down. Each path below calls Sub once, also when the load yields no clip; otherwise the
    // wait would not end.
    handler->Add();
    const AssetPath::AssetPathData path =
        AssetPath::Human_Talk_Common::NameData(personality, static_cast<int32_t>(bodyShape), PERSONAL_IDLE_CLIP);
    // The personal idle is optional: a name the manifest lacks is not asked for.
    if (IsInManifest(path, /*required=*/false)) {
        ResourceManager::I()->Load<AnimationClip>(path,
                                                  {this,
                                                   [this, handler](const Ptr<AnimationClip>& clip) {
                                                       // Without its clip the idle is the shared sequence's.
                                                       if (clip)
                                                           m_MotionDict[static_cast<int32_t>(MotionKey::Idle)] = clip;
                                                       handler->Sub();
                                                   }},
                                                  /*isCache=*/false);
    } else {
        handler->Sub();
    }
    co_await handler->WaitForCompletion();
}

// Only clips that did load are stored, so true comes with a clip; after a missing or failed load,
// `Idle` gives false and null.
bool DefaultCharacterUniqueMotionList::TryGet(MotionKey key, Ptr<AnimationClip>& clip) const {
    const auto found = m_MotionDict.find(static_cast<int32_t>(key));
    clip = found != m_MotionDict.end() ? found->second : nullptr;
    return found != m_MotionDict.end();
}

// True for `Idle` even when no clip was authored, so callers must test the clip as well as the
// result.
bool CharacterUniqueMotionList::TryGet(MotionKey key, Ptr<AnimationClip>& clip) const {
    clip = key == MotionKey::Idle ? m_IdleMotion : nullptr;
    return key == MotionKey::Idle;
}

// The build asset.

HumanUniqueMotionListAsset::HumanUniqueMotionListAsset(const CharacterModel& character) {
    // Without a profile the defaults stay: personality 0 and the `Middle` body shape.
    if (const Ptr<CharacterProfileModel> profile = character.CharacterProfile()) {
        m_Personality = profile->Personality;
        m_BodyShape = profile->BodyShape;
    }
}

Routine HumanUniqueMotionListAsset::Execute() {
    const auto list = Make<DefaultCharacterUniqueMotionList>();
    co_await list->LoadDefaultClips(m_Personality, m_BodyShape);
    // Set only after the wait, so `Asset()` never shows a list that is still loading. A list
    // without a clip completes too.
    m_Asset = list;
    m_Completed = true;
}

CharacterBuilder& HumanUniqueMotionListAssetExtensions::HumanUniqueMotionListAsset(CharacterBuilder& builder,
                                                                                   const CharacterModel& character) {
    // Qualified, because the function's own name hides the class here.
    builder.AddAsset(Make<Velk::HumanUniqueMotionListAsset>(character));
    return builder;
}

CharacterBuilder& HumanUniqueMotionListAssetExtensions::HumanUniqueMotionListAsset(CharacterBuilder& builder,
                                                                                   int32_t personality,
                                                                                   CharacterBodyShape bodyShape) {
    builder.AddAsset(Make<Velk::HumanUniqueMotionListAsset>(personality, bodyShape));
    return builder;
}

// The controller.

void HumanUniqueMotionController::Setup(const Handle<Character>& character, Ptr<IHasMotionAnimationClip> list) {
    // The character must be valid, as it is dereferenced below; the list may be null, which sends
    // every key to the sequences.
    m_Character = character;
    m_MotionList = std::move(list);
    m_Player = character->GetSequencePlayer()->GetNonSequenceAnimationPlayer();
}

void HumanUniqueMotionController::Play(MotionKey key, float transitionTime, float startTime) {
    Ptr<AnimationClip> clip;
    // The clip is tested too, since a list may know the key and hold nothing. `Fall`, which
    // neither list has, goes on to the character.
    if (m_MotionList && m_MotionList->TryGet(key, clip) && clip) {
        m_Player.Play(clip, transitionTime, startTime);
        return;
    }
    if (m_Character)
        m_Character->PlayAnimation(key, -1, 0, false, 0, {}, {});
}

Ptr<AnimationClip> HumanUniqueMotionController::ClipOf(MotionKey key) const {
    Ptr<AnimationClip> clip;
    return m_MotionList && m_MotionList->TryGet(key, clip) ? clip : nullptr;
}

void HumanUniqueMotionController::PlayImmediate(MotionKey key) {
    Ptr<AnimationClip> clip;
    if (m_MotionList && m_MotionList->TryGet(key, clip) && clip) {
        m_Player.PlayImmediate(clip);
        return;
    }
    if (m_Character)
        m_Character->GetSequencePlayer()->PlayImmediate(key, 0, 0, 0);
}

void HumanUniqueMotionController::Play(const Ptr<AnimationClip>& clip, float transitionTime, float startTime) {
    m_Player.Play(clip, transitionTime, startTime);
}

void HumanUniqueMotionController::TrySetDefaultAnimation(
    MotionKey key, const std::function<bool(const Ptr<AnimationClip>&)>& condition) {
    Ptr<AnimationClip> clip;
    // An empty condition accepts any clip; a given one is called only with a clip that exists.
    if (!m_MotionList || !m_MotionList->TryGet(key, clip) || !clip || (condition && !condition(clip)))
        return;
    m_Player.SetDefault(clip);
}

void HumanUniqueMotionController::WhenDestroyed() {
    if (m_Player.IsValid())
        m_Player.Dispose();
    m_Player = {};
}

// The set-up.

void OutgameHumanUniqueMotionSetup::Process(const Handle<Character>& character) {
    const Handle<HumanUniqueMotionController> controller =
        character->GetSceneObject()->AddComponent<HumanUniqueMotionController>();
    // The list is taken once, here: if the asset were still loading, the controller would keep
    // null and use the sequences from then on.
    if (controller)
        controller->Setup(character, m_MotionList ? m_MotionList->Asset() : nullptr);
}

CharacterBuilder& OutgameHumanUniqueMotionSetupExtensions::OutgameHumanUniqueMotionSetup(CharacterBuilder& builder) {
    builder.AddSetup(
        Make<Velk::OutgameHumanUniqueMotionSetup>()->SetMotionList(builder.FindAsset<HumanUniqueMotionListAsset>()));
    return builder;
}

} // namespace Velk
