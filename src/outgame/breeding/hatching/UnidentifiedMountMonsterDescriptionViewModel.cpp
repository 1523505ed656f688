/*
 * Fills the description panel's bound properties and turns the star numbers coming back from the
 * layout into a single signal for the last star.
 */
#include "outgame/breeding/hatching/UnidentifiedMountMonsterDescriptionViewModel.h"

#include "data/enemies/EnemyModel.h"
#include "outgame/lists/MountTypeExtension.h"

namespace Velk {

VELK_REGISTER(UnidentifiedMountMonsterDescriptionViewModel) {}

void UnidentifiedMountMonsterDescriptionViewModel::Setup(const NewMountMonsterEncounterModel& encounter) {
    m_Name.Set(std::string(encounter.Name));
    m_ElementalType.Set(encounter.ElementalType);
    m_Role.Set(MountTypeExtension::ToWeaponType(encounter.MountType));
    m_Rarity.Set(encounter.Rarity);
    m_Grade.Set(encounter.Grade);
    m_Description.Set(std::string(encounter.Text));
}

void UnidentifiedMountMonsterDescriptionViewModel::Setup(Velk::Rarity rarity, std::string text) {
    m_Rarity.Set(rarity);
    // Name, element, role and grade keep whatever they held before.
    m_Description.Set(std::move(text));
}

void UnidentifiedMountMonsterDescriptionViewModel::StartCommentAnimation() {
    // The key is the same on each play, so an unchanged value has to be announced explicitly for
    // the clip to restart.
    if (m_CommentAnimation.Get() == COMMENT_ANIMATIONKEY)
        m_CommentAnimation.Notify();
    else
        m_CommentAnimation.Set(COMMENT_ANIMATIONKEY);
}

void UnidentifiedMountMonsterDescriptionViewModel::OnStartRarityAnimation(int star) {
    // Stars count from 1, so a rarity of 3 lets stars 1 and 2 pass and raises the action at star
    // 3.
    if (star == static_cast<int>(m_Rarity.Get()))
        OnStartLastRarityAnimation();
}

} // namespace Velk
