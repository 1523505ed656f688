/*
 * Shows the name of an opened ruin as a notice while the game is paused. The scene pauses, loads
 * the layout and hands the name to it; the end of the show animation completes the scene, and
 * finishing it resumes the game.
 */
#include "ingame/gimmicks/entrances/RuinGimmickResult.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

VELK_REGISTER(UIReleaseRuinGimmickResult) {
    VELK_FIELDS(m_AnimationController, m_RuinName);
}

VELK_REGISTER(RuinGimmickResultScene) {}

void UIReleaseRuinGimmickResult::Show(const std::string& ruinName, const Action<>& onComplete) {
    if (m_RuinName)
        m_RuinName->SetText(ruinName);
    // With no animation there is nothing to report an end, so completion is signalled directly;
    // otherwise the scene would stay open with the game paused.
    if (!m_AnimationController) {
        onComplete.Invoke();
        return;
    }
    m_AnimationController->Play(SHOW_ANIMATION, SimpleAnimationPlayer::DEFAULT_FADE, 1, onComplete);
}

void RuinGimmickResultScene::StartImpl() {
    if (GameManager::IsValid()) {
        GameManager::I()->Pause(true);
        // Remembers that this scene did the pausing, so that finishing does not resume a game it
        // never paused.
        m_IsPaused = true;
    }
    const Ptr<Parameter> parameter = Param();
    const std::string name = parameter ? parameter->ruinName : std::string();
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)
        ->Setup<UIReleaseRuinGimmickResult>({this, [this, name](const Handle<UIReleaseRuinGimmickResult>& notice) {
                                                 if (!notice) {
                                                     Complete();
                                                     return;
                                                 }
                                                 notice->Show(name, {this, [this] { Complete(); }});
                                             }});
}

void RuinGimmickResultScene::FinishImpl() {
    // Listeners are told before the game resumes, so they still run under the pause.
    if (const Ptr<Parameter> parameter = Param())
        parameter->onFinish.Invoke();
    if (std::exchange(m_IsPaused, false) && GameManager::IsValid())
        GameManager::I()->Resume();
}

} // namespace Velk
