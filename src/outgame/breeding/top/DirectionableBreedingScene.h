#pragma once

#include <deque>

#include "app/scenes/UIScene.h"

namespace Velk {

class BreedingCutSceneController;
class BreedingViewController;
class BreedingViewModel;
class SceneUIEffectLoader;
class SoundHolder;
class UIInstance;
struct MountMonsterModel;

/// The two master monsters that the staged breeding pairs: a male on the left and a female on the right.
class DirectionableBreedingSceneParameter final : public Object {
public:
    int64_t MaleMountMonsterId = 0;
    int64_t FemaleMountMonsterId = 0;
    bool RequireFadeIn = true;

    static Ptr<DirectionableBreedingSceneParameter> Breeding(int64_t maleId, int64_t femaleId);
};

/// A staged breeding: the breeding screen's stage with two master monsters, whose breed button plays the breeding
/// direction without asking the server. The breeding tutorial opens it to show how a special child is bred; its
/// direction tells it, by scene events, how far it has come.
class DirectionableBreedingScene : public UIScene<DirectionableBreedingSceneParameter> {
public:
    using Parameter = DirectionableBreedingSceneParameter;
    VELK_MEMBER_ENUM(Events, OnStartBreeding = 0, ClickDirectionSkip = 1, ShowFrontUI = 2, RequestResumeEvent = 3,
                     ShowBlackBoard = 4, HideBlackBoard = 5, CompleteDireciton = 6, AmbienceChangeKeyEvent = 7,
                     RequestAmbienceFadeout = 8);

    static constexpr const char* TOP_LAYOUT = "New/Farm/Breeding/UIBreedingTop";
    static constexpr const char* DIRECTION_LAYOUT = "New/Farm/Breeding/BreedingDirectionScene_TW_Direction";
    static constexpr const char* DIRECTION_STAGE = "breeding_direction";

    const Ptr<BreedingViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<BreedingViewController>& ViewController() const { return m_BreedingViewController; }
    const Handle<BreedingCutSceneController>& CutSceneController() const { return m_CutSceneController; }
    /// The breed button was pressed, or the breeding event came.
    bool IsBreeding() const { return m_IsBreeding; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void ResumeImpl() override;
    void OnCompleteResumeScene() override;
    void OnStartDestroyScene() override;
    Routine OnDestroyScene() override;
    /// The back key does nothing here.
    bool Escape() override { return true; }

private:
    VELK_REFLECT(DirectionableBreedingScene);

    Routine FadeInAndStart();
    void OnClickBreeding();
    bool OnStartBreeding();
    bool OnClickDirectionSkip();
    bool OnShowFrontUI();
    bool OnRequestResumeEvent(const Value& event);
    bool OnShowBlackBoard();
    bool OnHideBlackBoard();
    bool OnCompleteDirection();
    bool OnAmbienceChangeKeyEvent();
    bool OnRequestAmbienceFadeout();

    Ptr<BreedingViewModel> m_ViewModel;
    Ptr<BreedingViewController> m_BreedingViewController;
    Handle<BreedingCutSceneController> m_CutSceneController;
    Ptr<UIInstance> m_TopLayout;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    std::vector<Ptr<SoundHolder>> m_DirectionSounds;
    std::deque<Events> m_ResumeEvent;
    bool m_IsBreeding = false;
    bool m_IsCompleted = false;
    bool m_IsSoundPushed = false;
    bool m_IsAmbienceFaded = false;
};

} // namespace Velk
