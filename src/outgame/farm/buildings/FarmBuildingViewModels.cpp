/*
 * Turns building records into the bindable state of the list, upgrade and change screens.
 * FarmBuildingViewModel shows one building and is used both as an element of the managed list and
 * as the detail of the change screen. The upgrade view model compares the effects of the current
 * and next level slot by slot and weighs the price against the player's money and items. The
 * change view model sorts the owned buildings, tracks the selected thumbnail and says whether the
 * selection can be placed. User actions leave through Action members that the scenes set.
 */
#include "outgame/farm/buildings/FarmBuildingViewModels.h"

#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/items/GeneralItemModel.h"
#include "outgame/crafting/RequireAmountLabeledThumbnailViewModel.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "presentation/uimodel/UIModelRenderData.h"
#include "presentation/uimodel/UIModelRendererBinding.h"

namespace Velk {

VELK_REGISTER(FarmBuildingViewModel) {}
VELK_REGISTER(FarmBuildingManageViewModel) {}
VELK_REGISTER(FarmBuildingUpgradeViewModel) {}
VELK_REGISTER(FarmChangeBuildingViewModel) {}

namespace {

/// The 3D preview of the gear: its training object with the monster training on it; none without gear.
Ptr<Object> PreviewOf(const Ptr<UserFarmBuildingModel>& building) {
    if (!building)
        return nullptr;
    const auto renderData = Make<UIModelRenderData>();
    renderData->SetRenderData(building);
    const auto preview = Make<UIModelRendererViewModel>();
    preview->Setup(renderData);
    return preview;
}

} // namespace

void FarmBuildingViewModel::Setup(const Ptr<UserFarmBuildingModel>& building) {
    m_Model = building;
    m_ModelRendererTarget.Set(PreviewOf(building));
    // Setup runs again on the same object for each new value or selection, so the old labels must
    // go before new ones are added.
    m_Effects.Clear();
    const Ptr<FarmBuildingModel> master = building ? building->FarmBuilding() : nullptr;
    // A record without its master data clears the text and level fields just as a missing record
    // does, though Model() still returns it.
    if (!building || !master) {
        m_Name.Set({});
        m_Description.Set({});
        m_Level.Set(0);
        m_LevelMax.Set(0);
        m_IsLevelMax.Set(false);
        m_ElementEffect.Set(nullptr);
        m_Thumbnail.Set(nullptr);
        return;
    }
    m_IconAssetPath.Set(AssetPath::FarmTraining::NameData(building->FarmBuildingId));
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(building, true, false);
    m_Thumbnail.Set(thumbnail);
    m_Name.Set(master->Name);
    m_Description.Set(master->Description);
    m_Level.Set(building->Level);
    m_LevelMax.Set(master->MaxLevel);
    m_IsLevelMax.Set(master->MaxLevel == building->Level);
    // The sum starts empty and takes in this building alone, so the labels show its own share and
    // not the farm's total.
    FarmExp exp;
    exp.Add(*building);
    for (const Ptr<FarmEffectLabelViewModel>& label : FarmEffectLabelViewModel::CreateViewModels(exp))
        m_Effects.Add(label);
    const auto elements = Make<FarmElementEffectLabelViewModel>();
    elements->Setup(exp);
    m_ElementEffect.Set(elements);
}

void FarmBuildingManageViewModel::Setup(const Ptr<PositionsProvider>& positions) {
    if (!positions)
        return;
    const size_t count = positions->GetValue().size();
    for (size_t index = 0; index < count; ++index)
        m_Elements.push_back(Make<FarmBuildingViewModel>());
    // The elements are made before the bind, because OnPositions only fills those already in
    // m_Elements and creates none.
    ModelBind(positions, {this, &FarmBuildingManageViewModel::OnPositions});
    for (const Ptr<FarmBuildingViewModel>& element : m_Elements)
        m_Buildings.Add(element);
}

void FarmBuildingManageViewModel::OnPositions(const std::vector<Ptr<UserFarmBuildingPositionModel>>& positions) {
    // The number of elements stays fixed: positions beyond it are not shown, and an element whose
    // position is missing or null is set up without a building.
    for (size_t index = 0; index < m_Elements.size(); ++index) {
        const Ptr<UserFarmBuildingPositionModel> position = index < positions.size() ? positions[index] : nullptr;
        m_Elements[index]->Setup(position ? position->UserFarmBuilding() : nullptr);
    }
}

int FarmBuildingUpgradeViewModel::SlotOf(const FarmEffectModel& effect) {
    switch (effect.Type) {
    case FarmEffectType::ExpHP:
        return 0;
    case FarmEffectType::ExpSP:
        return 1;
    case FarmEffectType::ExpAttack:
        return 2;
    case FarmEffectType::ExpPhysicalDefense:
        return 3;
    case FarmEffectType::ExpMagicalDefense:
        return 4;
    case FarmEffectType::ExpElement:
        // Elements 1 to 6 take slots 5 to 10: a TargetValue of 3 gives 4 + 3 = 7, and 6 gives 10,
        // the last of the eleven.
        return effect.TargetValue >= 1 && effect.TargetValue <= 6 ? 4 + effect.TargetValue : 0;
    default:
        return 0;
    }
}

// The next level's effects drive the result. With HP 10 now and HP 15 and SP 5 next, slot 0 goes
// from 10 to 15 and slot 1 from 0 to 5, while the other slots stay null. An effect found only in
// the current list is left out, and when two next effects share a slot, the later one wins.
FarmBuildingUpgradeViewModel::Diff FarmBuildingUpgradeViewModel::UpgradeDiff(
    const std::vector<Ptr<FarmEffectModel>>& current, const std::vector<Ptr<FarmEffectModel>>& next) {
    Diff diff{};
    for (const Ptr<FarmEffectModel>& effect : next) {
        if (!effect)
            continue;
        // An element effect is matched by its type alone, as the labels have always shown it.
        const auto before = std::ranges::find_if(
            current, [&effect](const Ptr<FarmEffectModel>& each) { return each && each->Type == effect->Type; });
        const auto value = Make<EstimationValue>();
        value->SetPrevValue(before == current.end() ? 0 : (*before)->Value);
        value->SetNextValue(effect->Value);
        diff[SlotOf(*effect)] = value;
    }
    return diff;
}

// Adds a label for every slot, empty ones included, so that an index in UpgradeParams is also the
// slot number. m_Params keeps null for the empty ones, which is what Param() reports. It appends,
// so the caller has to clear the collection first.
void FarmBuildingUpgradeViewModel::ShowDiff(const Diff& diff) {
    for (int slot = 0; slot < PARAM_SLOTS; ++slot) {
        const auto label = Make<EstimationValueViewModel>();
        label->Setup(diff[slot]);
        m_Params[slot] = diff[slot] ? label : nullptr;
        m_UpgradeParams.Add(label);
    }
}

Ptr<EstimationValueViewModel> FarmBuildingUpgradeViewModel::Param(int slot) const {
    return slot >= 0 && slot < PARAM_SLOTS ? m_Params[slot] : nullptr;
}

void FarmBuildingUpgradeViewModel::Setup(const Ptr<UserFarmBuildingModel>& building, int32_t money) {
    m_UpgradeParams.Clear();
    m_Thumbnails.Clear();
    m_Params = {};
    m_ModelRendererTarget.Set(PreviewOf(building));
    const Ptr<FarmBuildingModel> master = building ? building->FarmBuilding() : nullptr;
    m_Name.Set(master ? std::string(master->Name) : std::string());
    m_Description.Set(master ? std::string(master->Description) : std::string());
    const Ptr<FarmBuildingUpgradeModel> current = building ? building->CurrentLevelUpgradeModel() : nullptr;
    const Ptr<FarmBuildingUpgradeModel> next = building ? building->NextLevelUpgradeModel() : nullptr;
    m_CurrentLevel.Set(current ? current->Level : 0);
    const std::vector<Ptr<FarmEffectModel>> currentEffects =
        current ? std::vector<Ptr<FarmEffectModel>>(current->Effects.begin(), current->Effects.end())
                : std::vector<Ptr<FarmEffectModel>>{};
    m_CurrentMoney.Set(money);
    // Without a next level there is nothing to buy. The current effects are passed on both sides,
    // so the value slots are still filled while the price is 0 and the upgrade stays off. A
    // missing building ends here too, with no effects.
    if (!next) {
        m_IsMaxLevel.Set(true);
        m_CanUpgrade.Set(false);
        m_IsShortage.Set(false);
        m_RequireMoney.Set(0);
        ShowDiff(UpgradeDiff(currentEffects, currentEffects));
        m_ParamCount.Set(static_cast<int32_t>(currentEffects.size()));
        return;
    }
    m_IsMaxLevel.Set(false);
    m_NextLevel.Set(next->Level);
    const std::vector<Ptr<FarmEffectModel>> nextEffects(next->Effects.begin(), next->Effects.end());
    ShowDiff(UpgradeDiff(currentEffects, nextEffects));
    m_ParamCount.Set(static_cast<int32_t>(nextEffects.size()));
    bool affordable = true;
    for (const Ptr<GeneralItemModel>& item : next->UpgradeSourceItems) {
        // Coins are priced through RequireMoney below and get no thumbnail.
        if (!item || item->Type == GeneralItemType::Money)
            continue;
        const auto thumbnail = Make<RequireAmountLabeledThumbnailViewModel>();
        thumbnail->Setup(item, true);
        m_Thumbnails.Add(thumbnail);
        // The loop goes on after the first item that falls short, since each remaining item still
        // needs its thumbnail.
        affordable = affordable && GeneralItemModelExtensions::Possession(*item) >= item->Count;
    }
    const int32_t required = next->RequireMoney();
    m_RequireMoney.Set(required);
    // Shortage speaks of money alone. With 500 coins against a price of 800 it is true and the
    // upgrade is off; with 900 coins but too few items it is false and the upgrade is still off.
    m_IsShortage.Set(money < required);
    m_CanUpgrade.Set(money >= required && affordable);
}

void FarmBuildingUpgradeViewModel::PlayUpgrade() {
    // Reset first, so that setting "play" is a change of value even right after an earlier run.
    m_Animation.Set({});
    m_Animation.Set("play");
}

FarmChangeBuildingViewModel::FarmChangeBuildingViewModel() {
    // The detail object is bound once and kept; each selection refills it through its own Setup.
    m_DetailProperty.Set(m_Detail);
}

void FarmChangeBuildingViewModel::Setup(const std::vector<Ptr<FarmAssignBuilding>>& buildings,
                                        const Ptr<UserFarmBuildingModel>& selected) {
    SelectBuilding(selected);
    std::vector<Ptr<FarmAssignBuilding>> sorted;
    for (const Ptr<FarmAssignBuilding>& building : buildings)
        if (building && building->Model)
            sorted.push_back(building);
    // Those standing nowhere come first; among each, by kind and then level.
    constexpr int64_t PLACED = 100000;
    constexpr int64_t PER_KIND = 10;
    // The key is kind times 10 plus level, raised by 100000 when placed: kind 12 at level 3 gives
    // 123 when free and 100123 when placed. The order holds while levels stay below 10 and the key
    // of a free building below 100000. Equal keys keep the order in which they came.
    std::ranges::stable_sort(sorted, {}, [](const Ptr<FarmAssignBuilding>& building) {
        return int64_t{building->Model->FarmBuildingId} * PER_KIND + building->Model->Level +
               (building->IsAssigned ? PLACED : 0);
    });
    m_Thumbnails.Clear();
    // The old thumbnail has just left the collection, so it must not be kept as the one to
    // deselect on the next tap.
    m_SelectedThumbnail = nullptr;
    for (const Ptr<FarmAssignBuilding>& building : sorted) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(building->Model, true, building->IsAssigned);
        // Compares pointers, so the selected building is highlighted only if it is the same record
        // object as the one in the list.
        if (building->Model == selected) {
            thumbnail->SetSelect(true);
            m_SelectedThumbnail = thumbnail;
        }
        m_Thumbnails.Add(thumbnail);
    }
    // Counts the thumbnails and not the input, from which null entries and those without a model
    // were dropped.
    m_Count.Set(m_Thumbnails.Count());
}

void FarmChangeBuildingViewModel::SelectBuilding(const Ptr<UserFarmBuildingModel>& building) {
    m_SelectedBuilding = building;
    m_Detail->Setup(building);
    // Takes the record's own flag, while the sorting in Setup goes by the one in
    // FarmAssignBuilding. No building means nothing to place.
    m_CanAssign.Set(building && !building->IsAssigned);
}

void FarmChangeBuildingViewModel::TapItemEvent(Ptr<ThumbnailViewModel> thumbnail) {
    if (!thumbnail)
        return;
    // A thumbnail that carries no building record is ignored, and the present selection stays.
    const Ptr<UserFarmBuildingModel> building = thumbnail->Model.As<UserFarmBuildingModel>();
    if (!building)
        return;
    // The old mark is removed before the new one is set, so tapping the selected thumbnail again
    // leaves it selected.
    if (m_SelectedThumbnail)
        m_SelectedThumbnail->SetSelect(false);
    SelectBuilding(building);
    thumbnail->SetSelect(true);
    m_SelectedThumbnail = thumbnail;
}

} // namespace Velk
