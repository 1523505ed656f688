#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPath.h"
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"
#include "outgame/farm/FarmEffectLabels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/status/EstimationValue.h"

#include <array>

namespace Velk {

struct FarmEffectModel;
struct UserFarmBuildingModel;
struct UserFarmBuildingPositionModel;

/// One training building: its picture, level and what it trains each step on its own.
class FarmBuildingViewModel final : public VelkViewModel {
public:
    /// Without a record the element shows nothing.
    void Setup(const Ptr<UserFarmBuildingModel>& building);

    const Ptr<UserFarmBuildingModel>& Model() const { return m_Model; }
    std::string Name() const { return m_Name.Get(); }
    int32_t Level() const { return m_Level.Get(); }
    int32_t LevelMax() const { return m_LevelMax.Get(); }
    bool IsLevelMax() const { return m_IsLevelMax.Get(); }
    int EffectCount() const { return m_Effects.Count(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

private:
    VELK_REFLECT(FarmBuildingViewModel);

    Ptr<UserFarmBuildingModel> m_Model;
    Property<Ptr<Object>> m_ModelRendererTarget{this, "ModelRendererTarget"};
    Property<AssetPath::AssetPathData> m_IconAssetPath{this, "IconAssetPath"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Description{this, "Description"};
    Property<int32_t> m_Level{this, "Level"};
    Property<int32_t> m_LevelMax{this, "LevelMax"};
    Property<bool> m_IsLevelMax{this, "IsLevelMax"};
    DisposableCollection<FarmEffectLabelViewModel> m_Effects{this, "Effects"};
    DisposableProperty<Ptr<FarmElementEffectLabelViewModel>> m_ElementEffect{this, "ElementEffect"};
};

/// The farm's building positions, one element each, with the ways to upgrade or change the building there.
class FarmBuildingManageViewModel final : public VelkViewModel {
public:
    using PositionsProvider = IModelProvider<std::vector<Ptr<UserFarmBuildingPositionModel>>>;

    /// As many elements as the provider has positions now; each shows its position's building on every value.
    void Setup(const Ptr<PositionsProvider>& positions);

    int BuildingCount() const { return m_Buildings.Count(); }
    const Ptr<FarmBuildingViewModel>& Building(int index) const { return m_Elements.at(index); }

    Action<Ptr<UserFarmBuildingModel>> OnClickChangeBuilding;
    Action<Ptr<UserFarmBuildingModel>> OnClickUpgradeBuilding;

    VELK_EVENT(ClickChangeBuilding, Ptr<FarmBuildingViewModel> element) {
        if (element)
            OnClickChangeBuilding.Invoke(element->Model());
    }
    VELK_EVENT(ClickUpgradeBuilding, Ptr<FarmBuildingViewModel> element) {
        if (element)
            OnClickUpgradeBuilding.Invoke(element->Model());
    }

private:
    VELK_REFLECT(FarmBuildingManageViewModel);

    void OnPositions(const std::vector<Ptr<UserFarmBuildingPositionModel>>& positions);

    DisposableCollection<FarmBuildingViewModel> m_Buildings{this, "Buildings"};
    std::vector<Ptr<FarmBuildingViewModel>> m_Elements;
};

/// One building's next level: what each trained value becomes, what it costs and whether the player can pay.
class FarmBuildingUpgradeViewModel final : public VelkViewModel {
public:
    /// The slots of the value labels: HP, SP, attack, physical and magical defence, then the six elements.
    static constexpr int PARAM_SLOTS = 11;
    using Diff = std::array<Ptr<EstimationValue>, PARAM_SLOTS>;

    void Setup(const Ptr<UserFarmBuildingModel>& building, int32_t money);
    /// Restarts the bound upgrade animation, also when it played before.
    void PlayUpgrade();

    /// The change of each slot from the current effects to the next; a slot that no next effect names stays empty.
    static Diff UpgradeDiff(const std::vector<Ptr<FarmEffectModel>>& current,
                            const std::vector<Ptr<FarmEffectModel>>& next);
    /// The label slot of an effect: 0 for a type that has none, and for an element outside the six.
    static int SlotOf(const FarmEffectModel& effect);

    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t NextLevel() const { return m_NextLevel.Get(); }
    bool IsMaxLevel() const { return m_IsMaxLevel.Get(); }
    int32_t ParamCount() const { return m_ParamCount.Get(); }
    int32_t RequireMoney() const { return m_RequireMoney.Get(); }
    int32_t CurrentMoney() const { return m_CurrentMoney.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }
    bool CanUpgrade() const { return m_CanUpgrade.Get(); }
    std::string Animation() const { return m_Animation.Get(); }
    int ThumbnailCount() const { return m_Thumbnails.Count(); }
    const DisposableCollection<RequireAmountLabeledThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }
    /// The label of a slot; null for an empty one.
    Ptr<EstimationValueViewModel> Param(int slot) const;

    Action<> OnClickOk;
    Action<> OnClickCancel;
    Action<> OnAnimationEnd;

    VELK_EVENT(ClickOk) { OnClickOk.Invoke(); }
    VELK_EVENT(ClickCancel) { OnClickCancel.Invoke(); }
    VELK_EVENT(AnimationEnd) { OnAnimationEnd.Invoke(); }

private:
    VELK_REFLECT(FarmBuildingUpgradeViewModel);

    void ShowDiff(const Diff& diff);

    Property<Ptr<Object>> m_ModelRendererTarget{this, "ModelRendererTarget"};
    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_Description{this, "Description"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_NextLevel{this, "NextLevel"};
    Property<bool> m_IsMaxLevel{this, "IsMaxLevel"};
    Property<int32_t> m_ParamCount{this, "ParamCount"};
    DisposableCollection<EstimationValueViewModel> m_UpgradeParams{this, "UpgradeParams"};
    /// One per item the upgrade takes, coins apart: what is held against what is needed.
    DisposableCollection<RequireAmountLabeledThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<int32_t> m_RequireMoney{this, "RequireMoney"};
    Property<bool> m_IsShortage{this, "IsShortage"};
    Property<bool> m_CanUpgrade{this, "CanUpgrade"};
    Property<std::string> m_Animation{this, "Animation"};
    std::array<Ptr<EstimationValueViewModel>, PARAM_SLOTS> m_Params;
};

class FarmAssignBuilding;

/// The choice of the building for one position: the chosen one's detail and every owned building, those standing
/// nowhere first.
class FarmChangeBuildingViewModel final : public VelkViewModel {
public:
    FarmChangeBuildingViewModel();

    void Setup(const std::vector<Ptr<FarmAssignBuilding>>& buildings, const Ptr<UserFarmBuildingModel>& selected);
    /// Shows the building; it can be placed unless its record is placed already.
    void SelectBuilding(const Ptr<UserFarmBuildingModel>& building);

    const Ptr<UserFarmBuildingModel>& Selected() const { return m_SelectedBuilding; }
    const Ptr<FarmBuildingViewModel>& Detail() const { return m_Detail; }
    int32_t Count() const { return m_Count.Get(); }
    bool CanAssign() const { return m_CanAssign.Get(); }
    const DisposableCollection<ThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }

    /// With the selected building.
    Action<Ptr<UserFarmBuildingModel>> OnClickOk;

    VELK_EVENT(TapItemEvent, Ptr<ThumbnailViewModel> thumbnail);
    VELK_EVENT(Submit) { OnClickOk.Invoke(m_SelectedBuilding); }

private:
    VELK_REFLECT(FarmChangeBuildingViewModel);

    Ptr<FarmBuildingViewModel> m_Detail = Make<FarmBuildingViewModel>();
    Property<Ptr<FarmBuildingViewModel>> m_DetailProperty{this, "Detail"};
    Property<int32_t> m_Count{this, "Count"};
    DisposableCollection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<bool> m_CanAssign{this, "CanAssign"};
    Ptr<UserFarmBuildingModel> m_SelectedBuilding;
    Ptr<ThumbnailViewModel> m_SelectedThumbnail;
};

} // namespace Velk
