#pragma once

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "presentation/animation/AnimationSet.h"

namespace Velk {

class CharacterBuilder;

/// A clip list that a build loads on its own.
using AnimationSetListAsset = CheckedSingleAsset<AnimationSetList>;

/// The town idle loop (clip 0) and the idle before the quest board (clip 1) of a town human.
class PlayerTownHumanIdleAnimationAsset final : public CheckedSingleAsset<AnimationSetList> {
public:
    PlayerTownHumanIdleAnimationAsset(CharacterBodyShape bodyShape, Gender gender)
        : m_BodyShape(bodyShape), m_Gender(gender) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    CharacterBodyShape m_BodyShape;
    Gender m_Gender;
};

/// Gives a town human its town idles, its personal run and run ends, and stands it in the town idle.
class PlayerTownHumanSequenceSetup final : public Object, public ICharacterSetup {
public:
    /// The town idles: the loop as clip 0, the idle before the quest board as clip 1.
    Ptr<PlayerTownHumanSequenceSetup> SetIdleAnimation(Ptr<AnimationSetListAsset> idleAnimation) {
        m_IdleAnimation = std::move(idleAnimation);
        return Ptr<PlayerTownHumanSequenceSetup>(this);
    }

    /// "_002" for personalities 0, 1, 2 and 7, "_001" for 3 to 6, empty otherwise.
    static std::string PersonalitySuffix(int32_t personality);
    static std::string GetTownRunAnimationName(int32_t personality);
    static std::string GetTownRunEndLeftAnimationName(int32_t personality);
    static std::string GetTownRunEndRightAnimationName(int32_t personality);

    void Process(const Handle<Character>& character) override;

private:
    Ptr<AnimationSetListAsset> m_IdleAnimation;
};

/// The idle of a mount monster that stands as a talk partner (clip 0).
class NpcTalkMountMonsterIdleAnimationAsset final : public CheckedSingleAsset<AnimationSetList> {
public:
    explicit NpcTalkMountMonsterIdleAnimationAsset(MountType mountType) : m_MountType(mountType) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    MountType m_MountType;
};

/// Stands a talking mount monster in its talk idle, which also answers for its idle.
class NpcTalkMountMonsterSequenceSetup final : public Object, public ICharacterSetup {
public:
    /// The talk idle as clip 0.
    Ptr<NpcTalkMountMonsterSequenceSetup> SetIdleAnimation(Ptr<AnimationSetListAsset> idleAnimation) {
        m_IdleAnimation = std::move(idleAnimation);
        return Ptr<NpcTalkMountMonsterSequenceSetup>(this);
    }

    void Process(const Handle<Character>& character) override;

private:
    Ptr<AnimationSetListAsset> m_IdleAnimation;
};

namespace PlayerTownHumanSequenceSetupExtensions {
/// Over the first clip list of the description, which the town human's idle asset must be.
void PlayerTownHumanSequenceSetup(CharacterBuilder& builder);
} // namespace PlayerTownHumanSequenceSetupExtensions

namespace NpcTalkMountMonsterSequenceSetupExtensions {
/// Over the first clip list of the description, which the talk idle asset must be: it comes before the rider's list.
void NpcTalkMountMonsterSequenceSetup(CharacterBuilder& builder);
} // namespace NpcTalkMountMonsterSequenceSetupExtensions

} // namespace Velk
