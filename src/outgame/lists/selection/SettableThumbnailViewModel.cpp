/*
 * Drives one place whose look is made of four flags and a stored thumbnail. The Setup overloads
 * that take a record go through ShowNewThumbnail, which sets the flags and stores a fresh
 * thumbnail, and then hand the record to that thumbnail's own Setup. The two-flag Setup and
 * SetupHidden change the flags alone. GetModel reads the record back from the stored thumbnail,
 * and AlwaysVisible and AlwaysFirst answer from it. Whether the place is interactable is kept
 * apart from the looks, and no Setup changes it.
 */
#include "outgame/lists/selection/SettableThumbnailViewModel.h"

#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/unitchange/lists/SelectableUnitElementInfo.h"

namespace Velk {

// A new place has the thumbnail look on although no thumbnail is stored yet, and it stays
// interactable until SetInteractable says otherwise.
SettableThumbnailViewModel::SettableThumbnailViewModel() {
    m_ActiveThumbnail.Set(true);
    m_Interactable.Set(true);
}

// Writes all four flags at each call, so that no look from an earlier state stays on beside the
// new one.
void SettableThumbnailViewModel::ShowStates(bool thumbnail, bool emptyItem, bool hiddenItem, bool unopened) {
    m_ActiveThumbnail.Set(thumbnail);
    m_ActiveEmptyItemBG.Set(emptyItem);
    m_ActiveHiddenItemBG.Set(hiddenItem);
    m_ActiveUnopendBG.Set(unopened);
}

// The thumbnail is already in the property when the caller fills it, so the caller must fill the
// returned object and not one of its own.
Ptr<ThumbnailViewModel> SettableThumbnailViewModel::ShowNewThumbnail() {
    ShowStates(true, false, false, false);
    const auto thumbnail = Make<ThumbnailViewModel>();
    m_Thumbnail.Set(thumbnail);
    return thumbnail;
}

void SettableThumbnailViewModel::Setup(const Ptr<UserCharacterModel>& userCharacter) {
    ShowNewThumbnail()->Setup(userCharacter, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
}

void SettableThumbnailViewModel::Setup(const Ptr<UserCharacterInfo>& info) {
    ShowNewThumbnail()->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster) {
    ShowNewThumbnail()->Setup(userMountMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<MountMonsterModel>& mountMonster) {
    ShowNewThumbnail()->Setup(mountMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<MountMonsterInfo>& info, const std::string& additionalInfoText) {
    ShowNewThumbnail()->Setup(info, additionalInfoText);
}

void SettableThumbnailViewModel::Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster) {
    ShowNewThumbnail()->Setup(userOptionMonster, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<OptionMonsterInfo>& info, const std::string& additionalInfoText) {
    ShowNewThumbnail()->Setup(info, additionalInfoText);
}

void SettableThumbnailViewModel::Setup(const Ptr<WeaponInfo>& info, const std::string& additionalInfoText) {
    ShowNewThumbnail()->Setup(info, additionalInfoText);
}

void SettableThumbnailViewModel::Setup(const Ptr<AccessoryInfo>& info, const std::string& additionalInfoText) {
    ShowNewThumbnail()->Setup(info, additionalInfoText);
}

void SettableThumbnailViewModel::Setup(const Ptr<FarmMountMonsterInfo>& info) {
    ShowNewThumbnail()->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<FarmCharacterInfo>& info) {
    ShowNewThumbnail()->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
}

void SettableThumbnailViewModel::Setup(const Ptr<EnemyThumbnailModel>& enemy) {
    ShowNewThumbnail()->Setup(enemy, false);
}

void SettableThumbnailViewModel::Setup(const Ptr<UpgradeOptionMonsterInfo>& target) {
    // Handed over as its base type, on which the choice of the thumbnail's overload rests.
    ShowNewThumbnail()->Setup(Ptr<UpgradeTargetInfoBase>(target));
}

void SettableThumbnailViewModel::Setup(const Ptr<SelectableUserCharacterInfo>& entry) {
    ShowNewThumbnail()->Setup(entry);
}

void SettableThumbnailViewModel::Setup(const Ptr<SelectableMountMonsterInfo>& entry,
                                       const std::string& additionalInfoText) {
    ShowNewThumbnail()->Setup(entry, additionalInfoText);
}

void SettableThumbnailViewModel::Setup(const Ptr<SelectableOptionMonsterInfo>& entry) {
    ShowNewThumbnail()->Setup(entry);
}

void SettableThumbnailViewModel::Setup(const Ptr<SelectableWeaponInfo>& entry) {
    ShowNewThumbnail()->Setup(entry);
}

void SettableThumbnailViewModel::Setup(const Ptr<SelectableAccessoryInfo>& entry) {
    ShowNewThumbnail()->Setup(entry);
}

// Setup(true, false) leaves the plus mark alone on, Setup(false, true) the unopened look, and
// Setup(false, false) turns all four looks off. GetModel still returns the record of a thumbnail
// set earlier, so sorting and filtering go on using it.
void SettableThumbnailViewModel::Setup(bool activePlusBG, bool activeUnopenBG) {
    ShowStates(false, activePlusBG, false, activeUnopenBG);
}

// Hidden and thumbnail looks are opposites here. Both calls also turn the plus and unopened looks
// off, so SetupHidden(false) on a place that was empty does not bring its plus mark back.
void SettableThumbnailViewModel::SetupHidden(bool activateHiddenBG) {
    ShowStates(!activateHiddenBG, false, activateHiddenBG, false);
}

// A null provider binds nothing and leaves the flag at its last value, which is true after
// construction.
void SettableThumbnailViewModel::SetDisplayOverlay(const Ptr<IModelProvider<bool>>& interactableProvider) {
    if (interactableProvider)
        ModelBind(interactableProvider, Action<bool>(this, &SettableThumbnailViewModel::SetInteractable));
}

void SettableThumbnailViewModel::UpdateFavorite() {
    if (const Ptr<ThumbnailViewModel> thumbnail = m_Thumbnail.Get())
        thumbnail->UpdateFavorite();
}

Ptr<Object> SettableThumbnailViewModel::GetModel() const {
    const Ptr<ThumbnailViewModel> thumbnail = m_Thumbnail.Get();
    return thumbnail ? thumbnail->Model : nullptr;
}

// False without a thumbnail, and for a record that does not implement the filter interface.
bool SettableThumbnailViewModel::AlwaysVisible() const {
    const auto target = GetModel().As<IPriorityFilterTarget>();
    return target && target->AlwaysVisible();
}

// The same rule through a separate interface, so a record can be always visible without being
// always first.
bool SettableThumbnailViewModel::AlwaysFirst() const {
    const auto target = GetModel().As<IPrioritySortTarget>();
    return target && target->AlwaysFirst();
}

} // namespace Velk
