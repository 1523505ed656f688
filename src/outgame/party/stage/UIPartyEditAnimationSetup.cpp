/*
 * Builds asset names for the formation clips from the mount type and body shape, and registers the
 * loaded lists on a character as its Appear sequence. The two extension functions work on one
 * builder: the first adds the assets, the second finds them there by type and hands them to the
 * set-up, so the assets have to be added first. Process then reads the lists from those shared
 * asset objects.
 */
#include "outgame/party/stage/UIPartyEditAnimationSetup.h"

#include "actors/assembly/CharacterBuilder.h"
#include "actors/character/Character.h"
#include "engine/core/format/Format.h"
#include "presentation/animation/MotionKey.h"
#include "presentation/sequences/SequenceData.h"
#include "presentation/sequences/SequencePlayer.h"

namespace Velk {
namespace {

constexpr int APPEAR_CLIP = 0;

} // namespace

AssetPath::SharedPathData UIPartyEditMonsterAnimationAsset::CreateAssetName() const {
    // D2 pads to two digits: a mount type of value 3 gives "mm_03_ui_formation".
    return AssetPath::Player_Town::SharedNameData(Format("mm_{0:D2}_ui_formation", static_cast<int32_t>(m_MountType)));
}

AssetPath::SharedPathData UIPartyEditHumanAnimationAsset::CreateAssetName() const {
    // Mount type comes first, then body shape: values 3 and 1 give "pm_03_01_ui_formation".
    return AssetPath::Player_Town::SharedNameData(
        Format("pm_{0:D2}_{1:D2}_ui_formation", static_cast<int32_t>(m_MountType), static_cast<int32_t>(m_BodyShape)));
}

void UIPartyEditAnimationSetup::Process(const Handle<Character>& character) {
    const Ptr<AnimationSetList> monster = m_MonsterAnimation ? m_MonsterAnimation->GetAsset() : nullptr;
    const Ptr<AnimationSetList> human = m_HumanAnimation ? m_HumanAnimation->GetAsset() : nullptr;
    // An empty list counts as a missing one, since a count of 0 is not above index 0. One usable
    // list alone adds nothing.
    if (!monster || !human || monster->Count() <= APPEAR_CLIP || human->Count() <= APPEAR_CLIP)
        return;
    // The monster's clip and the rider's, both the first of their lists.
    character->GetSequencePlayer()->AddSequence(
        SequenceSet::CreateAssetRuntime(MotionKeyToString::Get(MotionKey::Appear)), monster, human);
}

void UIPartyEditAnimationSetupExtensions::UIPartyEditFormationAnimationAsset(CharacterBuilder& builder,
                                                                             MountType mountType,
                                                                             CharacterBodyShape bodyShape) {
    builder.AddAsset(Make<UIPartyEditMonsterAnimationAsset>(mountType));
    builder.AddAsset(Make<UIPartyEditHumanAnimationAsset>(mountType, bodyShape));
}

void UIPartyEditAnimationSetupExtensions::UIPartyEditFormationAnimationSetup(CharacterBuilder& builder) {
    builder.AddSetup(Make<UIPartyEditAnimationSetup>(builder.FindAsset<UIPartyEditMonsterAnimationAsset>(),
                                                     builder.FindAsset<UIPartyEditHumanAnimationAsset>()));
}

} // namespace Velk
