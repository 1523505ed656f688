#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "engine/math/Vector2.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

class SimpleAnimationController;

/// What the bubble says and the button it stands over.
struct UpgradeMiniPopSceneParameter {
    std::string DisplayText;
    Handle<RectTransform> TargetRectTransform;
    Action<> OnCompleteScene;
};

/// A speech bubble of one line above a button, closed by a tap on it.
class UpgradeMiniPopScene final : public PopupScene<UpgradeMiniPopSceneParameter> {
public:
    using SceneParameter = UpgradeMiniPopSceneParameter;
    VELK_MEMBER_ENUM(Event, OnClickBack = 0);
    static constexpr const char* LAYOUT = "New/Upgrade/UIUpgradeMiniPopup";
    static constexpr int LAYOUT_PRIORITY = 50;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }

protected:
    void StartImpl() override;
    void FinishImpl() override;

private:
    VELK_REFLECT(UpgradeMiniPopScene);

    bool OnClickBack();
};

/// The bubble: it opens with its clip above the target, and a tap once it is open plays the clip back and closes it.
class UIUpgradeMiniPopup final : public UIWindowBase {
public:
    static constexpr const char* SHOW_ANIMATION = "show_mini_pop";

    void ShowPop(const std::string& displayText, const Handle<RectTransform>& rectTransform);
    void OnClick();
    bool IsCompleteAnimation() const { return m_IsCompleteAnimation; }

private:
    VELK_REFLECT(UIUpgradeMiniPopup);

    Vector2 m_DefaultOffset;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<RectTransform> m_RootRectTransform;
    Handle<RectTransform> m_PopupRectTransform;
    Handle<Text> m_Text;
    bool m_IsCompleteAnimation = false;
};

} // namespace Velk
