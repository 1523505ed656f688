/*
 * Holds what the breeding confirmation's layout binds to and passes its button presses on to the
 * owner. Setup fills the properties; each is published to the layout under the string name given
 * at its declaration, and some also have a getter for code. Presses travel the other way: an event
 * method bound by name calls a private Click method, which calls the matching public Action. The
 * owner therefore assigns the Actions and calls Setup, and no decision about the breeding is taken
 * here.
 */
#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class BreedingPreviewMonster;
struct UserMountMonsterModel;

/// The breeding confirmation: both parents, the child their preview gives, and whether the friend is still deciding.
class BreedingConfirmViewModel final : public VelkViewModel {
public:
    /// A preview of none keeps the child's area hidden.
    void Setup(const Ptr<UserMountMonsterModel>& left, const Ptr<UserMountMonsterModel>& right,
               const Ptr<BreedingPreviewMonster>& preview, const Ptr<SimpleModel<FriendBreedingUserState>>& state,
               bool canMoveToSkillTraining);

    // The getters read the same properties the layout binds to, so code and screen see one value.
    // Before the first Setup they give the properties' initial values.
    std::string LeftName() const { return m_LeftName.Get(); }
    std::string RightName() const { return m_RightName.Get(); }
    WeaponType LeftWeaponType() const { return m_LeftWeaponType.Get(); }
    WeaponType RightWeaponType() const { return m_RightWeaponType.Get(); }
    /// The parents' abilities, the rarest first.
    Ptr<MountMonsterAbilityListViewModel> LeftAbility() const { return m_LeftAbility.Get(); }
    Ptr<MountMonsterAbilityListViewModel> RightAbility() const { return m_RightAbility.Get(); }
    bool IsEnableLeftSkillTraining() const { return m_IsEnableLeftSkillTraining.Get(); }
    bool IsEnableRightSkillTraining() const { return m_IsEnableRightSkillTraining.Get(); }
    bool IsVisibleSkillTraining() const { return m_IsVisibleSkillTraining.Get(); }
    // Gates the child's area. While it is false, the child's thumbnail and elements may still hold
    // what an earlier preview wrote.
    bool BreedMonsterActive() const { return m_BreedMonsterActive.Get(); }
    Ptr<ThumbnailViewModel> BreedThumbnail() const { return m_BreedThumbnail.Get(); }
    // True only for a child flagged as new that has at least one element. A child already known is
    // shown by its own thumbnail, and this is false.
    bool IsBreedElement() const { return m_IsBreedElement.Get(); }
    ElementalType BreedElementalType1() const { return m_BreedElementalType1.Get(); }
    // Meaningful only while both IsBreedElement and IsMultiElement are true; a preview with fewer
    // than two elements does not write it.
    ElementalType BreedElementalType2() const { return m_BreedElementalType2.Get(); }
    bool IsMultiElement() const { return m_IsMultiElement.Get(); }
    // True in the states WaitGuestPreview and AcceptedMonster, false in any other state the bound
    // model reports.
    bool IsWaitFriendDecision() const { return m_IsWaitFriendDecision.Get(); }
    /// Who leaves once the child is born: both parents in solo breeding, the own monster alone with a friend.
    std::string DisappearText() const { return m_DisappearText.Get(); }

    // To be assigned by the owner; the Click methods below call them without checking for a
    // handler.
    Action<> OnClickOk;
    Action<> OnClickCancel;
    Action<> OnClickLeftSkillTraining;
    Action<> OnClickRightSkillTraining;
    /// A tap on either parent's ability, with its slot, which may be empty.
    Action<Ptr<PassiveSkillStatusModel>> OnClickAbility;

private:
    // Writes the child's properties only. With a null preview it clears BreedMonsterActive and
    // leaves the rest untouched.
    void ApplyPreview(const Ptr<BreedingPreviewMonster>& preview);
    // Builds a new list on each call and routes its taps to OnClickAbility. It is a member, not a
    // file-local helper like the thumbnail's, because the tap handler needs this object.
    Ptr<MountMonsterAbilityListViewModel> AbilitiesOf(const Ptr<UserMountMonsterModel>& parent);

    void ClickOk() { OnClickOk(); }
    void ClickCancel() { OnClickCancel(); }
    void ClickLeftSkillTraining() { OnClickLeftSkillTraining(); }
    void ClickRightSkillTraining() { OnClickRightSkillTraining(); }

    // The string is the key the layout binds by, so renaming it here without the layout breaks the
    // link with no compile error. The view models held here sit in DisposableProperty, plain
    // values in Property.
    DisposableProperty<Ptr<ThumbnailViewModel>> m_LeftThumbnail{this, "LeftThumbnail"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_RightThumbnail{this, "RightThumbnail"};
    Property<std::string> m_LeftName{this, "LeftName"};
    Property<std::string> m_RightName{this, "RightName"};
    Property<WeaponType> m_LeftWeaponType{this, "LeftWeaponType"};
    Property<WeaponType> m_RightWeaponType{this, "RightWeaponType"};
    DisposableProperty<Ptr<MountMonsterAbilityListViewModel>> m_LeftAbility{this, "LeftAbility"};
    DisposableProperty<Ptr<MountMonsterAbilityListViewModel>> m_RightAbility{this, "RightAbility"};
    // The parents' elements and status bonus ratings have no getter; they are reached through
    // their binding names alone.
    Property<ElementalType> m_LeftElementalType{this, "LeftElementalType"};
    Property<ElementalType> m_RightElementalType{this, "RightElementalType"};
    Property<StatusBonusRatioEvaluation> m_LeftStatusBonusRatio{this, "LeftStatusBonusRatio"};
    Property<StatusBonusRatioEvaluation> m_RightStatusBonusRatio{this, "RightStatusBonusRatio"};
    Property<bool> m_IsEnableLeftSkillTraining{this, "IsEnableLeftSkillTraining"};
    Property<bool> m_IsEnableRightSkillTraining{this, "IsEnableRightSkillTraining"};
    Property<bool> m_IsVisibleSkillTraining{this, "IsVisibleSkillTraining"};
    Property<bool> m_BreedMonsterActive{this, "BreedMonsterActive"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_BreedThumbnail{this, "BreedThumbnail"};
    Property<bool> m_IsBreedElement{this, "IsBreedElement"};
    Property<ElementalType> m_BreedElementalType1{this, "BreedElementalType1"};
    Property<ElementalType> m_BreedElementalType2{this, "BreedElementalType2"};
    Property<bool> m_IsMultiElement{this, "IsMultiElement"};
    Property<bool> m_IsWaitFriendDecision{this, "IsWaitFriendDecision"};
    Property<std::string> m_DisappearText{this, "DisappearText"};
    // These two are bound with an Event suffix, the two skill training ones below without it; the
    // layout has to use each name exactly as written.
    DataBinding::EventMethod m_OnClickOkEvent{this, "OnClickOkEvent", &BreedingConfirmViewModel::ClickOk};
    DataBinding::EventMethod m_OnClickCancelEvent{this, "OnClickCancelEvent", &BreedingConfirmViewModel::ClickCancel};
    DataBinding::EventMethod m_ClickLeftSkillTraining{this, "ClickLeftSkillTraining",
                                                      &BreedingConfirmViewModel::ClickLeftSkillTraining};
    DataBinding::EventMethod m_ClickRightSkillTraining{this, "ClickRightSkillTraining",
                                                       &BreedingConfirmViewModel::ClickRightSkillTraining};
};

} // namespace Velk
