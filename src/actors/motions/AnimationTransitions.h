#pragma once

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/GameEnums.h"
#include "presentation/animation/SerializedAnimationTransitionSet.h"

namespace Velk {

class CharacterSequenceAsset;
class PlayerSkillSequenceAsset;
class PlayerSubMotionAsset;

/// The cross-fade times of a player's clips by mount type. Without one the default time applies.
class PlayerAnimationTransitionAsset final : public CheckedSingleAsset<SerializedAnimationTransitionSet> {
public:
    explicit PlayerAnimationTransitionAsset(MountType mountType) : CheckedSingleAsset(false), m_MountType(mountType) {}

protected:
    AssetPath::AssetPathData CreateAssetName() const override;

private:
    MountType m_MountType;
};

/// The cross-fade times of a monster's clips by its motion set.
class MonsterAnimationTransitionAsset final : public CheckedSingleAsset<SerializedAnimationTransitionSet> {
public:
    explicit MonsterAnimationTransitionAsset(int32_t motionId) : CheckedSingleAsset(false), m_MotionId(motionId) {}

protected:
    AssetPath::AssetPathData CreateAssetName() const override;

private:
    int32_t m_MotionId;
};

/// Turns the transition data into the tables of the character's animation players, against the clips it loaded.
class CharacterAnimationTransitionSetup : public Object, public ICharacterSetup {
public:
    CharacterAnimationTransitionSetup(Ptr<CheckedSingleAsset<SerializedAnimationTransitionSet>> transition,
                                      Ptr<CharacterSequenceAsset> commonSequence)
        : m_TransitionAsset(std::move(transition)), m_CommonSequenceAsset(std::move(commonSequence)) {}
    void Process(const Handle<Character>& character) override;

protected:
    /// The common list's clips.
    virtual std::vector<Ptr<AnimationSet>> GetAnimationSets() const;
    Ptr<AnimationTransitionSet> CreateTransition(const std::vector<Ptr<AnimationSet>>& sets) const;

    Ptr<CheckedSingleAsset<SerializedAnimationTransitionSet>> m_TransitionAsset;
    Ptr<CharacterSequenceAsset> m_CommonSequenceAsset;
};

/// An enemy's or a companion monster's, with the clips of its additional list too.
class MonsterAnimationTransitionSetup final : public CharacterAnimationTransitionSetup {
public:
    MonsterAnimationTransitionSetup(Ptr<CheckedSingleAsset<SerializedAnimationTransitionSet>> transition,
                                    Ptr<CharacterSequenceAsset> commonSequence,
                                    Ptr<CharacterSequenceAsset> additionalSequence)
        : CharacterAnimationTransitionSetup(std::move(transition), std::move(commonSequence)),
          m_AdditionalSequenceAsset(std::move(additionalSequence)) {}

protected:
    /// The common list's clips, then the additional list's.
    std::vector<Ptr<AnimationSet>> GetAnimationSets() const override;

private:
    Ptr<CharacterSequenceAsset> m_AdditionalSequenceAsset;
};

/// A player's, with the rider's table from the rider's clips.
class PlayerAnimationTransitionSetup final : public CharacterAnimationTransitionSetup {
public:
    PlayerAnimationTransitionSetup(Ptr<CheckedSingleAsset<SerializedAnimationTransitionSet>> transition,
                                   Ptr<CharacterSequenceAsset> commonSequence, Ptr<PlayerSubMotionAsset> subMotion,
                                   Ptr<PlayerSkillSequenceAsset> skillSequence)
        : CharacterAnimationTransitionSetup(std::move(transition), std::move(commonSequence)),
          m_PlayerSubMotion(std::move(subMotion)), m_PlayerSkillSequence(std::move(skillSequence)) {}
    void Process(const Handle<Character>& character) override;
    /// The common clips, then those of every attack's main list, attack by attack.
    std::vector<Ptr<AnimationSet>> GetAnimationSets() const override;
    /// The rider's clips, then those of every attack's rider list.
    std::vector<Ptr<AnimationSet>> GetSubAnimationSets() const;

private:
    Ptr<PlayerSubMotionAsset> m_PlayerSubMotion;
    Ptr<PlayerSkillSequenceAsset> m_PlayerSkillSequence;
};

} // namespace Velk
