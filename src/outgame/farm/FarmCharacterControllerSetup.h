#pragma once

#include "actors/assembly/ICharacterSetup.h"

namespace Velk {

class CharacterBuilder;
class CharacterSequenceAsset;
class PlayerAttackAnimationAsset;
class PlayerSubMotionAsset;
class CharacterAnimationSet;

/// Gives a character of the home field or the farm its `FarmCharacterController`, with the clip sets of its common
/// actions taken from its sequence asset and, when it has them, its attack clip sets; keeps its weapon in hand and
/// lets it be blown away and step aside.
class FarmCharacterControllerSetup final : public Object, public ICharacterSetup {
public:
    /// The action names of the common clip sets, in the order they are collected.
    static const std::vector<std::string>& CommonActionNames();

    Ptr<FarmCharacterControllerSetup> SetCommonSequence(Ptr<CharacterSequenceAsset> sequence,
                                                        Ptr<PlayerSubMotionAsset> subMotion);
    Ptr<FarmCharacterControllerSetup> SetAttackAnimation(Ptr<PlayerAttackAnimationAsset> attackAnimations);

    void Process(const Handle<Character>& character) override;
    /// For each common action the sequence asset has, the clip of its first motion sequence with, when sub clips
    /// are given, the rider's clip; an action the asset lacks adds nothing.
    std::vector<Ptr<CharacterAnimationSet>> CreateCommonAnimationSet() const;

private:
    Ptr<CharacterSequenceAsset> m_CommonSequence;
    Ptr<PlayerSubMotionAsset> m_CommonSubAnimation;
    Ptr<PlayerAttackAnimationAsset> m_AttackAnimations;
};

/// The entries that add the set-up, filled from the description's assets.
namespace FarmCharacterControllerSetupExtensions {

/// A rider on a mount: the player sequence, the rider's clips and the attack clips.
void FarmCharacterControllerSetup(CharacterBuilder& builder);
/// A mount monster alone: the player sequence and the attack clips.
void FarmCharacterControllerSetup_MountMonster(CharacterBuilder& builder);
/// A companion monster: its common sequence only.
void FarmCharacterControllerSetup_MonsterNoAttackAnimation(CharacterBuilder& builder);

} // namespace FarmCharacterControllerSetupExtensions

} // namespace Velk
