#include "actors/motions/AnimationTransitions.h"

#include "actors/character/Character.h"
#include "actors/motions/CharacterSequenceAssets.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {

namespace {

void Append(std::vector<Ptr<AnimationSet>>& sets, const Ptr<AnimationSetList>& list) {
    if (list)
        sets.insert(sets.end(), list->begin(), list->end());
}

} // namespace

AssetPath::AssetPathData PlayerAnimationTransitionAsset::CreateAssetName() const {
    return AssetPath::Player_Animation::NameData("m", static_cast<int32_t>(m_MountType), 0, "transition", "");
}

AssetPath::AssetPathData MonsterAnimationTransitionAsset::CreateAssetName() const {
    return AssetPath::Enemy_Animation::NameData(m_MotionId, "transition");
}

std::vector<Ptr<AnimationSet>> CharacterAnimationTransitionSetup::GetAnimationSets() const {
    std::vector<Ptr<AnimationSet>> sets;
    if (m_CommonSequenceAsset)
        Append(sets, m_CommonSequenceAsset->MotionList());
    if (m_AdditionalSequenceAsset)
        Append(sets, m_AdditionalSequenceAsset->MotionList());
    return sets;
}

Ptr<AnimationTransitionSet> CharacterAnimationTransitionSetup::CreateTransition(
    const std::vector<Ptr<AnimationSet>>& sets) const {
    const Ptr<SerializedAnimationTransitionSet> data = m_TransitionAsset ? m_TransitionAsset->GetAsset() : nullptr;
    return data ? data->CreateTransition(sets) : nullptr;
}

void CharacterAnimationTransitionSetup::Process(const Handle<Character>& character) {
    if (const Ptr<AnimationTransitionSet> main = CreateTransition(GetAnimationSets()))
        character->GetSequencePlayer()->SetAnimationTransition(main, nullptr);
}

void PlayerAnimationTransitionSetup::Process(const Handle<Character>& character) {
    const Ptr<AnimationTransitionSet> main = CreateTransition(GetAnimationSets());
    if (!main)
        return;
    Ptr<AnimationTransitionSet> sub;
    if (m_PlayerSubMotion && m_PlayerSubMotion->GetAsset()) {
        std::vector<Ptr<AnimationSet>> sets;
        Append(sets, m_PlayerSubMotion->GetAsset());
        VELK_PENDING("PlayerAnimationTransitionSetup: the skills' clips");
        sub = CreateTransition(sets);
    }
    character->GetSequencePlayer()->SetAnimationTransition(main, sub);
}

} // namespace Velk
