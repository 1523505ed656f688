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
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    MountType m_MountType;
};

/// The cross-fade times of a monster's clips by its motion set.
class MonsterAnimationTransitionAsset final : public CheckedSingleAsset<SerializedAnimationTransitionSet> {
public:
    explicit MonsterAnimationTransitionAsset(int32_t motionId) : CheckedSingleAsset(false), m_MotionId(motionId) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    int32_t m_MotionId;
};

/// Turns the transition data into the tables of the character's animation players, against the clips it loaded.
class CharacterAnimationTransitionSetup : public Object, public ICharacterSetup {
public:
    using TransitionAsset = CheckedSingleAsset<SerializedAnimationTransitionSet>;

    Ptr<CharacterAnimationTransitionSetup> SetTransition(Ptr<TransitionAsset> transition) {
        m_TransitionAsset = std::move(transition);
        return Ptr<CharacterAnimationTransitionSetup>(this);
    }
    Ptr<CharacterAnimationTransitionSetup> SetCommonSequence(Ptr<CharacterSequenceAsset> commonSequence) {
        m_CommonSequenceAsset = std::move(commonSequence);
        return Ptr<CharacterAnimationTransitionSetup>(this);
    }
    void Process(const Handle<Character>& character) override;

protected:
    /// The common list's clips.
    virtual std::vector<Ptr<AnimationSet>> GetAnimationSets() const;
    /// The authored table has loaded; none makes no transitions.
    bool HasTransitionData() const;
    Ptr<AnimationTransitionSet> CreateTransition(const std::vector<Ptr<AnimationSet>>& sets) const;

    Ptr<TransitionAsset> m_TransitionAsset;
    Ptr<CharacterSequenceAsset> m_CommonSequenceAsset;
};

/// An enemy's or a companion monster's, with the clips of its additional list too.
class MonsterAnimationTransitionSetup final : public CharacterAnimationTransitionSetup {
public:
    Ptr<MonsterAnimationTransitionSetup> SetAdditionalSequence(Ptr<CharacterSequenceAsset> additionalSequence) {
        m_AdditionalSequenceAsset = std::move(additionalSequence);
        return Ptr<MonsterAnimationTransitionSetup>(this);
    }

protected:
    /// The common list's clips, then the additional list's.
    std::vector<Ptr<AnimationSet>> GetAnimationSets() const override;

private:
    Ptr<CharacterSequenceAsset> m_AdditionalSequenceAsset;
};

/// A player's, with the rider's table from the rider's clips.
class PlayerAnimationTransitionSetup final : public CharacterAnimationTransitionSetup {
public:
    /// The rider's motions of a mounted player; none on foot, where no rider's table is made.
    Ptr<PlayerAnimationTransitionSetup> SetPlayerSubMotion(Ptr<PlayerSubMotionAsset> subMotion) {
        m_PlayerSubMotion = std::move(subMotion);
        return Ptr<PlayerAnimationTransitionSetup>(this);
    }
    Ptr<PlayerAnimationTransitionSetup> SetPlayerSkillSequence(Ptr<PlayerSkillSequenceAsset> skillSequence) {
        m_PlayerSkillSequence = std::move(skillSequence);
        return Ptr<PlayerAnimationTransitionSetup>(this);
    }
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
