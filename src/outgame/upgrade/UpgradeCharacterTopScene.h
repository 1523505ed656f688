#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Engine {
class AnimationClip;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class UIInstance;
class UIModelRenderer;
class UIOutGameHeaderController;
class UIUpgradeDirection;
class UpgradeCharaTopViewModel;
class AbilityIconViewModel;
class UIPadInputController;
class UpgradeCharacterInfo;
struct CharacterUpgradeResponse;

/// The level-up of one character with the pooled experience: plus, minus and max choose the levels, the arrows step
/// through the list that opened it, and the confirmation asks the server, plays the direction and shows the result.
/// Closing, it tells the screen below which character it showed last.
class UpgradeCharacterTopScene : public UIScene<UpgradeCharacterInfo>,
                                 public IRequireSharedSceneUI,
                                 public IHasOutGameHeader {
public:
    VELK_MEMBER_ENUM(Event, OnClickSell = 0, Upgrade = 1, LimitBreak = 2, UpdateSelect = 3);

    bool IsRequire(SharedUIType type) const override;
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title || type == UIOutGameHeaderViewModel::FrameType::Exp;
    }
    bool HideUIOnPause() const override { return false; }

    const Ptr<UpgradeCharaTopViewModel>& ViewModel() const { return m_ViewModel; }
    bool IsMiniPopPlaying() const { return m_IsMiniPopPlaying; }
    /// An ability of a character's training opens its detail while this screen is on top; other abilities open
    /// nothing.
    void OnClickAbility(const Ptr<AbilityIconViewModel>& ability);

protected:
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(UpgradeCharacterTopScene);

    bool ClickBack();
    bool OnClickSell();
    bool LastSelectedCharacter(const Value& value);
    void OnClickOk(const Ptr<UpgradeCharaTopViewModel>& viewModel);
    Routine LevelUp(Ptr<UpgradeCharaTopViewModel> viewModel);
    /// Gives the UI back to the player and puts the header over the fade again.
    void RestoreAfterLevelUp();
    void OnLevelUpSucceeded(const Ptr<CharacterUpgradeResponse>& response, const Ptr<AnimationClip>& motion);
    void ShowAlert(const std::string& text);
    /// The steps of the shown character's flick skill, when this screen is on top and the stack at rest.
    void OpenFlickSkillSteps(const Ptr<UpgradeCharacterInfo>& info);
    void OnChangeTarget();

    bool m_IsMiniPopPlaying = false;
    bool m_IsLevelingUp = false;
    Handle<SimpleAnimationController> m_CachedFadeAnimationController;
    Handle<RectTransform> m_CachedUIModelRendererRect;
    Handle<UIModelRenderer> m_CachedModelRenderer;
    Ptr<UIInstance> m_LeftWindowInstance;
    Ptr<UIInstance> m_Header;
    Ptr<UIOutGameHeaderController> m_HeaderController;
    int m_FadePriority = 0;
    int m_OriginHeaderPriority = 0;
    Handle<SimpleAnimationController> m_LeftWindowAnimationCtl;
    Handle<SimpleAnimationController> m_StatusWindowAnimationCtl;
    Handle<UIUpgradeDirection> m_LevelUpDirection;
    Ptr<UIInstance> m_LevelUpInstance;
    Ptr<UIInstance> m_Window;
    Ptr<UpgradeCharaTopViewModel> m_ViewModel;
    RoutineHandle m_LevelUp;
    Ptr<UIPadInputController> m_PadInputController;
};

} // namespace Velk
