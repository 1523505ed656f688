/*
 * Carries the state of two badges to the "new" marks of the menu's buttons. The top view model
 * passes one badge model to each button, and each button binds OnBadge to it, so later updates
 * arrive without another Setup.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryTopViewModel.h"

#include "data/boot/CommonResourceModel.h"

namespace Velk {

VELK_REGISTER(MonsterDictionarySelectButtonViewModel) {}
VELK_REGISTER(MonsterDictionaryTopViewModel) {}

void MonsterDictionarySelectButtonViewModel::Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& badge) {
    if (badge)
        ModelBind(badge, {this, &MonsterDictionarySelectButtonViewModel::OnBadge});
}

void MonsterDictionarySelectButtonViewModel::OnBadge(Ptr<BadgeModel> badge) {
    // A null badge switches the mark off instead of leaving its last state.
    m_HasNew.Set(badge && badge->Enable);
}

void MonsterDictionaryTopViewModel::Setup(const Ptr<SimpleModel<Ptr<BadgeModel>>>& mountMonsterBadge,
                                          const Ptr<SimpleModel<Ptr<BadgeModel>>>& optionMonsterBadge) {
    m_MountMonster.Get()->Setup(mountMonsterBadge);
    m_OptionMonster.Get()->Setup(optionMonsterBadge);
}

} // namespace Velk
