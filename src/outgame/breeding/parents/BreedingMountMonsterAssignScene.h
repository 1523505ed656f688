/*
 * Declares the scene that lets the player pick one parent and that also serves as the host of the
 * list's sorting and filtering. The sort and filter interfaces ask it for the keys, strategies and
 * director, and call ApplySortFilter or Toggle to change the order. A director has to be set
 * before the first apply, and Toggle works only after that apply. The rest are scene hooks, and
 * private handlers for the view model's actions and for scene events.
 */
#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class FarmBuddyAssignViewModel;
class PlayerSkillInfo;
class ThumbnailViewModel;

/// The choice of one side's parent from the monsters that may pair with the other side, over the blurred breeding
/// screen. A favourite is offered to be unmarked first, a party member or a trainee is warned of; the choice, or an
/// empty side, goes to the breeding on submit, and leaving without it changes nothing.
class BreedingMountMonsterAssignScene : public UIScene<BreedingMountMonsterAssign>,
                                        public IRequireSharedSceneUI,
                                        public IHasSortFilterApplyCollection,
                                        public IHasSortFilterDialogConfig {
public:
    static constexpr const char* LAYOUT = "New/Farm/Top/UIFarmChangeBuddy";
    static constexpr const char* SORT_KEY_NAME = "BreedingMountMonsterSelect";

    // The blurred backdrop is the only shared UI asked for; OnCreateSceneImpl fetches that same
    // type, so the two must agree.
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo", "UserModelId"}; }
    // Has to be one of the keys this scene offers; it is the first of OptionSortKeys.
    std::string DefaultSort() const override { return "Obtaining"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return SORT_KEY_NAME; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    // Only stores the director. The list does not change until ApplySortFilter runs.
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    std::vector<std::string> ActiveSorts() const override;
    std::vector<TypeRef> ActiveFilterStrategies() const override;
    std::string EmptyWarningMessage() const override;

    const Ptr<FarmBuddyAssignViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(BreedingMountMonsterAssignScene);

    void OnSubmit();
    void Assign(const Ptr<UserMountMonsterModel>& monster);
    void RemoveFavoriteThenSubmit(const Ptr<UserMountMonsterModel>& monster);
    void AskThenAssign(const std::string& message, const Ptr<UserMountMonsterModel>& monster);
    void OnClickAbility(const Ptr<UserMountMonsterModel>& monster, const Ptr<Object>& ability, int32_t index);
    void OnClickSkill(const Ptr<UserMountMonsterModel>& monster, const Ptr<PlayerSkillInfo>& skill);
    void OnShowDetail(const Ptr<UserMountMonsterModel>& monster);
    void OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster);
    void OnFirstValueChanged(const Ptr<FarmMountMonsterInfo>& info);
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> ShownMonsters() const;

    bool OnDetailMonster(const Value& param);
    bool OnChangeNickName();
    bool OnLastSelectedMonster(const Value& param);

    // The scene's parameter, taken in OnCreateSceneImpl; null before that, and afterwards if none
    // was passed.
    Ptr<BreedingMountMonsterAssign> m_Model;
    Ptr<FarmBuddyAssignViewModel> m_ViewModel;
    // Kept so that OnStartDestroyScene can find the 3D view inside the layout and destroy it
    // early.
    Ptr<UIInstance> m_UIInstance;
    // Null until the first successful ApplySortFilter, which uses that to recognise its first run.
    Ptr<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
