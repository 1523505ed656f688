#pragma once

#include "app/scenes/UIScene.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
class Text;
}

namespace Velk {

class SimpleAnimationController;

/// The notice that a ruin has been released: its name, popping in and fading out.
class UIReleaseRuinGimmickResult : public UIComponent {
public:
    static constexpr const char* SHOW_ANIMATION = "show";

    /// Writes the name and plays "show"; `onComplete` at its end, or at once without an animation.
    void Show(const std::string& ruinName, const Action<>& onComplete);

private:
    VELK_REFLECT(UIReleaseRuinGimmickResult);

    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Text> m_RuinName;
};

/// What the release notice as a screen is pushed with.
class RuinGimmickResultParameter final : public Object {
public:
    std::string ruinName;
    Action<> onFinish;
};

/// The release notice as a screen of its own: the game pauses while it shows, and resumes when it closes, at the
/// notice's end or on Escape.
class RuinGimmickResultScene : public UIScene<RuinGimmickResultParameter> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/UIUnlockRemains";
    static constexpr int LAYOUT_PRIORITY = 50;
    using Parameter = RuinGimmickResultParameter;

private:
    VELK_REFLECT(RuinGimmickResultScene);
    void StartImpl() override;
    void FinishImpl() override;

    bool m_IsPaused = false;
};

} // namespace Velk
