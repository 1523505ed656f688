#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "app/widgets/icons/SpriteSets.h"
#include "engine/ui/canvas/UIComponent.h"
#include "ingame/gimmicks/InteractiveObject.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
struct TouchInfo;

namespace GimmickIconTypeExtensions {
/// Moves and warps use the labelled view; the others an animated view of their own.
bool IsSimpleIcon(GimmickIconType type);
} // namespace GimmickIconTypeExtensions

/// A few actions that a view runs one a frame; it has finished once all have run.
class UIGimmickViewSteps final : public Object {
public:
    void Add(Action<> step) { m_Steps.push_back(std::move(step)); }
    /// Runs the next action; true once none is left.
    bool Step();

private:
    std::vector<Action<>> m_Steps;
    std::size_t m_Next = 0;
};

/// A view of the action icon. It starts hidden; showing and hiding run as steps, one a frame, and each abandons the
/// other.
class UIGimmickViewAbstract : public UIComponent {
public:
    void Show(const Handle<ActionableGimmickObject>& gimmick);
    void ShowIfNotVisible(const Handle<ActionableGimmickObject>& gimmick);
    void Hide();
    void HideIfVisible();
    bool IsVisible() const { return m_IsVisible; }
    void ClearShowHideCoroutine();

    virtual void OnUpdate() {}
    virtual void OnLateUpdateRoot(const Handle<ActionableGimmickObject>& /*gimmick*/) {}

protected:
    virtual Ptr<UIGimmickViewSteps> ShowCoroutine(const Handle<ActionableGimmickObject>& gimmick);
    virtual Ptr<UIGimmickViewSteps> HideCoroutine();
    void WhenCreated() override;
    void UpdateStep() override;

    Handle<CanvasGroup> m_CanvasGroup;
    bool m_IsVisible = false;

private:
    VELK_REFLECT(UIGimmickViewAbstract);

    Ptr<UIGimmickViewSteps> m_ShowCoroutine;
    Ptr<UIGimmickViewSteps> m_HideCoroutine;
};

/// The labelled view, for moves, warps and talks: the action's name beside an icon.
class UIGimmickValidView : public UIGimmickViewAbstract {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_HIDE = "hide";
    static constexpr const char* ANIM_TAP_SCREEN_LOOP = "loop";

    /// Takes the gimmick's action name, and the warp icon at an in-floor warp.
    void OnLateUpdateRoot(const Handle<ActionableGimmickObject>& gimmick) override;

protected:
    Ptr<UIGimmickViewSteps> ShowCoroutine(const Handle<ActionableGimmickObject>& gimmick) override;
    Ptr<UIGimmickViewSteps> HideCoroutine() override;

private:
    VELK_REFLECT(UIGimmickValidView);
    void SetTapScreenHintActive(bool active) const;

    Handle<SceneObject> m_DefaultIcon;
    Handle<SceneObject> m_WarpInFloorIcon;
    Handle<Engine::Text> m_Text;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SceneObject> m_TapScreenAnimationControllerObject;
    Handle<SceneObject> m_GamePadButtonGuide;
};

/// The animated view of one icon kind; using the gimmick plays its tap, which nothing interrupts.
class UIGimmickValidAnimationView : public UIGimmickViewAbstract {
public:
    static constexpr const char* ANIM_NAME_SHOW = "show";
    static constexpr const char* ANIM_NAME_HIDE = "hide";
    static constexpr const char* ANIM_NAME_ACTION = "tap";

    GimmickIconType IconType() const { return m_IconType; }
    bool IsInActionProcess() const { return m_IsInActionProcess; }
    void OnAction();
    void OnUpdate() override;

protected:
    Ptr<UIGimmickViewSteps> ShowCoroutine(const Handle<ActionableGimmickObject>& gimmick) override;
    Ptr<UIGimmickViewSteps> HideCoroutine() override;

private:
    VELK_REFLECT(UIGimmickValidAnimationView);
    void Play(const char* name, Action<> onEnd = {}) const;

    GimmickIconType m_IconType = GimmickIconType::CollectPickup;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SceneObject> m_NormalButtonGuide;
    Handle<SceneObject> m_GamePadButtonGuide;
    bool m_IsInActionProcess = false;
    Ptr<UIGimmickViewSteps> m_ActionCoroutine;
};

/// The HUD's action icon: after every frame it shows the view of what a tap on the gimmick at hand would do.
class UIGimmickIcon : public UIComponent {
public:
    const Handle<ActionableGimmickObject>& PrevGimmick() const { return m_PrevGimmick; }
    const Handle<UIGimmickValidAnimationView>& CurrentValidAnimationView() const { return m_CurrentValidAnimationView; }

private:
    VELK_REFLECT(UIGimmickIcon);
    void AfterFrameStep() override;
    static Handle<ActionableGimmickObject> GimmickAtHand(const Handle<Character>& player);
    void ShowAnimatedViewOf(GimmickIconType icon, bool usable);
    void FollowActions(const Handle<ActionableGimmickObject>& gimmick);
    void OnGimmickAction();

    Handle<UIGimmickValidView> m_ValidView;
    std::vector<Handle<UIGimmickValidAnimationView>> m_ValidAnimationViews;
    Handle<ActionableGimmickObject> m_PrevGimmick;
    Handle<UIGimmickValidAnimationView> m_CurrentValidAnimationView;
};

class UIBeforeTapGimmickSpriteSet final : public SpriteSetAsset {
public:
    VELK_ENUM(Type, Help = 0);
    Ptr<Sprite> Get(Type type) const { return GetSprite(static_cast<int>(type)); }

private:
    VELK_REFLECT(UIBeforeTapGimmickSpriteSet);
};

/// Covers the screen with an icon and a message, and reports the next tap anywhere on it.
class UIBeforeTapGimmick : public UIWindowBase {
public:
    class Param final : public Object {
    public:
        Param(UIBeforeTapGimmickSpriteSet::Type iconType, std::string message, Action<> onTap)
            : IconType(iconType), Message(std::move(message)), OnTap(std::move(onTap)) {}

        UIBeforeTapGimmickSpriteSet::Type IconType = UIBeforeTapGimmickSpriteSet::Type::Help;
        std::string Message;
        Action<> OnTap;
    };

    void Setup(const Ptr<Param>& param);
    void UnSet();
    Routine Show() override;
    Routine Hide() override;
    bool IsListening() const { return m_IsListening; }

private:
    VELK_REFLECT(UIBeforeTapGimmick);
    void WhenCreated() override;
    void OnTap(const TouchInfo& touch);

    Ptr<UIBeforeTapGimmickSpriteSet> m_SpriteSet;
    Handle<SceneObject> m_Root;
    Handle<SceneObject> m_TapToScreen;
    Handle<SimpleAnimationController> m_RootAnimationController;
    Handle<SimpleAnimationController> m_TapToScreenAnimationController;
    Handle<Engine::Image> m_Icon;
    Handle<Engine::Text> m_Message;
    Ptr<Param> m_Param;
    bool m_IsListening = false;
};

} // namespace Velk
