/*
 * Three layers put context buttons next to gimmicks: GimmickButtonController remembers the wanted
 * infos, UIGimmickButtonContainer lends each shown one a pooled pop, and UIGimmickButtonPop
 * presents it and keeps it in place. Calls go down this chain, while clicks come back through
 * onClick to the info. A pop returns to the pool through the completion callback that the
 * container gives to Hide or PlayTouchAnimation.
 */
#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "ingame/gimmicks/hud/GimmickButtonPopInfo.h"

#include <deque>

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class UIGimmickButtonContainer;

/// UI parts shown or hidden by whether a button can be pressed.
struct InteractableUISet {
    // The state this set is for: when the button takes it, m_ShowUIs are switched on and m_HideUIs
    // off.
    bool m_Interactable = false;
    std::vector<Handle<SceneObject>> m_ShowUIs;
    std::vector<Handle<SceneObject>> m_HideUIs;
};

/// One context button next to a gimmick on screen.
class UIGimmickButtonPop : public UIComponent {
public:
    static constexpr const char* SHOW_ANIM_NAME = "show";
    static constexpr const char* HIDDEN_ANIM_NAME = "hide";
    static constexpr const char* TOUCH_ANIM_NAME = "touch";
    static constexpr const char* TOUCH_EGG_ANIM_NAME = "touch_egg";

    void Show(const Ptr<GimmickButtonPopInfo>& info);
    void Hide(Action<> onComplete);
    void HideImmediate();
    void PlayTouchAnimation(Action<> onComplete);
    void OnClick();
    GimmickPopType PopType() const { return m_PopType; }
    const Ptr<GimmickButtonPopInfo>& TargetInfo() const { return m_TargetInfo; }
    Vector2 MenuOffset() const { return m_MenuPositionOffest; }

    // Runs only for a click on an interactable button that has an info; HideGimmickPop clears it
    // before the fade.
    Action<> onClick;

private:
    VELK_REFLECT(UIGimmickButtonPop);
    void WhenCreated() override;
    void AfterFrameStep() override;
    void UpdateInteractable(bool interactable);
    void UpdateButtonText(const std::string& text);
    void Detach();
    Routine HideRoutine(Action<> onComplete);

    GimmickPopType m_PopType = GimmickPopType::Pickup;
    Handle<RectTransform> m_ActionMenuRectTransform;
    Handle<CanvasGroup> m_Group;
    Vector2 m_MenuPositionOffest;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Text> m_ButtonText;
    Handle<Button> m_Button;
    std::vector<InteractableUISet> m_InteractableUISet;
    // When true, the show and hide animations must move the alpha of m_Group themselves; otherwise
    // Show sets it to 1 and the hide routine to 0.
    bool m_IsChangeAlphaByAnimation = false;
    Handle<SceneObject> m_GamePadButtonGuide;
    Handle<RectTransform> m_RectTransformCache;
    RoutineHandle m_HideRoutine;
    // Held from Show until Detach, so a pop that is fading out still follows its node.
    Ptr<GimmickButtonPopInfo> m_TargetInfo;
};

/// The buttons of one kind, from a pool.
class UIGimmickButtonContainer : public UIComponent {
public:
    // The number of idle pops that WhenCreated and Reset aim for, not a limit: TakePop makes
    // another when the pool is empty.
    static constexpr std::size_t POOL_SIZE = 1;

    void InitializePool(std::size_t size);
    void ShowGimmickPop(const Ptr<GimmickButtonPopInfo>& info);
    void HideGimmickPop(uint64_t id);
    void DoTouchPop(uint64_t id);
    void Reset();
    GimmickPopType PopType() const;
    std::size_t ShownCount() const { return m_PopList.size(); }
    std::size_t IdleCount() const { return m_Pool.size(); }

private:
    VELK_REFLECT(UIGimmickButtonContainer);
    void WhenCreated() override { InitializePool(POOL_SIZE); }
    Handle<UIGimmickButtonPop> CreatePop();
    Handle<UIGimmickButtonPop> TakePop();
    void ReturnPop(const Handle<UIGimmickButtonPop>& pop);

    Ptr<SceneObject> m_PopPrefab;
    Handle<Transform> m_PopRootNode;
    std::deque<Handle<UIGimmickButtonPop>> m_Pool;
    // Shown pops by info id, one entry for an id. A pop leaves m_Pool before it is listed here and
    // goes back only after it is taken off, so one that is fading out is in neither.
    std::vector<std::pair<uint64_t, Handle<UIGimmickButtonPop>>> m_PopList;
};

/// The wanted buttons of one container and whether they show.
class GimmickButtonController final : public Object {
public:
    explicit GimmickButtonController(Handle<UIGimmickButtonContainer> container)
        : m_UIContainer(std::move(container)) {}

    GimmickPopType PopType() const;
    void AddPop(const Ptr<GimmickButtonPopInfo>& info);
    void RemovePop(uint64_t id);
    void DoTouchPop(uint64_t id);
    void SetButtonPopVisible(bool visible);
    void Reset();
    bool IsVisibleButtonPop() const { return m_IsVisibleButtonPop; }

private:
    Handle<UIGimmickButtonContainer> m_UIContainer;
    // Infos added and not yet removed, shown or not; SetButtonPopVisible(true) brings the buttons
    // back from here.
    std::vector<Ptr<GimmickButtonPopInfo>> m_GimmickInfoList;
    bool m_IsVisibleButtonPop = true;
};

} // namespace Velk
