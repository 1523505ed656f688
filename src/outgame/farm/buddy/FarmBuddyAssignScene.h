#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"

namespace Velk {

class FarmBuddyAssignViewModel;
class PlayerSkillInfo;
class ThumbnailViewModel;

/// The choice of one slot's buddy among the player's mount monsters, over the blurred farm. Every monster can be
/// looked at; the submit sends the slot's change and completes with Assign and the farm's new slots, and leaving
/// without it changes nothing.
class FarmBuddyAssignScene : public UIScene<FarmBuddyAssign>,
                             public IRequireSharedSceneUI,
                             public IHasSortFilterApplyCollection,
                             public IHasCommonSortFilterConfig<SortFilterConfig::MountMonster> {
public:
    VELK_MEMBER_ENUM(SceneEvent, Assign = 0);

    static constexpr const char* LAYOUT = "New/Farm/Top/UIFarmChangeBuddy";
    /// Shared with the skill training's monster choice: both keep one sort.
    static constexpr const char* SORT_KEY_NAME = "SkillTrainingMountMonsterSelect";

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo", "UserModelId"}; }
    std::string DefaultSort() const override { return "PassiveSkillCount"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return SORT_KEY_NAME; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<FarmBuddyAssignViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(FarmBuddyAssignScene);

    void OnSubmit();
    Routine SendAssign(std::string targetId);
    void OnSelectItem(const Ptr<ThumbnailViewModel>& thumbnail);
    void OnClickAbility(const Ptr<UserMountMonsterModel>& monster, const Ptr<Object>& ability, int32_t index);
    void OnClickSkill(const Ptr<UserMountMonsterModel>& monster, const Ptr<PlayerSkillInfo>& skill);
    void OnShowDetail(const Ptr<UserMountMonsterModel>& monster);
    void OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster);
    /// The sorted entries that are monsters, the placeholder left out.
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> ShownMonsters() const;

    bool OnDetailMonster(const Value& param);
    bool OnChangeNickName();
    bool OnLastSelectedMonster(const Value& param);

    Ptr<FarmBuddyAssign> m_Model;
    Ptr<FarmBuddyAssignViewModel> m_ViewModel;
    Ptr<SortFilterApplyHandler<FarmSelectableMountMonsterInfo>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
    bool m_IsSending = false;
};

} // namespace Velk
