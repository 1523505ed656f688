#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/resources/ResourceLoader.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterConfig.h"
#include "outgame/units/abilitychange/ChangeAbility.h"
#include "presentation/sound/SoundIds.h"

namespace Engine {
class SceneObject;
}

namespace Velk {

class ChangeAbilityTopViewModel;
class GamePadControllInfo;
class SceneUIEffectLoader;
class UIPadInput;
class UIPadInputController;
class DetailPopParameterMountMonster;
class SkillTrainingSceneController;
struct PassiveSkillStatusModel;

/// What the ability change is opened with: the monster to select first and a call once its UI has loaded.
class ChangeAbilityTopSceneParameter final : public Object {
public:
    /// Empty selects the first monster of the sorted list.
    std::string InitialSelectUserMonsterId;
    Action<> OnLoadUI;

private:
    VELK_REFLECT(ChangeAbilityTopSceneParameter);
};

/// The ability change: the mount monsters with inactive abilities, the chosen one over the stage, and after the draw
/// button its slots to lock, the confirmation and the draw, which the server decides and charges once; the unlocked
/// slots then turn into the drawn abilities. Leaving the choice after a draw sorts the list again.
class ChangeAbilityTopScene : public UIScene<ChangeAbilityTopSceneParameter>,
                              public IRequireSharedSceneUI,
                              public IHasOutGameHeader,
                              public IHasCommonSortFilterConfig<SortFilterConfig::MountMonster>,
                              public IHasSortFilterApplyCollection {
public:
    using Parameter = ChangeAbilityTopSceneParameter;
    static constexpr const char* LAYOUT = "New/Farm/RedrawAbility/UIChangeAbilityTop";
    static constexpr const char* STAGE_ASSET = "abilityredrawscene";
    static constexpr const char* SORT_KEY_NAME = "ChangeAbilityMonsterSelect";
    static constexpr int32_t PERFORMANCE_SE_ID = SE_ID::ABILITY_CHANGE_DRAW;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return !m_IsHideHeader; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    /// The choice stays in sight under its confirmation, so that the draw plays on it at once.
    bool HideUIOnPause() const override { return false; }

    std::vector<std::string> OptionSortKeys() const override { return {"Obtaining", "MonsterIndexNo", "UserModelId"}; }
    std::string DefaultSort() const override { return "PassiveSkillCount"; }
    Ptr<SortFilterDirector> Director() const override { return m_Director; }
    std::string KeyName() const override { return SORT_KEY_NAME; }
    bool CheckEmpty(const Ptr<SortFilterDirector>& director) override;
    void SetDirector(Ptr<SortFilterDirector> director) override { m_Director = std::move(director); }
    void ApplySortFilter() override;
    void Toggle() override;

    const Ptr<ChangeAbility>& Model() const { return m_ChangeAbility; }
    const Ptr<ChangeAbilityProgress>& Progress() const { return m_Progress; }
    const Ptr<ChangeAbilityTopViewModel>& ViewModel() const { return m_ViewModel; }
    const Handle<SkillTrainingSceneController>& SceneController() const { return m_SceneController; }
    bool IsPlayGacha() const { return m_IsPlayGacha; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteOpenUI() override;
    void OnStartResumeScene() override;
    void OnCompleteCloseUI() override;
    bool IsEnableEscape() const override;
    bool Escape() override;

private:
    VELK_REFLECT(ChangeAbilityTopScene);

    Routine RequestInfo();
    void SetupStage();
    void OnClickGacha();
    void OnClickConfirm();
    void OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive);
    void OnCompleteTransition();
    Routine PlayGacha();
    void OnCompleteGachaPerformance();
    void OnCompleteDirection();
    void StartTutorialLockAbility(int step);
    void HideHeader();
    void ShowHeader();
    Handle<UIPadInput> PadInput() const;
    /// The cursor set up again for the screen's controls, which a camera move or a switch of the view changed.
    void InitializePadInput();
    Routine OnSwitchViewEnd();
    void OnGamePadEditGuide(GamePadControllInfo& info) const;
    void FillDetail(const Ptr<DetailPopParameterMountMonster>& detail);

    bool OnChangeNickName();
    bool OnDetailMonster(const Value& param);
    bool OnLastSelectedMonster(const Value& param);
    bool ClickBack();

    ResourceHolderLoader<SceneObject> m_StageLoader;
    Handle<SkillTrainingSceneController> m_SceneController;
    Ptr<ChangeAbility> m_ChangeAbility;
    Ptr<ChangeAbilityProgress> m_Progress;
    Ptr<ChangeAbilityTopViewModel> m_ViewModel;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    Ptr<UIPadInputController> m_PadInputController;
    bool m_IsHideHeader = false;
    bool m_IsPlayGacha = false;
    bool m_IsWaitNextTutorialStep = false;
    bool m_WasMainCameraEnabled = true;
    Ptr<SortFilterApplyHandler<SelectedUserMountMonsterModel>> m_ApplyHandler;
    Ptr<SortFilterDirector> m_Director;
    Action<> m_TutorialLockHandler;
};

} // namespace Velk
