#pragma once

#include "framework/scene/GameSceneManagerComponent.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Velk {

/// Keeps the one header of the menus in step with the scene stack: each screen that becomes the top shows the frames
/// that it asks for, and a completed screen's header gives way to the one that was on show when it was pushed.
class UIOutGameHeaderController final : public SceneManagement::GameSceneManagerComponent {
public:
    using FrameType = UIOutGameHeaderViewModel::FrameType;

    const Ptr<UIOutGameHeaderViewModel>& GetViewModel() const { return m_ViewModel; }

    /// For the scene that has just become the top.
    void UpdateHeader(const Ptr<SceneManagement::GameScene>& scene);

    void PushFrame() { m_ViewModel->PushCurrentFrame(); }
    void PopFrame() { m_ViewModel->PopCurrentFrame(); }
    void ClearFrame();
    /// The orbs, money, experience and free-walk points; nothing while nobody is logged in.
    void UpdateFromUser();
    void UpdateTradeTicketCount(int64_t rare2Count, int64_t rare3Count, int64_t rare4Count);
    void UpdateGachaTicketCount(int count) { m_ViewModel->UpdatePossessionGachaTicket(count); }
    void SetActiveOrbButton(bool active) { m_ViewModel->SetActiveOrbButton(active); }
    void PlayTransitionAnimation(UITransitionPlayerBinderEvent event) {
        m_ViewModel->PlayFrameTransitionAnimation(event);
    }

    Routine OnFinishPushTransition(Ptr<SceneManagement::GameScene> nextScene,
                                   Ptr<SceneManagement::GameScene> lastScene) override;
    Routine OnFinishChangeTransition(Ptr<SceneManagement::GameScene> nextScene,
                                     SceneManagement::GameSceneList lastScenes) override;
    Routine OnFinishExitTransition(Ptr<SceneManagement::GameScene> nextScene,
                                   SceneManagement::GameSceneList lastScenes) override;

private:
    void ApplyFrames(const IHasOutGameHeader& header);
    void HideAll();
    void RefreshFrom(const Ptr<SceneManagement::GameScene>& scene);
    static bool IsPopup(const Ptr<SceneManagement::GameScene>& scene);
    static bool IsFreeWalkQuestTutorialRunning();

    const Ptr<UIOutGameHeaderViewModel> m_ViewModel = Make<UIOutGameHeaderViewModel>();
    /// The screens under open pop-ups, which own the header meanwhile.
    std::vector<Ptr<SceneManagement::GameScene>> m_PopupBottomScene;
};

} // namespace Velk
