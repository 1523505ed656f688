/*
 * Builds the cross-fade tables of a character's sequence player by matching authored transition
 * data against the clips the character has. Process gathers the clip sets through
 * GetAnimationSets, hands them to CreateTransition and gives the result to the sequence player.
 * The monster and player setups widen the gathering, and the player's also makes a second table
 * for the rider. The assets have to be loaded before Process runs, because it does not wait for
 * them.
 */
#include "actors/motions/AnimationTransitions.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "actors/motions/PlayerSkillSequences.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

void Append(std::vector<Ptr<AnimationSet>>& sets, const Ptr<AnimationSetList>& list) {
    // A missing list adds nothing, so callers can pass on whatever an asset returns.
    if (list)
        sets.insert(sets.end(), list->begin(), list->end());
}

} // namespace

AssetPath::SharedPathData PlayerAnimationTransitionAsset::CreateAssetName() const {
    return AssetPath::Player_Animation::SharedNameData("m", static_cast<int32_t>(m_MountType), 0, "transition", "");
}

AssetPath::SharedPathData MonsterAnimationTransitionAsset::CreateAssetName() const {
    return AssetPath::Enemy_Animation::SharedNameData(m_MotionId, "transition");
}

std::vector<Ptr<AnimationSet>> CharacterAnimationTransitionSetup::GetAnimationSets() const {
    std::vector<Ptr<AnimationSet>> sets;
    if (m_CommonSequenceAsset)
        Append(sets, m_CommonSequenceAsset->MotionList());
    return sets;
}

std::vector<Ptr<AnimationSet>> MonsterAnimationTransitionSetup::GetAnimationSets() const {
    std::vector<Ptr<AnimationSet>> sets = CharacterAnimationTransitionSetup::GetAnimationSets();
    if (m_AdditionalSequenceAsset)
        Append(sets, m_AdditionalSequenceAsset->MotionList());
    return sets;
}

Ptr<AnimationTransitionSet> CharacterAnimationTransitionSetup::CreateTransition(
    const std::vector<Ptr<AnimationSet>>& sets) const {
    // Gives null when no transition asset was set or its data is absent; both Process methods test
    // the result before they use it.
    const Ptr<SerializedAnimationTransitionSet> data = m_TransitionAsset ? m_TransitionAsset->GetAsset() : nullptr;
    return data ? data->CreateTransition(sets) : nullptr;
}

bool CharacterAnimationTransitionSetup::HasTransitionData() const {
    return m_TransitionAsset && m_TransitionAsset->GetAsset();
}

void CharacterAnimationTransitionSetup::Process(const Handle<Character>& character) {
    // Without a table there is nothing to make, and the clips are not gathered.
    if (!HasTransitionData())
        return;
    // The virtual GetAnimationSets brings in a monster's additional clips, so that setup needs no
    // Process of its own. No second table is passed.
    if (const Ptr<AnimationTransitionSet> main = CreateTransition(GetAnimationSets()))
        character->GetSequencePlayer()->SetAnimationTransition(main, nullptr);
}

std::vector<Ptr<AnimationSet>> PlayerAnimationTransitionSetup::GetAnimationSets() const {
    std::vector<Ptr<AnimationSet>> sets = CharacterAnimationTransitionSetup::GetAnimationSets();
    if (m_PlayerSkillSequence)
        for (const auto& list : m_PlayerSkillSequence->MainMotionLists())
            Append(sets, list->GetLoadAsset());
    return sets;
}

std::vector<Ptr<AnimationSet>> PlayerAnimationTransitionSetup::GetSubAnimationSets() const {
    std::vector<Ptr<AnimationSet>> sets;
    if (m_PlayerSubMotion)
        Append(sets, m_PlayerSubMotion->GetAsset());
    // SubMotionLists returns a pointer that may be null, in which case only the rider's own clips
    // are returned.
    if (const auto* lists = m_PlayerSkillSequence ? m_PlayerSkillSequence->SubMotionLists() : nullptr)
        for (const auto& list : *lists)
            Append(sets, list->GetLoadAsset());
    return sets;
}

void PlayerAnimationTransitionSetup::Process(const Handle<Character>& character) {
    if (!HasTransitionData())
        return;
    const Ptr<AnimationTransitionSet> main = CreateTransition(GetAnimationSets());
    // Without a main table the sequence player is left as it is, and no rider's table is tried.
    if (!main)
        return;
    // The rider's own motions decide: rider lists of attacks alone make no table. Both tables come
    // from the same transition data, each against its own clips.
    const Ptr<AnimationTransitionSet> sub =
        m_PlayerSubMotion && m_PlayerSubMotion->GetAsset() ? CreateTransition(GetSubAnimationSets()) : nullptr;
    character->GetSequencePlayer()->SetAnimationTransition(main, sub);
}

} // namespace Velk
