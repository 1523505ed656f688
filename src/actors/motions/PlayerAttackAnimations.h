#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "actors/motions/CharacterAnimationSet.h"
#include "assets/resources/ResourceLoader.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "presentation/animation/AnimationSet.h"

namespace Velk {

class CharacterBuilder;
struct CharacterModel;

/// The clip lists of a list of attacks, turned into named clip sets that are played for show, without the attacks'
/// sequences: the farm's mount monsters, with or without their rider.
class PlayerAttackAnimationAsset final : public Object, public ICharacterAssetBase {
public:
    using Loaders = std::vector<std::unique_ptr<ResourceHolderLoader<AnimationSetList>>>;

    /// Without rider.
    PlayerAttackAnimationAsset(MountType mountType, std::vector<int32_t> attackIds);
    /// With the rider's clips of that body shape.
    PlayerAttackAnimationAsset(MountType mountType, std::vector<int32_t> attackIds, CharacterBodyShape bodyShape);
    ~PlayerAttackAnimationAsset() override;

    bool Completed() const override { return m_Completed; }
    Routine Execute() override;
    /// Releases every loader without unloading what the loaded lists hold.
    void Dispose() override;
    /// The clip sets, attack by attack and entry by entry; empty until loaded.
    const std::vector<Ptr<CharacterAnimationSet>>& GetAsset() const { return m_Asset; }
    bool HasSub() const { return m_HasSub; }
    /// The mount's clip lists, one loader per attack id once loading began.
    const Loaders& MotionLists() const { return m_MotionLists; }
    /// The rider's; none without rider.
    const Loaders* SubMotionLists() const { return m_SubMotionLists ? &*m_SubMotionLists : nullptr; }

    AssetPath::AssetPathData MainMotionListName(int32_t attackId) const;
    AssetPath::AssetPathData SubMotionListName(int32_t attackId) const;

    /// Appends main entry j with rider entry j, up to the shorter list; without rider clips, every main entry alone.
    static void AppendSets(std::vector<Ptr<CharacterAnimationSet>>& sets, const AnimationSetList& main,
                           const AnimationSetList* sub);

private:
    void BuildSets();

    Loaders m_MotionLists;
    std::optional<Loaders> m_SubMotionLists;
    std::vector<Ptr<CharacterAnimationSet>> m_Asset;
    bool m_Completed = false;
    MountType m_MountType;
    std::vector<int32_t> m_AttackIds;
    bool m_HasSub;
    int32_t m_BodyShape;
};

namespace PlayerAttackAnimationAssetExtensions {

/// The clips of the given attacks, without rider.
void PlayerAttackAnimation(CharacterBuilder& builder, MountType mountType, std::vector<int32_t> attackIds);
/// The tap combo's attacks of the mount type, in table order; with the rider's clips of the character record's body
/// shape when one is given.
void FarmAttackAnimation(CharacterBuilder& builder, MountType mountType, const Ptr<CharacterModel>& characterModel);

} // namespace PlayerAttackAnimationAssetExtensions

} // namespace Velk
