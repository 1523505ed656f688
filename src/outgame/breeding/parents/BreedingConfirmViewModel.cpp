/*
 * Fills the bound properties of a breeding confirmation from two parents, an optional preview of
 * the child and an optional friend breeding state. Setup writes the parents' values in left and
 * right pairs, with empty names, None values and unset thumbnails standing in for a missing
 * parent, then leaves the child's area to ApplyPreview. The friend state is the only source Setup
 * itself binds to; the other values are written once per call, so a changed name or preview shows
 * up only after another Setup.
 */
#include "outgame/breeding/parents/BreedingConfirmViewModel.h"

#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(BreedingConfirmViewModel) {}

namespace {

// A missing parent still gets a thumbnail object, in its unset form, so the property never has to
// hold null for an empty side.
Ptr<ThumbnailViewModel> ThumbnailOf(const Ptr<UserMountMonsterModel>& monster) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (monster)
        thumbnail->Setup(monster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    else
        thumbnail->SetupUnset();
    return thumbnail;
}

// Either the parent or its master record may be missing; both cases end in None instead of a null
// dereference.
WeaponType WeaponTypeOf(const Ptr<UserMountMonsterModel>& monster) {
    const Ptr<MountMonsterModel> kind = monster ? monster->MountMonster() : nullptr;
    return kind ? MountTypeExtension::ToWeaponType(kind->MountType) : WeaponType::None;
}

} // namespace

void BreedingConfirmViewModel::Setup(const Ptr<UserMountMonsterModel>& left, const Ptr<UserMountMonsterModel>& right,
                                     const Ptr<BreedingPreviewMonster>& preview,
                                     const Ptr<SimpleModel<FriendBreedingUserState>>& state,
                                     bool canMoveToSkillTraining) {
    m_LeftThumbnail.Set(ThumbnailOf(left));
    m_RightThumbnail.Set(ThumbnailOf(right));
    m_LeftName.Set(left ? left->GetName() : std::string());
    m_RightName.Set(right ? right->GetName() : std::string());
    m_LeftWeaponType.Set(WeaponTypeOf(left));
    m_RightWeaponType.Set(WeaponTypeOf(right));
    m_LeftAbility.Set(AbilitiesOf(left));
    m_RightAbility.Set(AbilitiesOf(right));
    m_LeftElementalType.Set(left ? left->GetElementalType() : ElementalType::None);
    m_RightElementalType.Set(right ? right->GetElementalType() : ElementalType::None);
    m_LeftStatusBonusRatio.Set(left ? left->StatusBonusRatioEvaluation : StatusBonusRatioEvaluation::None);
    m_RightStatusBonusRatio.Set(right ? right->StatusBonusRatioEvaluation : StatusBonusRatioEvaluation::None);
    // Enabled and visible are separate: a parent with an empty passive skill slot enables its
    // button even when canMoveToSkillTraining is false and the buttons stay hidden.
    m_IsEnableLeftSkillTraining.Set(left && left->HasEmptyPassiveSkillStatus());
    m_IsEnableRightSkillTraining.Set(right && right->HasEmptyPassiveSkillStatus());
    m_IsVisibleSkillTraining.Set(canMoveToSkillTraining);
    // Only solo breeding may jump to skill training; with a friend, each side gives up its own monster alone.
    m_DisappearText.Set(canMoveToSkillTraining ? TextHolder::SystemTxt(TextIdSystem::BuddyDisappears)
                                               : FriendBreedingText::ConfirmDisappearMonster());
    // Drops the binding of an earlier Setup first; otherwise a former friend state could go on
    // writing the waiting flag.
    UnbindAllModel();
    if (state)
        ModelBind(state, Action<FriendBreedingUserState>{this, [this](FriendBreedingUserState current) {
                                                             m_IsWaitFriendDecision.Set(
                                                                 current == FriendBreedingUserState::WaitGuestPreview ||
                                                                 current == FriendBreedingUserState::AcceptedMonster);
                                                         }});
    ApplyPreview(preview);
}

Ptr<MountMonsterAbilityListViewModel> BreedingConfirmViewModel::AbilitiesOf(const Ptr<UserMountMonsterModel>& parent) {
    const auto abilities = Make<MountMonsterAbilityListViewModel>();
    if (parent)
        abilities->Setup(parent, /*isSort=*/true, /*isEffect=*/true);
    // Attached even when there is no parent. The lambda reads the member OnClickAbility at the
    // tap, so a handler assigned after Setup is still reached.
    abilities->OnClickAbility = {this, [this](const Ptr<PassiveSkillStatusModel>& slot) { OnClickAbility(slot); }};
    return abilities;
}

void BreedingConfirmViewModel::ApplyPreview(const Ptr<BreedingPreviewMonster>& preview) {
    m_BreedMonsterActive.Set(preview != nullptr);
    if (!preview)
        return;
    const auto thumbnail = Make<ThumbnailViewModel>();
    const std::vector<ElementalType>& elements = preview->ElementalTypes();
    // A new child hides its identity and shows only its elements. With two elements both types are
    // written and IsMultiElement is true; with one, only the first type is written and
    // IsMultiElement is false, so the second must not be read.
    if (preview->IsNew()) {
        thumbnail->SetupUndefined();
        m_IsBreedElement.Set(!elements.empty());
        if (!elements.empty())
            m_BreedElementalType1.Set(elements[0]);
        if (elements.size() > 1)
            m_BreedElementalType2.Set(elements[1]);
        m_IsMultiElement.Set(elements.size() > 1);
    } else {
        thumbnail->Setup(preview->MountMonster(), ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
        m_IsBreedElement.Set(false);
    }
    m_BreedThumbnail.Set(thumbnail);
}

} // namespace Velk
