#pragma once

#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "outgame/breeding/details/MountMonsterAbilityListViewModel.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/buddy/LevelViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class FarmSpecialTrainingMountMonster;

/// One training slot of a farm: locked, empty, or the monster in it with its parameter levels and abilities.
class FarmMountMonsterViewModel : public VelkViewModel {
public:
    FarmMountMonsterViewModel();

    void SetupLocked();
    /// A slot without a monster shows as empty and keeps the rest as it was.
    void Setup(const Ptr<UserFarmMountMonsterModel>& slot);
    /// Special training's estimate: a slot already set up keeps its rows and follows the monster's estimated levels,
    /// marked against its stored ones, until the next setup or its disposal.
    void Setup(const Ptr<FarmSpecialTrainingMountMonster>& monster);
    void SetNotification(bool isGrowLimit, bool isParameterMax);
    void SetIndex(int32_t index) { m_Index = index; }

    const Ptr<UserFarmMountMonsterModel>& Model() const { return m_Model; }
    int32_t Index() const { return m_Index; }
    bool IsLocked() const { return m_IsLocked.Get(); }
    bool IsEmpty() const { return m_IsEmpty.Get(); }
    bool IsActive() const { return m_IsActive.Get(); }
    bool IsGrowLimit() const { return m_IsGrowLimit.Get(); }
    bool IsParameterMax() const { return m_IsParameterMax.Get(); }
    std::string Name() const { return m_Name.Get(); }
    int32_t MaxLevel() const { return m_MaxLevel.Get(); }
    const Ptr<LevelViewModel>& LevelHp() const { return m_LevelHp; }
    const Ptr<LevelViewModel>& LevelSp() const { return m_LevelSp; }
    const Ptr<LevelViewModel>& LevelPhysicalAttack() const { return m_LevelPhysicalAttack; }
    const Ptr<LevelViewModel>& LevelPhysicalDefense() const { return m_LevelPhysicalDefense; }
    const Ptr<LevelViewModel>& LevelMagicalAttack() const { return m_LevelMagicalAttack; }
    const Ptr<LevelViewModel>& LevelMagicalDefense() const { return m_LevelMagicalDefense; }
    const Ptr<LevelViewModel>& LevelElementalValue() const { return m_LevelElementalValue; }
    bool IsActiveElementalValue() const { return m_IsActiveElementalValue.Get(); }
    const Ptr<MountMonsterAbilityListViewModel>& Ability() const { return m_Ability; }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }

    /// Heard with the slot's record when its thumbnail is tapped.
    Action<Ptr<UserFarmMountMonsterModel>> OnClickThumbnail;

    VELK_EVENT(ClickThumbnail, Ptr<ThumbnailViewModel> thumbnail);

private:
    VELK_REFLECT(FarmMountMonsterViewModel);

    void OnChangedAnyLevel(const Ptr<FarmSpecialTrainingMountMonster>& monster);

protected:
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<bool> m_IsEmpty{this, "IsEmpty"};
    Property<bool> m_IsActive{this, "IsActive"};
    Property<bool> m_IsGrowLimit{this, "IsGrowLimit"};
    Property<bool> m_IsParameterMax{this, "IsParameterMax"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    Property<int32_t> m_MaxLevel{this, "MaxLevel"};
    Property<Ptr<LevelViewModel>> m_LevelHpProperty{this, "LevelHP"};
    Property<Ptr<LevelViewModel>> m_LevelSpProperty{this, "LevelSP"};
    Property<Ptr<LevelViewModel>> m_LevelPhysicalAttackProperty{this, "LevelPhysicalAttack"};
    Property<Ptr<LevelViewModel>> m_LevelPhysicalDefenseProperty{this, "LevelPhysicalDefesce"};
    Property<Ptr<LevelViewModel>> m_LevelMagicalAttackProperty{this, "LevelMagicalAttack"};
    Property<Ptr<LevelViewModel>> m_LevelMagicalDefenseProperty{this, "LevelMagicalDefense"};
    Property<Ptr<LevelViewModel>> m_LevelElementalValueProperty{this, "LevelElementalValue"};
    Property<ElementalType> m_ElementType{this, "ElementType"};
    Property<bool> m_IsActiveElementalValue{this, "IsActiveElementalValue"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<Ptr<MountMonsterAbilityListViewModel>> m_AbilityProperty{this, "Ability"};

    Ptr<LevelViewModel> m_LevelHp = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelSp = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelPhysicalAttack = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelPhysicalDefense = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelMagicalAttack = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelMagicalDefense = Make<LevelViewModel>();
    Ptr<LevelViewModel> m_LevelElementalValue = Make<LevelViewModel>();
    Ptr<MountMonsterAbilityListViewModel> m_Ability = Make<MountMonsterAbilityListViewModel>();
    Ptr<UserFarmMountMonsterModel> m_Model;
    int32_t m_Index = 0;
};

/// The six training slots of one farm, in slot order, with a switch between levels and abilities and a button for
/// each way on from the farm's screen.
class FarmMountMonsterAssignViewModel final : public VelkViewModel {
public:
    static constexpr int32_t MonsterMax = 6;
    using FarmProvider = IModelProvider<std::optional<FarmDetail>>;
    using SlotsProvider = IModelProvider<std::vector<Ptr<UserFarmMountMonsterModel>>>;

    /// Follows the farm and its slots from now on, each also at once.
    void Setup(const Ptr<FarmProvider>& farm, const Ptr<SlotsProvider>& slots);
    /// Slots without a record stay as they were: locked until a record names them.
    void UpdateAssignList(const std::optional<FarmDetail>& farm,
                          const std::vector<Ptr<UserFarmMountMonsterModel>>& slots);

    const DisposableCollection<FarmMountMonsterViewModel>& MountMonsters() const { return m_MountMonsters; }
    /// By slot number minus one.
    const Ptr<FarmMountMonsterViewModel>& Slot(int32_t index) const { return m_Slots.at(index); }
    bool IsShowAbility() const { return m_IsShowAbility.Get(); }

    /// With an occupied slot's record.
    Action<Ptr<UserFarmMountMonsterModel>> OnClickChangeMountMonster;
    /// With an empty slot's number, counting from 1.
    Action<int32_t> OnClickSetMountMonster;
    Action<> OnClickRecommend;
    Action<> OnClickSpecialTraining;
    Action<> OnClickFarmBuilding;
    Action<> OnClickInfo;

    VELK_EVENT(ClickSwitchStatus) { m_IsShowAbility.Set(!m_IsShowAbility.Get()); }
    VELK_EVENT(ClickChangeMountMonster, Ptr<FarmMountMonsterViewModel> slot);
    VELK_EVENT(ClickRecommend) { OnClickRecommend.Invoke(); }
    VELK_EVENT(ClickSpecialTraining) { OnClickSpecialTraining.Invoke(); }
    VELK_EVENT(ClickFarmBuilding) { OnClickFarmBuilding.Invoke(); }
    VELK_EVENT(Info) { OnClickInfo.Invoke(); }

private:
    VELK_REFLECT(FarmMountMonsterAssignViewModel);

    void OnUpdateFarm(std::optional<FarmDetail> farm);
    void OnUpdateSlots(std::vector<Ptr<UserFarmMountMonsterModel>> slots);
    void OnClickSlotThumbnail(Ptr<UserFarmMountMonsterModel> slot) { OnClickChangeMountMonster.Invoke(slot); }

    DisposableCollection<FarmMountMonsterViewModel> m_MountMonsters{this, "MountMonsters"};
    Property<bool> m_IsShowAbility{this, "IsShowAbility"};
    std::array<Ptr<FarmMountMonsterViewModel>, MonsterMax> m_Slots;
    Ptr<FarmProvider> m_Farm;
    Ptr<SlotsProvider> m_SlotsProvider;
};

} // namespace Velk
