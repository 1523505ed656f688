#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The view models of the breeding search's candidates: the children found, and the player's pairs for one of them.

namespace Velk {

class UIModelRendererViewModel;
struct MountMonsterModel;
struct UserMountMonsterModel;

/// The children found, one selected, with its label and its model.
class BreedingSearchChildSelectViewModel final : public VelkViewModel {
public:
    using Children = SelectableCollection<MountMonsterModel>;

    BreedingSearchChildSelectViewModel();

    /// Shows the selection now and at each change.
    void Setup(const Ptr<Children>& children);

    std::vector<Ptr<ThumbnailViewModel>> MountMonsterList() const { return m_MountMonsterList.ToArray(); }
    Ptr<StatusLabelViewModel> StatusLabel() const { return m_StatusLabel.Get(); }
    /// The selected child drawn in 3D.
    Ptr<UIModelRendererViewModel> Model() const;

    Action<> OnClickSubmit;

    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& thumbnail);

private:
    VELK_REFLECT(BreedingSearchChildSelectViewModel);

    void ShowSelected(const Ptr<MountMonsterModel>& child);
    void ClickSubmit() { OnClickSubmit(); }

    Ptr<Children> m_Children;
    Collection<ThumbnailViewModel> m_MountMonsterList{this, "MountMonsterList"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusLabel{this, "StatusLabel"};
    /// A UIModelRendererViewModel.
    DisposableProperty<Ptr<ViewModel>> m_Model{this, "Model"};
    DataBinding::EventMethod m_ClickSubmit{this, "ClickSubmit", &BreedingSearchChildSelectViewModel::ClickSubmit};
};

/// One parent of a pair: its name, mount type, element, bonus, its count of five-star abilities and its thumbnail.
class BreedingSearchPairMonsterViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserMountMonsterModel>& monster);

    std::string Name() const { return m_Name.Get(); }
    int32_t SAbilityCount() const { return m_SAbilityCount.Get(); }

private:
    VELK_REFLECT(BreedingSearchPairMonsterViewModel);

    Property<std::string> m_Name{this, "Name"};
    Property<MountType> m_WeaponType{this, "WeaponType"};
    Property<Velk::ElementalType> m_ElementalType{this, "ElementalType"};
    Property<Velk::StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<int32_t> m_SAbilityCount{this, "SAbilityCount"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
};

/// A pair of the player's monsters, the male first.
using BreedingSearchPair = std::pair<Ptr<UserMountMonsterModel>, Ptr<UserMountMonsterModel>>;

/// One row of pairs: the male on the left, the female on the right, and whether it is the chosen one.
class BreedingSearchPairViewModel final : public VelkViewModel {
public:
    void Setup(const BreedingSearchPair& pair, const Ptr<SelectableItemBase>& item);

    const Ptr<SelectableItemBase>& Model() const { return m_Item; }
    Ptr<BreedingSearchPairMonsterViewModel> Left() const { return m_Left.Get(); }
    Ptr<BreedingSearchPairMonsterViewModel> Right() const { return m_Right.Get(); }
    bool IsSelected() const { return m_IsSelected.Get(); }

    Action<Ptr<SelectableItemBase>> OnClickThumbnail;

private:
    VELK_REFLECT(BreedingSearchPairViewModel);

    void ClickThumbnail() { OnClickThumbnail(m_Item); }

    Ptr<SelectableItemBase> m_Item;
    DisposableProperty<Ptr<BreedingSearchPairMonsterViewModel>> m_Left{this, "Left"};
    DisposableProperty<Ptr<BreedingSearchPairMonsterViewModel>> m_Right{this, "Right"};
    Property<bool> m_IsSelected{this, "IsSelected"};
    DataBinding::EventMethod m_ClickThumbnail{this, "ClickThumbnail", &BreedingSearchPairViewModel::ClickThumbnail};
};

/// The wanted child and the player's pairs for it; forward once a pair is chosen.
class BreedingSearchPairSelectViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<MountMonsterModel>& target, const std::vector<BreedingSearchPair>& pairs);

    /// None before a row is tapped.
    std::optional<BreedingSearchPair> Selected() const;
    void Select(int32_t row);
    std::vector<Ptr<BreedingSearchPairViewModel>> PairList() const { return m_PairList.ToArray(); }
    bool CanForward() const { return m_CanForward.Get(); }

    Action<> OnClickForward;

private:
    VELK_REFLECT(BreedingSearchPairSelectViewModel);

    void SelectItem(const Ptr<SelectableItemBase>& item);
    void ClickPair(const Ptr<BreedingSearchPairViewModel>& row) { SelectItem(row ? row->Model() : nullptr); }
    void ClickForward() { OnClickForward(); }

    std::vector<BreedingSearchPair> m_Pairs;
    std::vector<Ptr<SelectableItemBase>> m_Items;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Target{this, "Target"};
    Collection<BreedingSearchPairViewModel> m_PairList{this, "PairList"};
    Property<bool> m_CanForward{this, "CanForward"};
    DataBinding::EventMethod m_ClickPair{this, "ClickPair", &BreedingSearchPairSelectViewModel::ClickPair};
    DataBinding::EventMethod m_ClickForward{this, "ClickForward", &BreedingSearchPairSelectViewModel::ClickForward};
};

} // namespace Velk
