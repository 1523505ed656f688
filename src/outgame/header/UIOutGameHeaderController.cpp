/*
 * Steers one shared header view model as scenes come and go. UpdateHeader tells three cases apart:
 * a screen with a header sets frames, home button, counters and title; a pop-up without one leaves
 * the frames alone and refreshes from the screen beneath; other scenes hide the header. The
 * OnFinish overrides keep two stacks in step with the scenes, the view model's saved frames and
 * the screens under pop-ups, before they hand the call to the base class.
 */
#include "outgame/header/UIOutGameHeaderController.h"

#include "app/scenes/AppGameScene.h"
#include "app/shell/GameManager.h"
#include "data/account/AccountEnums.h"
#include "data/registry/UserManager.h"
#include "outgame/header/UIOutGameHeaderViewModelExtensions.h"
#include "outgame/tutorial/TutorialController.h"

namespace Velk {

using SceneManagement::GameScene;
using SceneManagement::GameSceneList;

void UIOutGameHeaderController::UpdateHeader(const Ptr<GameScene>& scene) {
    if (const auto* header = dynamic_cast<const IHasOutGameHeader*>(scene.Get())) {
        m_ViewModel->PlayFrameTransitionAnimation(UITransitionPlayerBinderEvent::Show);
        m_ViewModel->SetActiveHome(header->IsActiveHome());
        ApplyFrames(*header);
        RefreshFrom(scene);
        // Comes after the frames and the title, so that what the screen changes here is not
        // overwritten by them.
        if (auto* handle = dynamic_cast<IOutGameHeaderActivateHandle*>(scene.Get()))
            handle->OnActiveOutGameHeader();
    } else if (IsPopup(scene)) {
        if (!m_PopupBottomScene.empty())
            RefreshFrom(m_PopupBottomScene.back());
    } else {
        HideAll();
    }
    // Checked last in all three cases, so the tutorial's ban on the home button wins over what the
    // screen or its handle chose.
    if (IsFreeWalkQuestTutorialRunning())
        m_ViewModel->SetActiveHome(false);
}

void UIOutGameHeaderController::ApplyFrames(const IHasOutGameHeader& header) {
    // The loop includes End, so a screen is asked about that value too and has to answer;
    // ActivateFrame then ignores it.
    for (int i = 0; i <= static_cast<int>(FrameType::End); ++i) {
        const auto type = static_cast<FrameType>(i);
        m_ViewModel->ActivateFrame(type, header.IsActiveFrame(type));
    }
}

void UIOutGameHeaderController::HideAll() {
    m_ViewModel->SetActiveHome(false);
    for (int i = 0; i <= static_cast<int>(FrameType::End); ++i)
        m_ViewModel->ActivateFrame(static_cast<FrameType>(i), false);
    m_ViewModel->PlayFrameTransitionAnimation(UITransitionPlayerBinderEvent::Hide);
}

void UIOutGameHeaderController::RefreshFrom(const Ptr<GameScene>& scene) {
    if (const auto* header = dynamic_cast<const IHasOutGameHeader*>(scene.Get())) {
        UpdateFromUser();
        m_ViewModel->SetTitle(header->Title());
    }
}

// Hides the frames alone; the home button and the title stay as they are, unlike in HideAll, which
// also switches off the home button.
void UIOutGameHeaderController::ClearFrame() {
    UIOutGameHeaderViewModelExtensions::ClearFrame(m_ViewModel);
}

void UIOutGameHeaderController::UpdateFromUser() {
    if (UserManager::IsValid() && UserManager::HasMy())
        m_ViewModel->Setup(*UserManager::I()->My());
}

void UIOutGameHeaderController::UpdateTradeTicketCount(int64_t rare2Count, int64_t rare3Count, int64_t rare4Count) {
    // The view model keeps these counts as int, so each has to fit in 32 bits.
    m_ViewModel->UpdatePossessionTradeTicket(static_cast<int32_t>(rare2Count), static_cast<int32_t>(rare3Count),
                                             static_cast<int32_t>(rare4Count));
}

Routine UIOutGameHeaderController::OnFinishPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) {
    m_ViewModel->PushCurrentFrame();
    // A pop-up opened over a pop-up without a header adds nothing, so the back stays the nearest
    // screen with a header. The scene is copied in before the base call takes lastScene by move.
    if (IsPopup(nextScene) && dynamic_cast<const IHasOutGameHeader*>(lastScene.Get()))
        m_PopupBottomScene.push_back(lastScene);
    return GameSceneManagerComponent::OnFinishPushTransition(std::move(nextScene), std::move(lastScene));
}

Routine UIOutGameHeaderController::OnFinishChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    for (std::size_t i = 0; i < lastScenes.size(); ++i)
        m_ViewModel->PopCurrentFrame();
    m_ViewModel->PushCurrentFrame();
    return GameSceneManagerComponent::OnFinishChangeTransition(std::move(nextScene), std::move(lastScenes));
}

Routine UIOutGameHeaderController::OnFinishExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) {
    for (std::size_t i = 0; i < lastScenes.size(); ++i)
        m_ViewModel->PopCurrentFrame();
    // Removed only when that very screen is on top again; closing the upper of two pop-ups leaves
    // the entry for the lower one.
    if (!m_PopupBottomScene.empty() && m_PopupBottomScene.back() == nextScene)
        m_PopupBottomScene.pop_back();
    return GameSceneManagerComponent::OnFinishExitTransition(std::move(nextScene), std::move(lastScenes));
}

bool UIOutGameHeaderController::IsPopup(const Ptr<GameScene>& scene) {
    const Ptr<AppGameScene> screen = scene.As<AppGameScene>();
    return screen && screen->IsPopup();
}

bool UIOutGameHeaderController::IsFreeWalkQuestTutorialRunning() {
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    return tutorial && tutorial->IsUITutorialRunning() &&
           tutorial->CurrentTutorialType() == TutorialType::FreeWalkQuest;
}

} // namespace Velk
