#pragma once

#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/ICharacterSetup.h"
#include "data/GameEnums.h"
#include "data/characters/CharacterEnums.h"
#include "presentation/animation/AnimationSet.h"

namespace Velk {

class CharacterBuilder;

/// The party stage's formation clips of a mount type's monster: "mm_{type:D2}_ui_formation" under the player's
/// town assets. A type without them is no error.
class UIPartyEditMonsterAnimationAsset final : public CheckedSingleAsset<AnimationSetList> {
public:
    explicit UIPartyEditMonsterAnimationAsset(MountType mountType)
        : CheckedSingleAsset(false), m_MountType(mountType) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    MountType m_MountType;
};

/// The rider's formation clips by mount type and body shape: "pm_{type:D2}_{shape:D2}_ui_formation".
class UIPartyEditHumanAnimationAsset final : public CheckedSingleAsset<AnimationSetList> {
public:
    UIPartyEditHumanAnimationAsset(MountType mountType, CharacterBodyShape bodyShape)
        : CheckedSingleAsset(false), m_MountType(mountType), m_BodyShape(bodyShape) {}

protected:
    AssetPath::SharedPathData CreateAssetName() const override;

private:
    MountType m_MountType;
    CharacterBodyShape m_BodyShape;
};

/// Gives a unit of the party stage its appear motion from the formation clips: the monster's as the main clips, the
/// rider's as the sub clips. Without either list the unit keeps the motions it has.
class UIPartyEditAnimationSetup final : public Object, public ICharacterSetup {
public:
    UIPartyEditAnimationSetup(Ptr<UIPartyEditMonsterAnimationAsset> monster, Ptr<UIPartyEditHumanAnimationAsset> human)
        : m_MonsterAnimation(std::move(monster)), m_HumanAnimation(std::move(human)) {}

    void Process(const Handle<Character>& character) override;

private:
    Ptr<UIPartyEditMonsterAnimationAsset> m_MonsterAnimation;
    Ptr<UIPartyEditHumanAnimationAsset> m_HumanAnimation;
};

namespace UIPartyEditAnimationSetupExtensions {
/// Adds the two formation clip lists of the mount type and body shape to the build.
void UIPartyEditFormationAnimationAsset(CharacterBuilder& builder, MountType mountType, CharacterBodyShape bodyShape);
/// Adds the set-up over the two formation clip lists that the build holds.
void UIPartyEditFormationAnimationSetup(CharacterBuilder& builder);
} // namespace UIPartyEditAnimationSetupExtensions

} // namespace Velk
