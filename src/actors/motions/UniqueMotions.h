#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/characters/CharacterEnums.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "presentation/animation/ExternalController.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;
class CharacterBuilder;
struct CharacterModel;

/// Motion keys that a character plays from loose clips rather than from its sequences.
class IHasMotionAnimationClip {
public:
    virtual ~IHasMotionAnimationClip() = default;
    /// False, with no clip, when the list has none for the key.
    virtual bool TryGet(MotionKey key, Ptr<AnimationClip>& clip) const = 0;
};

/// A human's personal idle, by personality and body shape; the only key it has is `Idle`.
class DefaultCharacterUniqueMotionList final : public Object, public IHasMotionAnimationClip {
public:
    /// Loads the personal idle clip without keeping its bundle open; a failed load stores an empty `Idle`.
    Routine LoadDefaultClips(int32_t personality, CharacterBodyShape bodyShape);
    bool TryGet(MotionKey key, Ptr<AnimationClip>& clip) const override;

private:
    std::map<int32_t, Ptr<AnimationClip>> m_MotionDict;
};

/// The authored form of the same look-up: one idle clip.
class CharacterUniqueMotionList final : public Asset, public IHasMotionAnimationClip {
public:
    bool TryGet(MotionKey key, Ptr<AnimationClip>& clip) const override;
    void SetIdleMotion(Ptr<AnimationClip> clip) { m_IdleMotion = std::move(clip); }

private:
    VELK_REFLECT(CharacterUniqueMotionList);

    Ptr<AnimationClip> m_IdleMotion;
};

/// The build asset of a human's unique motion list.
class HumanUniqueMotionListAsset final : public Object, public ICharacterAssetBase {
public:
    /// Personality and body shape from the character's profile.
    explicit HumanUniqueMotionListAsset(const CharacterModel& character);
    HumanUniqueMotionListAsset(int32_t personality, CharacterBodyShape bodyShape)
        : m_Personality(personality), m_BodyShape(bodyShape) {}

    bool Completed() const override { return m_Completed; }
    /// None until loading ends.
    const Ptr<IHasMotionAnimationClip>& Asset() const { return m_Asset; }
    Routine Execute() override;
    /// The clip is not held by the asset: nothing to release.
    void Dispose() override {}

private:
    Ptr<IHasMotionAnimationClip> m_Asset;
    bool m_Completed = false;
    int32_t m_Personality = 0;
    CharacterBodyShape m_BodyShape = CharacterBodyShape::Middle;
};

namespace HumanUniqueMotionListAssetExtensions {
CharacterBuilder& HumanUniqueMotionListAsset(CharacterBuilder& builder, const CharacterModel& character);
CharacterBuilder& HumanUniqueMotionListAsset(CharacterBuilder& builder, int32_t personality,
                                             CharacterBodyShape bodyShape);
} // namespace HumanUniqueMotionListAssetExtensions

/// Plays a motion from the character's unique list when it has one, else from its sequences.
class HumanUniqueMotionController final : public Component {
public:
    static constexpr float AUTO_TRANSITION = ExternalController::AUTO_BLEND;

    /// Takes the character's animation players over until it is destroyed.
    void Setup(const Handle<Character>& character, Ptr<IHasMotionAnimationClip> list);
    /// The list's clip with those times, else the key through the sequences (the times unused).
    void Play(MotionKey key, float transitionTime = AUTO_TRANSITION, float startTime = 0);
    void PlayImmediate(MotionKey key);
    void Play(const Ptr<AnimationClip>& clip, float transitionTime = AUTO_TRANSITION, float startTime = 0);
    /// Makes the list's clip for the key the default loop when the condition accepts it; else nothing changes.
    void TrySetDefaultAnimation(MotionKey key, const std::function<bool(const Ptr<AnimationClip>&)>& condition);
    bool IsCurrentClipLooping() const { return m_Player.IsCurrentClipLooping(); }
    /// The list's clip for the key, which Play plays; none when the key goes through the sequences.
    Ptr<AnimationClip> ClipOf(MotionKey key) const;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(HumanUniqueMotionController);

    NonSequenceAnimationPlayer m_Player;
    Ptr<IHasMotionAnimationClip> m_MotionList;
    Handle<Character> m_Character;
};

/// Places the unique motion controller on the character, with the first unique motion list of the description.
class OutgameHumanUniqueMotionSetup final : public Object, public ICharacterSetup {
public:
    Ptr<OutgameHumanUniqueMotionSetup> SetMotionList(Ptr<HumanUniqueMotionListAsset> motionList) {
        m_MotionList = std::move(motionList);
        return Ptr<OutgameHumanUniqueMotionSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

private:
    Ptr<HumanUniqueMotionListAsset> m_MotionList;
};

namespace OutgameHumanUniqueMotionSetupExtensions {
CharacterBuilder& OutgameHumanUniqueMotionSetup(CharacterBuilder& builder);
} // namespace OutgameHumanUniqueMotionSetupExtensions

} // namespace Velk
