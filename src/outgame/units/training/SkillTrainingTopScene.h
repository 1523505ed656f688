#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "assets/resources/ResourceLoader.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Engine {
class SceneObject;
}

namespace Velk {

class SkillTraining;
class SkillTrainingSceneController;
class SkillTrainingTopViewModel;
struct PassiveSkillStatusModel;

/// What the training top is opened with: the visit's training, or the monster to select in one that the screen
/// builds itself, and the way back to a breeding that sent the player here.
class SkillTrainingTopSceneParameter final : public Object {
public:
    /// None: the screen builds its own over the registry.
    Ptr<Velk::SkillTraining> SkillTraining;
    /// The monster to select first in a training that the screen builds; empty selects the first.
    std::string InitialSelectUserMonsterId;
    /// Heard once the screen's UI has opened.
    Action<> OnLoadUI;
    /// Leaving goes back to the breeding screen with the two parents below.
    bool BackToBreeding = false;
    std::string BreedingMaleMountMonsterIds;
    std::string BreedingFemaleMountMonsterIds;

private:
    VELK_REFLECT(SkillTrainingTopSceneParameter);
};

/// The hub of a training: the chosen monster on the stage behind its slots and the monster list. Forward offers the
/// empty slots, a slot opens its trainers, and the recommended training fills every slot at once; when a training
/// is done the slot lights, the monster plays its finish, and the result follows, which skip brings on sooner.
class SkillTrainingTopScene : public UIScene<SkillTrainingTopSceneParameter>,
                              public IRequireSharedSceneUI,
                              public IHasOutGameHeader,
                              public IOutGameHeaderActivateHandle {
public:
    static constexpr const char* LAYOUT = "New/Farm/Teaching/UISkillTrainingTop";
    static constexpr const char* STAGE_ASSET = "abilityteachingscene";
    /// The direction can be skipped once this much of it has played.
    static constexpr float SKIP_WAIT_SECONDS = 0.5f;

    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UIOutGameHeader; }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    void OnActiveOutGameHeader() override;

    const Ptr<SkillTraining>& Training() const { return m_SkillTraining; }
    const Ptr<SkillTrainingProgress>& Progress() const { return m_Progress; }
    const Ptr<SkillTrainingTopViewModel>& ViewModel() const { return m_ViewModel; }
    const Handle<SkillTrainingSceneController>& SceneController() const { return m_SceneController; }
    bool IsDirectionPlaying() const { return m_IsDirectionPlaying; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteOpenUI() override;
    void OnCompleteShowUI() override;
    void OnCompleteCloseUI() override;
    void OnStartPauseScene() override;
    void OnStartResumeScene() override;
    void OnCompleteResumeScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(SkillTrainingTopScene);

    void SetupStage();
    void OnChangeProgress(SkillTrainingProgress::State state);
    void OnClickForward();
    void OnClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive);
    void OnClickAutoSkillTraining() { StartRoutine(OpenRecommendation()); }
    Routine OpenRecommendation();
    void OnClickSkip();
    void OnRequestPlayMonsterMotion();
    void OnRequestPlayBGEffect();
    void OnCompleteDirection() { ShowResult(); }
    void OnCompleteRecommendationDirection();
    void ShowResult();
    void HideHeader();
    void ShowHeader();
    void CaptureBlur();
    Routine BackToBreeding();
    float Now() const;

    bool ClickBack();
    bool OnSkillTrainingStart() { return true; }
    bool OnChangeNickName();

    ResourceHolderLoader<SceneObject> m_StageLoader;
    Handle<SkillTrainingSceneController> m_SceneController;
    Ptr<SkillTraining> m_SkillTraining;
    Ptr<SkillTrainingProgress> m_Progress;
    Ptr<SkillTrainingTopViewModel> m_ViewModel;
    float m_SkippableTime = std::numeric_limits<float>::max();
    bool m_Skipped = false;
    bool m_IsHideHeader = false;
    bool m_IsDirectionPlaying = false;
    bool m_IsBackToBreeding = false;
    bool m_WasMainCameraEnabled = true;
};

} // namespace Velk
