#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityListViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/status/StatusLabelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Velk {

class BreedingMountMonsterAssign;
class FarmBuddyAssign;
class FarmMountMonsterInfo;
class MountMonsterParameterViewModel;
class PlayerSkillInfo;
class SkillTraining;
class SortFilterDirector;
class SortStrategyBase;
class UIModelRendererViewModel;
struct UserMountMonsterModel;

/// The choice of a mount monster beside the detail of the chosen one: its model, status label, parameter rows, ability
/// slots, flick and long-tap skills, battle power and favourite mark, over five detail pages; and the submit button.
/// The farm's buddy choice sets it up with a slot's list, the breeding parent choice with its side's list and the skill
/// training with its monsters.
class FarmBuddyAssignViewModel final : public VelkViewModel {
public:
    /// The detail pages in the order that paging walks them.
    static constexpr std::array<int32_t, 5> DETAIL_PAGES{0, 1, 2, 3, 4};

    FarmBuddyAssignViewModel();

    /// The farm mode: the slot's list with the owned count against the capacity, the choice's detail, and submit
    /// while the choice would change the slot with a monster that still trains and is in no slot, or clear it.
    void Setup(const Ptr<FarmBuddyAssign>& model);
    /// Shows the model's choice again, as after a rename.
    void RefreshSelectedInFarmAssign();
    /// The breeding mode: the side's list, the choice's detail, and submit while the choice differs from the monster
    /// already on the side. No home button.
    void Setup(const Ptr<BreedingMountMonsterAssign>& model);
    /// Shows the model's chosen monster again, as after a rename.
    void RefreshLabelInBreeding();
    /// The training mode: the training's monsters, the choice's detail, and submit for a monster with an empty slot
    /// that some owned character could fill.
    void Setup(const Ptr<SkillTraining>& skillTraining);
    /// Shows the training's monster again and sets every thumbnail up anew, with the strategy's text when one is
    /// given.
    void RefreshInSkillTraining(const SortStrategyBase* strategy);
    /// As `UpdateFavorite`, for the training's entries only.
    void UpdateFavoriteInSkillTraining(const std::string& userMountMonsterId);

    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);
    void SetDetailPage(int32_t index);
    /// The next page, and the first after the last.
    void SwitchDetailView();
    void ShowDetail() { OnShowDetail(m_ShownMonster); }
    void ToggleFavorite() { OnToggleFavorite(m_ShownMonster); }
    void Submit() { OnSubmit(); }
    /// Reads the favourite mark of the first thumbnail of that monster again, and the detail's when it shows it.
    void UpdateFavorite(const std::string& userMountMonsterId);
    void UpdateAllFavorite();
    /// The rarity effect of the chosen monster's learned abilities, on or off.
    void PlayAbilityIconEffect() { m_Ability.Get()->PlayEffect(); }
    void StopAbilityIconEffect() { m_Ability.Get()->StopEffect(); }

    std::vector<Ptr<ThumbnailViewModel>> Thumbnails() const { return m_Thumbnails.ToArray(); }
    bool IsSelectUnset() const { return m_IsSelectUnset.Get(); }
    bool IsActiveItemView() const { return m_IsActiveItemView.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }
    int32_t PossessionCount() const { return m_PossessionCount.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }
    int32_t CurrentDetailPage() const { return m_CurrentDetailPage.Get(); }
    bool IsActiveHomeButton() const { return m_IsActiveHomeButton.Get(); }
    Ptr<StatusLabelViewModel> Status() const { return m_Status.Get(); }
    Ptr<AbilityListViewModel> Ability() const { return m_Ability.Get(); }
    /// The chosen monster's parameter rows; none before a monster is chosen.
    Ptr<MountMonsterParameterViewModel> Parameter() const;
    int32_t ItemCapacity() const { return m_ItemCapacity.Get(); }
    bool IsCapacityOver() const { return m_IsCapacityOver.Get(); }
    /// The chosen monster's model.
    Ptr<UIModelRendererViewModel> ItemModel() const;
    std::vector<Ptr<SkillFrameViewModel>> FlickSkills() const { return m_FlickSkills.ToArray(); }
    std::vector<Ptr<SkillFrameViewModel>> LongTapSkills() const { return m_LongTapSkills.ToArray(); }
    const Ptr<UserMountMonsterModel>& ShownMonster() const { return m_ShownMonster; }

    Action<> OnSubmit;
    Action<Ptr<ThumbnailViewModel>> OnSelectItem;
    Action<Ptr<UserMountMonsterModel>, Ptr<PlayerSkillInfo>> OnClickSkill;
    /// The shown monster, the tapped ability's record and its place in the ability list.
    Action<Ptr<UserMountMonsterModel>, Ptr<Object>, int32_t> OnClickAbility;
    Action<Ptr<UserMountMonsterModel>> OnToggleFavorite;
    Action<Ptr<UserMountMonsterModel>> OnShowDetail;

    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& thumbnail);

private:
    VELK_REFLECT(FarmBuddyAssignViewModel);

    void UpdateMountMonster(const Ptr<FarmMountMonsterInfo>& info);
    void OnListSort(const Ptr<BreedingMountMonsterAssign>& model, const Ptr<SortFilterDirector>& director);
    void UpdateMountMonsterDetail(const Ptr<UserMountMonsterModel>& monster);
    void ShowSkills(const Ptr<UserMountMonsterModel>& monster);
    void Update(const Ptr<FarmMountMonsterInfo>& info);
    void OnFarmListSort(const Ptr<FarmBuddyAssign>& model, const Ptr<SortFilterDirector>& director);
    void ShowThumbnails(std::vector<Ptr<ThumbnailViewModel>> thumbnails, const Ptr<SortFilterDirector>& director);
    void ReadCapacity();
    void OnListSortInSkillTraining(const Ptr<SkillTraining>& skillTraining, const Ptr<SortFilterDirector>& director);
    void OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster);
    void ShowTrainingMonster(const Ptr<UserMountMonsterModel>& monster);
    void SetupTrainingThumbnails(const SortStrategyBase* strategy);
    void SetupTrainingThumbnail(ThumbnailViewModel& thumbnail, const Ptr<SelectableItem<UserMountMonsterModel>>& item,
                                const SortStrategyBase* strategy) const;
    void OnClickAbilityOfList(const Ptr<Object>& ability, int32_t index) {
        OnClickAbility(m_ShownMonster, ability, index);
    }
    void ClickSubmit() { Submit(); }
    void ClickSwitchDetailView() { SwitchDetailView(); }
    void ClickShowDetail() { ShowDetail(); }
    void ClickToggleFavorite() { ToggleFavorite(); }

    Collection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<bool> m_IsSelectUnset{this, "IsSelectUnset"};
    Property<bool> m_IsActiveItemView{this, "IsActiveItemView"};
    Property<bool> m_CanSubmit{this, "CanSubmit"};
    Property<int32_t> m_PossessionCount{this, "PossessionCount"};
    Property<int32_t> m_ItemCapacity{this, "ItemCapacity", -1};
    Property<bool> m_IsCapacityOver{this, "IsCapacityOver"};
    Collection<SkillFrameViewModel> m_FlickSkills{this, "FlickSkills"};
    Collection<SkillFrameViewModel> m_LongTapSkills{this, "LongTapSkills"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_Status{this, "Status", Make<StatusLabelViewModel>()};
    DisposableProperty<Ptr<ViewModel>> m_Parameter{this, "Parameter"};
    DisposableProperty<Ptr<AbilityListViewModel>> m_Ability{this, "Ability", Make<AbilityListViewModel>()};
    DisposableProperty<Ptr<ViewModel>> m_ItemModel{this, "ItemModel"};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
    Property<int32_t> m_CurrentDetailPage{this, "CurrentDetailPage", -1};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
    Property<bool> m_IsActiveHomeButton{this, "IsActiveHomeButton", true};
    DataBinding::EventMethod m_Submit{this, "Submit", &FarmBuddyAssignViewModel::ClickSubmit};
    DataBinding::EventMethod m_SwitchDetailView{this, "SwitchDetailView",
                                                &FarmBuddyAssignViewModel::ClickSwitchDetailView};
    DataBinding::EventMethod m_ShowDetail{this, "ShowDetail", &FarmBuddyAssignViewModel::ClickShowDetail};
    DataBinding::EventMethod m_ToggleFavorite{this, "ToggleFavorite", &FarmBuddyAssignViewModel::ClickToggleFavorite};

    size_t m_PagingIndex = 0;
    int32_t m_LastSetPage = 0;
    Ptr<UserMountMonsterModel> m_ShownMonster;
    Ptr<BreedingMountMonsterAssign> m_BreedingModel;
    Ptr<SkillTraining> m_SkillTraining;
    Ptr<FarmBuddyAssign> m_FarmModel;
};

} // namespace Velk
