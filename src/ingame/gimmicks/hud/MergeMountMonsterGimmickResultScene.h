#pragma once

#include "app/scenes/UIScene.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Velk {

class SimpleAnimationController;

/// What the success screen of a merge is pushed with.
class MergeMountMonsterGimmickResultParameter final : public Object {
public:
    VELK_MEMBER_ENUM(Type, Success = 0);

    Type type = Type::Success;
    /// Told the screen once its animation has played; the merge point makes it the obtained-monster popup.
    Action<Handle<SceneManagement::GameScene>> onFinish;
};

/// The screen that says a merge has succeeded. It takes no Escape and no gamepad navigation.
class MergeMountMonsterGimmickResultScene : public UIScene<MergeMountMonsterGimmickResultParameter> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/UIMergeComplete";
    static constexpr int LAYOUT_PRIORITY = 50;
    using Parameter = MergeMountMonsterGimmickResultParameter;
    using Type = MergeMountMonsterGimmickResultParameter::Type;

    bool IsEnableEscape() const override { return false; }
    bool IsUIPadInputEnable() const override { return false; }

private:
    VELK_REFLECT(MergeMountMonsterGimmickResultScene);
    void StartImpl() override;
};

/// The success screen's layout.
class UIMergeMountMonsterGimmickResult : public UIComponent {
public:
    static constexpr const char* MERGE_SUCCESS_UI_ANIM_NAME = "show";

    /// Plays "show" and calls back at its end; at once without an animation.
    void PlaySuccess(const Action<>& onEnd);

private:
    VELK_REFLECT(UIMergeMountMonsterGimmickResult);

    Handle<SimpleAnimationController> m_MergeSuccessAnimationController;
};

} // namespace Velk
