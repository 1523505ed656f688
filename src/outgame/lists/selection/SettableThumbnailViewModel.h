#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class AccessoryInfo;
class FarmCharacterInfo;
class FarmMountMonsterInfo;
class UpgradeOptionMonsterInfo;
class MountMonsterInfo;
class OptionMonsterInfo;
class UserCharacterInfo;
class WeaponInfo;

/// A place of a party unit: empty (with its plus mark or as not opened yet), hidden, or holding a thumbnail. Sorted and
/// filtered by the record that its thumbnail shows. The empty and hidden states keep the thumbnail, only hidden.
class SettableThumbnailViewModel final : public VelkViewModel,
                                         public IHasSortFilterTargetModel,
                                         public IPriorityFilterTarget,
                                         public IPrioritySortTarget {
public:
    SettableThumbnailViewModel();

    void Setup(const Ptr<UserCharacterModel>& userCharacter);
    void Setup(const Ptr<UserCharacterInfo>& info);
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster);
    void Setup(const Ptr<MountMonsterModel>& mountMonster);
    void Setup(const Ptr<MountMonsterInfo>& info, const std::string& additionalInfoText);
    void Setup(const Ptr<UserOptionMonsterModel>& userOptionMonster);
    void Setup(const Ptr<OptionMonsterInfo>& info, const std::string& additionalInfoText);
    void Setup(const Ptr<WeaponInfo>& info, const std::string& additionalInfoText);
    void Setup(const Ptr<AccessoryInfo>& info, const std::string& additionalInfoText);
    void Setup(const Ptr<FarmMountMonsterInfo>& info);
    void Setup(const Ptr<FarmCharacterInfo>& info);
    /// Outside the monster dictionary's view.
    void Setup(const Ptr<EnemyThumbnailModel>& enemy);
    void Setup(const Ptr<UpgradeOptionMonsterInfo>& target);
    void Setup(const Ptr<SelectableUserCharacterInfo>& entry);
    void Setup(const Ptr<SelectableMountMonsterInfo>& entry, const std::string& additionalInfoText);
    void Setup(const Ptr<SelectableOptionMonsterInfo>& entry);
    void Setup(const Ptr<SelectableWeaponInfo>& entry);
    void Setup(const Ptr<SelectableAccessoryInfo>& entry);
    /// The empty place: the plus mark, or the look of a place not opened yet, as asked.
    void Setup(bool activePlusBG, bool activeUnopenBG);
    /// Hides the thumbnail behind the hidden place's look, or shows it again.
    void SetupHidden(bool activateHiddenBG);
    void SetInteractable(bool interactable) { m_Interactable.Set(interactable); }
    /// Taps reach the place while the provider says so, from now until the view model goes.
    void SetDisplayOverlay(const Ptr<IModelProvider<bool>>& interactableProvider);
    void UpdateFavorite();

    /// The thumbnail's record; none without a thumbnail.
    Ptr<Object> GetModel() const override;
    bool AlwaysVisible() const override;
    bool AlwaysFirst() const override;

    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    bool ActiveThumbnail() const { return m_ActiveThumbnail.Get(); }
    bool ActiveEmptyItemBG() const { return m_ActiveEmptyItemBG.Get(); }
    bool ActiveHiddenItemBG() const { return m_ActiveHiddenItemBG.Get(); }
    bool ActiveUnopendBG() const { return m_ActiveUnopendBG.Get(); }
    bool Interactable() const { return m_Interactable.Get(); }

private:
    /// Shows a new thumbnail, which the set-up fills.
    Ptr<ThumbnailViewModel> ShowNewThumbnail();
    void ShowStates(bool thumbnail, bool emptyItem, bool hiddenItem, bool unopened);

    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<bool> m_ActiveThumbnail{this, "ActiveThumbnail"};
    Property<bool> m_ActiveEmptyItemBG{this, "ActiveEmptyItemBG"};
    Property<bool> m_ActiveHiddenItemBG{this, "ActiveHiddenItemBG"};
    Property<bool> m_ActiveUnopendBG{this, "ActiveUnopendBG"};
    Property<bool> m_Interactable{this, "Interactable"};
};

} // namespace Velk
