#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingTopScene.h"

namespace Velk {

class DetailPopParameterMountMonster;
class FarmBuddyAssignViewModel;
class MountMonsterInfo;
class PlayerSkillInfo;

/// The choice of the mount monster to train, over the blurred stage: the player's living monsters, those that some
/// owned character could teach first, beside the chosen one's detail. It builds the visit's training, which the
/// training top and every screen after it share. Opened with a parameter it goes on to the training top at once.
class SkillTrainingMountMonsterSelectScene : public UIScene<SkillTrainingTopSceneParameter>,
                                             public IRequireSharedSceneUI,
                                             public IHasOutGameHeader,
                                             public IHasCommonSortFilterConfig<SortFilterConfig::MountMonster>,
                                             public IHasSortFilterApplyCollection {
public:
    static constexpr const char* LAYOUT = "New/Farm/Top/UIFarmChangeBuddySkillTraining";
    static constexpr const char* SORT_KEY_NAME = "SkillTrainingMountMonsterSelect";

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo", "UserModelId"}; }
    std::string DefaultSort() const override { return "PassiveSkillCount"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return SORT_KEY_NAME; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<SkillTraining>& Training() const { return m_SkillTraining; }
    const Ptr<FarmBuddyAssignViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    /// The abilities' rarity effects rest while a screen covers this one and play again once its UI shows.
    void OnCompletePauseScene() override;
    void OnCompleteShowUI() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(SkillTrainingMountMonsterSelectScene);

    void OnSubmit();
    void OnClickAbility(const Ptr<UserMountMonsterModel>& monster, const Ptr<Object>& ability, int32_t index);
    void OnClickSkill(const Ptr<UserMountMonsterModel>& monster, const Ptr<PlayerSkillInfo>& skill);
    void OnShowDetail(const Ptr<UserMountMonsterModel>& monster);
    void OnToggleFavorite(const Ptr<UserMountMonsterModel>& monster);
    /// The training's monsters in their present order, for a detail popup that pages through them.
    std::vector<Ptr<MountMonsterInfo>> ListedInfos() const;
    void FillDetail(const Ptr<DetailPopParameterMountMonster>& detail, const Ptr<UserMountMonsterModel>& monster);

    bool OnDetailMonster(const Value& param);
    bool OnChangeNickName();
    bool OnLastSelectedMonster(const Value& param);
    bool ClickBack();

    Ptr<FarmBuddyAssignViewModel> m_ViewModel;
    Ptr<SkillTraining> m_SkillTraining;
    Ptr<SortFilterApplyHandler<SelectedUserMountMonsterModel>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
};

} // namespace Velk
