#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
class WeaponInfo;
} // namespace Velk

namespace Testing {

/// The signed-in user's weapons as a grid of thumbnails, for what a list's pieces do together.
class SortFilterListViewModel final : public Velk::VelkViewModel, public Velk::ISortUI<Velk::WeaponInfo> {
public:
    explicit SortFilterListViewModel(std::vector<Engine::Ptr<Velk::WeaponInfo>> infos) : m_Infos(std::move(infos)) {}

    std::vector<Engine::Ptr<Velk::WeaponInfo>> BaseCollection() const override { return m_Infos; }
    /// Shows the weapons in that order, each with its main sort's value under it.
    void UpdateCollection(std::vector<Engine::Ptr<Velk::WeaponInfo>> newCollection,
                          const Engine::Ptr<Velk::SortFilterDirector>& director) override;
    void SetCondition(const Engine::Ptr<Velk::SortFilterConditionButtonViewModel>& condition) {
        SortConditionParam.Set(condition);
    }
    void SetAbilities(const std::vector<Engine::Ptr<Velk::AbilitySummaryViewModel>>& abilities) {
        m_Abilities.AddRange(abilities);
    }

    const Velk::DisposableCollection<Velk::ThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }

    VELK_EVENT(ClickSort);
    VELK_EVENT(ClickOrder);
    VELK_EVENT(ClickBack);

private:
    std::vector<Engine::Ptr<Velk::WeaponInfo>> m_Infos;
    Velk::DisposableCollection<Velk::ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Velk::DisposableCollection<Velk::AbilitySummaryViewModel> m_Abilities{this, "Abilities"};
    Velk::DisposableProperty<Engine::Ptr<Velk::SortFilterConditionButtonViewModel>> SortConditionParam{this,
                                                                                                       "SortCondition"};
};

/// A list screen that a journey pushes with `open SortFilterListScene`: the weapons of the user that are still
/// there, sorted and filtered under a key of its own with the weapons' dialog, and the sample abilities, each of which
/// opens the detail popup on all of them.
class SortFilterListScene final : public Velk::UIScene<>,
                                  public Velk::IHasSortFilterApplyCollection,
                                  public Velk::IHasCommonSortFilterConfig<Velk::SortFilterConfig::Weapon> {
public:
    static constexpr const char* KEY_NAME = "SampleWeaponList";

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "Id"}; }
    std::string DefaultSort() const override { return "Rarity"; }
    Engine::Ptr<Velk::SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return KEY_NAME; }
    bool CheckEmpty(const Engine::Ptr<Velk::SortFilterDirector>& director) override;
    void SetDirector(Engine::Ptr<Velk::SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;
    const Engine::Ptr<SortFilterListViewModel>& ViewModel() const { return m_ViewModel; }

private:
    VELK_REFLECT(SortFilterListScene);

    Engine::Routine OnCreateSceneImpl() override;
    void RefreshCondition();
    void ShowAbilities();

    Engine::Ptr<SortFilterListViewModel> m_ViewModel;
    Engine::Ptr<Velk::SortFilterDirector> m_Director;
    Engine::Ptr<Velk::SortFilterApplyHandler<Velk::WeaponInfo>> m_Handler;
};

} // namespace Testing
