#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;
class UITransitionPlayer;
class UIWorldMap;
struct FreeWalkQuestGroupModel;

/// The map's content, which a drag, the right stick or a focus moves within the canvas, never past its edges.
class UIWorldMapScroller : public UIComponent, public IBeginDragHandler, public IDragHandler {
public:
    /// Brings `position` (in the content's space) to the middle of the view, at once or over 21 frames; a focus on
    /// the place already in the middle waits a second before it reports the end.
    void Focus(Vector2 position, Action<> moveFinished, bool immediately);
    /// Moves the content by `delta`, clamped to its edges.
    void Move(Vector2 delta);
    const Handle<RectTransform>& Content() const { return m_rectTransform; }

    void OnBeginDrag(PointerEvent& /*event*/) override {}
    void OnDrag(PointerEvent& event) override;

    /// What the content may move on each axis either way from the middle.
    static Vector2 Limit(Vector2 contentSize, Vector2 contentScale, Vector2 canvasSize);

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIWorldMapScroller);

    void MoveTo(Vector3 position);
    Routine FocusRoutine(Vector3 start, Vector3 end, Action<> moveFinished);

    Handle<RectTransform> m_rectTransform;
    Handle<Image> m_Background;
    Handle<RectTransform> m_CanvasTransform;
    RoutineHandle m_FocusRoutine;
};

/// The icon that pulses over the focused place, the same size on screen whatever the map's scale.
class UIWorldMapFocusIcon : public UIComponent {
public:
    static constexpr float SPEED = 5;
    static constexpr float AMPLITUDE = 10;

    /// The icon's side for a pulse at `totalTime`.
    static float PulseSize(float defaultSize, float totalTime) { return defaultSize + std::sin(totalTime) * AMPLITUDE; }
    /// The pulse's clock after a step of `deltaTime`, within one turn.
    static float Advance(float totalTime, float deltaTime);

    void SetAnchoredPosition(Vector2 position);

protected:
    void WhenCreated() override;
    void UpdateStep() override;

private:
    VELK_REFLECT(UIWorldMapFocusIcon);

    Handle<RectTransform> m_RectTransform;
    Handle<Transform> m_ScaleTransform;
    float m_DefaultSize = 50;
    float m_TotalTime = 0;
};

/// One place of the map: its point, its name, its badge and its appearance.
class UIWorldMapPlacePoint : public UIComponent {
public:
    static constexpr const char* SHOW = "show";

    void Setup(const Ptr<FreeWalkQuestGroupModel>& model, const Handle<UIWorldMap>& parent);
    void Refresh();
    void UpdateBadge(const Ptr<FreeWalkQuestGroupModel>& model);
    void SetActive(bool active);
    void PlayShowAnimation();
    /// The point's button.
    void OnButton();

    const Ptr<FreeWalkQuestGroupModel>& Model() const { return m_Model; }
    const Handle<RectTransform>& ButtonRect() const { return m_ButtonRect; }

private:
    VELK_REFLECT(UIWorldMapPlacePoint);

    Handle<SceneObject> m_NormalPoint;
    Handle<SceneObject> m_CurrentPoint;
    Handle<Text> m_NameText;
    Handle<Image> m_Destination;
    Handle<SimpleAnimationController> m_AnimationCtrl;
    Handle<SceneObject> m_Badge;
    Handle<RectTransform> m_ButtonRect;
    Handle<UIWorldMap> m_Parent;
    Ptr<FreeWalkQuestGroupModel> m_Model;
};

/// The world map's window: a point per place, the focus icon, the help and the performance of places just opened.
class UIWorldMap : public UIWindowBase {
public:
    /// Makes the points; announces the places just opened one by one, or else centres the focused place at once;
    /// then `onCompleteSetup`. A map without places completes at once.
    void Setup(const std::vector<Ptr<FreeWalkQuestGroupModel>>& groups, int32_t focusGroupId, Action<> onCompleteSetup);
    void FocusFreeWalkQuestIcon(const Ptr<FreeWalkQuestGroupModel>& group, Vector2 offset, bool focusIconActive,
                                bool badgeUpdate, Action<> onMoveFinished);
    Handle<UIWorldMapPlacePoint> GetPlacePointToQuestModel(const Ptr<FreeWalkQuestGroupModel>& group) const;
    void SetActiveAllIcon(bool active);
    void SetActiveIcon(const Ptr<FreeWalkQuestGroupModel>& group, bool active);
    void DeactivateFocusIcon();
    void SetActiveHelp(bool active);
    bool IsActiveHelp() const;
    void ShowHelp();
    void HideHelp();
    void UpdateQuestPoint(const Ptr<FreeWalkQuestGroupModel>& group);

    const Handle<UIWorldMapScroller>& WorldMapScroller() const { return m_UIWorldMapScroller; }
    float GamePadScrollMoveRate() const { return m_GamePadScrollMoveRate; }
    const std::vector<Handle<UIWorldMapPlacePoint>>& PlacePoints() const { return m_PlacePointIcons; }

    // The layout's controls.
    void OnSelectPoint(const Ptr<FreeWalkQuestGroupModel>& group);
    void OnClose();
    void OnBack();

private:
    VELK_REFLECT(UIWorldMap);

    Routine OpenPlacePerformance(std::vector<Ptr<FreeWalkQuestGroupModel>> groups, Action<> onComplete);

    Handle<SceneObject> m_PlacePointParent;
    Handle<UIWorldMapPlacePoint> m_PlacePointPrefab;
    Handle<SceneObject> m_SelectPrevMapButton;
    Handle<SceneObject> m_CloseButton;
    Handle<SceneObject> m_TapGuard;
    Handle<UIWorldMapScroller> m_UIWorldMapScroller;
    Handle<UIWorldMapFocusIcon> m_FocusIcon;
    Handle<UITransitionPlayer> m_HelpPlayer;
    float m_GamePadScrollMoveRate = 900;
    std::vector<Handle<UIWorldMapPlacePoint>> m_PlacePointIcons;
};

} // namespace Velk
