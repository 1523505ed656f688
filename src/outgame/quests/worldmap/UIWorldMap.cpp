/*
 * Shows the world map's places as points on a content rectangle and moves that rectangle to bring
 * a place into view. UIWorldMap::Setup makes the points, then either reveals the places just
 * opened one at a time or centres one place at once, and reports the end through its callback. A
 * tap travels from UIWorldMapPlacePoint to UIWorldMap, which dispatches an event to the scene
 * instead of navigating itself. Drag, stick and focus all end in UIWorldMapScroller::MoveTo, which
 * holds the content within its limits.
 */
#include "outgame/quests/worldmap/UIWorldMap.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/transitions/UITransitionPlayer.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"
#include "outgame/quests/worldmap/WorldMapScene.h"

namespace Velk {
namespace {

/// Each frame of an animated focus keeps this share of the way still to go.
constexpr float FOCUS_RATE_DECAY = 0.8f;
/// The share below which the focus lands on its end.
constexpr float FOCUS_RATE_END = 0.01f;
// At or below this distance a focus has nowhere to go and pauses instead of moving.
constexpr float SAME_PLACE_EPSILON = 1e-5f;
/// How long a focus on the place already in the middle, and each place's appearance, wait.
constexpr float PAUSE_SECONDS = 1;
// One full turn of the sine behind the focus icon's pulse.
constexpr float TWO_PI = 6.28318530718f;

// Groups may be null, so the check comes first; a null group never counts as opened.
bool IsJustOpened(const Ptr<FreeWalkQuestGroupModel>& group) {
    return group && group->JustOpenedQuest();
}

} // namespace

VELK_REGISTER(UIWorldMapScroller) {
    VELK_FIELDS(m_rectTransform, m_Background, m_CanvasTransform);
}
VELK_REGISTER(UIWorldMapFocusIcon) {
    VELK_FIELDS(m_RectTransform, m_ScaleTransform, m_DefaultSize);
}
VELK_REGISTER(UIWorldMapPlacePoint) {
    VELK_FIELDS(m_NormalPoint, m_CurrentPoint, m_NameText, m_Destination, m_AnimationCtrl, m_Badge, m_ButtonRect);
    VELK_METHODS(OnButton);
}
VELK_REGISTER(UIWorldMap) {
    VELK_FIELDS(m_PlacePointParent, m_PlacePointPrefab, m_SelectPrevMapButton, m_CloseButton, m_TapGuard,
                m_UIWorldMapScroller, m_FocusIcon, m_HelpPlayer, m_GamePadScrollMoveRate);
    VELK_METHODS(OnClose, OnBack);
}

// The scroller.

void UIWorldMapScroller::WhenCreated() {
    // A content rectangle that is already assigned wins; otherwise the component moves its own.
    if (!m_rectTransform)
        m_rectTransform = GetRectTransform();
}

// Half of what the scaled content has beyond the canvas: 2000 wide at scale 1 on a canvas of 1200
// gives 400 each way. The absolute value keeps the limit from going negative for content smaller
// than the canvas, as std::clamp in MoveTo needs its lower bound not above its upper one; 800 on
// 1200 gives 200.
Vector2 UIWorldMapScroller::Limit(Vector2 contentSize, Vector2 contentScale, Vector2 canvasSize) {
    return {std::abs(contentSize.x * contentScale.x - canvasSize.x) / 2,
            std::abs(contentSize.y * contentScale.y - canvasSize.y) / 2};
}

void UIWorldMapScroller::MoveTo(Vector3 position) {
    if (!m_rectTransform)
        return;
    // Looked up on the first move that needs it and then kept, so later moves skip the search
    // through the parents.
    if (!m_CanvasTransform) {
        if (const Handle<Canvas> canvas = GetComponentInParent<Canvas>())
            m_CanvasTransform = canvas->Root()->GetRectTransform();
    }
    const Vector2 canvasSize = m_CanvasTransform ? m_CanvasTransform->Size() : Vector2{};
    const Vector3& scale = m_rectTransform->LocalScale();
    // The size does not include the content's own scale, so the scale is passed along; a zoomed
    // map gets wider limits.
    const Vector2 limit = Limit(m_rectTransform->Size(), {scale.x, scale.y}, canvasSize);
    m_rectTransform->SetLocalPosition(
        {std::clamp(position.x, -limit.x, limit.x), std::clamp(position.y, -limit.y, limit.y), position.z});
}

void UIWorldMapScroller::Move(Vector2 delta) {
    if (!m_rectTransform)
        return;
    const Vector3& now = m_rectTransform->LocalPosition();
    // Clamping happens in MoveTo: with a limit of 400, content at 390 moved by 30 stops at 400.
    MoveTo({now.x + delta.x, now.y + delta.y, now.z});
}

void UIWorldMapScroller::OnDrag(PointerEvent& event) {
    const Handle<Canvas> canvas = GetComponentInParent<Canvas>();
    // The pointer's delta is divided by the canvas scale so that the content keeps up with the
    // finger: 30 at a scale of 1.5 moves it by 20. Without a canvas, or with a scale of zero, the
    // delta is used as it is.
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1;
    Move(event.delta / scale);
}

void UIWorldMapScroller::Focus(Vector2 position, Action<> moveFinished, bool immediately) {
    if (!m_rectTransform)
        return;
    // An earlier focus has to stop first, or two routines would pull the content towards different
    // ends.
    m_FocusRoutine.Stop();
    const Vector3 start = m_rectTransform->LocalPosition();
    // To bring a place to the middle the content moves the opposite way: a place at (300, -100)
    // needs the content at (-300, 100). This end is not clamped yet; MoveTo does that at each
    // step.
    const Vector3 end{-position.x, -position.y, start.z};
    if (immediately) {
        MoveTo(end);
        // Called before Focus returns, so a caller that focuses immediately must be ready for its
        // callback by then.
        moveFinished.Invoke();
        return;
    }
    m_FocusRoutine = StartRoutine(FocusRoutine(start, end, std::move(moveFinished)));
}

Routine UIWorldMapScroller::FocusRoutine(Vector3 start, Vector3 end, Action<> moveFinished) {
    // The distance is taken to the unclamped end, so a place near the map's edge can run the full
    // animation although the content is already at its limit.
    if (Vector3::Distance(start, end) <= SAME_PLACE_EPSILON) {
        co_await WaitSeconds(PAUSE_SECONDS);
        moveFinished.Invoke();
        co_return;
    }
    for (float rate = 1;;) {
        co_await NextFrame();
        // The share of the way left shrinks by a fifth each frame, which starts fast and slows
        // down: on a way of 100 the content has gone 20, then 36, then 48.8. The pace follows
        // frames, not seconds.
        rate *= FOCUS_RATE_DECAY;
        if (rate <= FOCUS_RATE_END)
            break;
        MoveTo(start + (end - start) * (1 - rate));
    }
    // The shrinking share never reaches zero by itself, so the last step sets the end exactly.
    MoveTo(end);
    moveFinished.Invoke();
}

// The focus icon.

void UIWorldMapFocusIcon::WhenCreated() {
    if (!m_RectTransform)
        m_RectTransform = GetRectTransform();
    // The pulse swings around the size given in the layout; a width of zero or less keeps the
    // field's default.
    if (m_RectTransform && m_RectTransform->SizeDelta().x > 0)
        m_DefaultSize = m_RectTransform->SizeDelta().x;
}

float UIWorldMapFocusIcon::Advance(float totalTime, float deltaTime) {
    totalTime += deltaTime * SPEED;
    // Taking one turn off leaves the sine unchanged and keeps the clock small, so that it does not
    // lose float precision over time. At a speed of 5 a turn lasts about 1.26 seconds.
    if (totalTime > TWO_PI)
        totalTime -= TWO_PI;
    return totalTime;
}

void UIWorldMapFocusIcon::SetAnchoredPosition(Vector2 position) {
    if (m_RectTransform)
        m_RectTransform->SetAnchoredPosition(position);
}

void UIWorldMapFocusIcon::UpdateStep() {
    if (!m_RectTransform)
        return;
    // With the default size of 50 the side swings between 40 and 60.
    const float size = PulseSize(m_DefaultSize, m_TotalTime);
    m_RectTransform->SetSizeDelta({size, size});
    m_TotalTime = Advance(m_TotalTime, Engine::Clock::DeltaTime());
    if (m_ScaleTransform) {
        const Vector3& mapScale = m_ScaleTransform->LocalScale();
        // The inverse cancels the map's scale: at a map scale of 2 the icon gets 0.5. A scale of
        // zero has no inverse and gives 1.
        const auto inverse = [](float value) { return value != 0 ? 1 / value : 1.0f; };
        m_RectTransform->SetLocalScale({inverse(mapScale.x), inverse(mapScale.y), inverse(mapScale.z)});
    }
}

// A place.

void UIWorldMapPlacePoint::Setup(const Ptr<FreeWalkQuestGroupModel>& model, const Handle<UIWorldMap>& parent) {
    m_Model = model;
    m_Parent = parent;
    // The model and parent are stored even so, but the point keeps its current look.
    if (!model)
        return;
    GetTransform()->SetLocalPosition({static_cast<float>(model->X), static_cast<float>(model->Y), 0});
    if (m_NameText)
        m_NameText->SetText(std::string(model->Name));
    // Every set-up returns the point to its normal look, with the current mark and the destination
    // hidden.
    if (m_NormalPoint)
        m_NormalPoint->SetActive(true);
    if (m_CurrentPoint)
        m_CurrentPoint->SetActive(false);
    if (m_Destination)
        m_Destination->GetSceneObject()->SetActive(false);
    UpdateBadge(model);
}

void UIWorldMapPlacePoint::Refresh() {
    // Runs the whole set-up again on the stored model, so values changed in that model since then
    // show up.
    Setup(m_Model, m_Parent);
}

void UIWorldMapPlacePoint::UpdateBadge(const Ptr<FreeWalkQuestGroupModel>& model) {
    // Touches the badge alone, which lets a focus update it without resetting the rest of the
    // point.
    if (m_Badge && model)
        m_Badge->SetActive(model->IsBadgeEnable);
}

void UIWorldMapPlacePoint::SetActive(bool active) {
    // Skips the call when the object already has the wanted state.
    if (GetSceneObject()->IsActiveSelf() != active)
        GetSceneObject()->SetActive(active);
}

void UIWorldMapPlacePoint::PlayShowAnimation() {
    if (m_AnimationCtrl)
        m_AnimationCtrl->Play(SHOW);
}

void UIWorldMapPlacePoint::OnButton() {
    if (m_Parent)
        m_Parent->OnSelectPoint(m_Model);
}

// The window.

void UIWorldMap::Setup(const std::vector<Ptr<FreeWalkQuestGroupModel>>& groups, int32_t focusGroupId,
                       Action<> onCompleteSetup) {
    const Handle<Transform> parent = m_PlacePointParent ? m_PlacePointParent->GetTransform() : nullptr;
    for (const Ptr<FreeWalkQuestGroupModel>& group : groups) {
        // Null groups get no point, which is why the search by id below may read each point's
        // model without a check.
        if (!m_PlacePointPrefab || !group)
            continue;
        const Handle<SceneObject> copy = CreateInstance(m_PlacePointPrefab->GetSceneObject(), parent);
        // The copy is switched on explicitly, whatever the state of the prefab's object.
        copy->SetActive(true);
        const Handle<UIWorldMapPlacePoint> point = copy->GetComponent<UIWorldMapPlacePoint>();
        point->Setup(group, this);
        m_PlacePointIcons.push_back(point);
    }
    std::vector<Ptr<FreeWalkQuestGroupModel>> justOpened;
    std::ranges::copy_if(groups, std::back_inserter(justOpened), IsJustOpened);
    if (!justOpened.empty()) {
        // The callback moves into the routine, which calls it only after the last place has been
        // shown; Setup itself does not wait.
        StartRoutine(OpenPlacePerformance(std::move(justOpened), std::move(onCompleteSetup)));
    } else {
        // The first point is the fallback, kept when no id is given (zero or negative) or when no
        // point has the id.
        Handle<UIWorldMapPlacePoint> focus = m_PlacePointIcons.empty() ? nullptr : m_PlacePointIcons.front();
        if (focusGroupId > 0) {
            const auto named = std::ranges::find_if(m_PlacePointIcons, [&](const Handle<UIWorldMapPlacePoint>& point) {
                return point->Model()->MapGroupId == focusGroupId;
            });
            if (named != m_PlacePointIcons.end())
                focus = *named;
        }
        if (focus && m_UIWorldMapScroller) {
            const Vector3& at = focus->GetTransform()->LocalPosition();
            // An immediate focus is finished on return, so it needs no callback and the set-up can
            // report its end right after.
            m_UIWorldMapScroller->Focus({at.x, at.y}, {}, true);
        }
        // A map without places has nothing to wait for: its set-up is over at once.
        onCompleteSetup.Invoke();
    }
    if (m_SelectPrevMapButton)
        m_SelectPrevMapButton->SetActive(false);
    DeactivateFocusIcon();
}

// The groups are taken by value because the routine runs on after Setup and its local list are
// gone.
Routine UIWorldMap::OpenPlacePerformance(std::vector<Ptr<FreeWalkQuestGroupModel>> groups, Action<> onComplete) {
    // The guard stays on through the whole sequence and goes off before the final callback.
    if (m_TapGuard)
        m_TapGuard->SetActive(true);
    // All new places are hidden before the first announcement; otherwise the later ones would be
    // visible ahead of their turn.
    for (const Ptr<FreeWalkQuestGroupModel>& group : groups)
        SetActiveIcon(group, false);
    for (const Ptr<FreeWalkQuestGroupModel>& group : groups) {
        // The flag is shared between the callback and the wait, so it stays alive for as long as
        // either holds it.
        const auto directed = std::make_shared<bool>(false);
        const auto param = Make<QuestUnlockFreeWalkPlaceDirectionScene::Parameter>();
        param->Name = std::string(group->Name);
        param->OnComplete = {this, [directed] { *directed = true; }};
        // WorldMapScene answers this event by pushing the announcement scene, whose OnComplete
        // sets the flag.
        Dispatch(Value(WorldMapScene::Event::ToOpenPlacePerformance), Value(param));
        co_await WaitUntil([directed] { return *directed; });
        const Handle<UIWorldMapPlacePoint> point = GetPlacePointToQuestModel(group);
        if (point && m_UIWorldMapScroller) {
            const auto moved = std::make_shared<bool>(false);
            const Vector3& at = point->GetTransform()->LocalPosition();
            // The move is animated here and the point appears only once it has ended, so its
            // animation plays in view.
            m_UIWorldMapScroller->Focus({at.x, at.y}, {this, [moved] { *moved = true; }}, false);
            co_await WaitUntil([moved] { return *moved; });
        }
        if (point) {
            point->SetActive(true);
            point->PlayShowAnimation();
        }
        co_await WaitSeconds(PAUSE_SECONDS);
    }
    if (m_TapGuard)
        m_TapGuard->SetActive(false);
    onComplete.Invoke();
}

void UIWorldMap::FocusFreeWalkQuestIcon(const Ptr<FreeWalkQuestGroupModel>& group, Vector2 offset, bool focusIconActive,
                                        bool badgeUpdate, Action<> onMoveFinished) {
    const Handle<UIWorldMapPlacePoint> point = GetPlacePointToQuestModel(group);
    // A group without a point changes nothing, and onMoveFinished is not called.
    if (!point)
        return;
    const Vector3& at = point->GetTransform()->LocalPosition();
    // The offset shifts the view only. For a place at (100, 50), an offset of (0, -20) and a
    // button at (0, 10), the view centres on (100, 30) while the icon sits at (100, 60).
    if (m_UIWorldMapScroller)
        m_UIWorldMapScroller->Focus(Vector2{at.x, at.y} + offset, std::move(onMoveFinished), false);
    if (focusIconActive && m_FocusIcon) {
        if (!m_FocusIcon->GetSceneObject()->IsActiveSelf())
            m_FocusIcon->GetSceneObject()->SetActive(true);
        const Vector2 button = point->ButtonRect() ? point->ButtonRect()->AnchoredPosition() : Vector2{};
        m_FocusIcon->SetAnchoredPosition(Vector2{at.x, at.y} + button);
    }
    if (badgeUpdate)
        point->UpdateBadge(group);
}

Handle<UIWorldMapPlacePoint> UIWorldMap::GetPlacePointToQuestModel(const Ptr<FreeWalkQuestGroupModel>& group) const {
    if (!group)
        return nullptr;
    const auto found = std::ranges::find_if(m_PlacePointIcons, [&](const Handle<UIWorldMapPlacePoint>& point) {
        // Groups are matched by id, not by pointer, so another record of the same group finds the
        // point too. With duplicate ids the first point wins.
        return point && point->Model() && point->Model()->MapGroupId == group->MapGroupId;
    });
    return found != m_PlacePointIcons.end() ? *found : nullptr;
}

void UIWorldMap::SetActiveAllIcon(bool active) {
    for (const Handle<UIWorldMapPlacePoint>& point : m_PlacePointIcons)
        point->SetActive(active);
}

void UIWorldMap::SetActiveIcon(const Ptr<FreeWalkQuestGroupModel>& group, bool active) {
    if (const Handle<UIWorldMapPlacePoint> point = GetPlacePointToQuestModel(group))
        point->SetActive(active);
}

void UIWorldMap::DeactivateFocusIcon() {
    if (m_FocusIcon)
        m_FocusIcon->GetSceneObject()->SetActive(false);
}

void UIWorldMap::SetActiveHelp(bool active) {
    if (m_HelpPlayer)
        m_HelpPlayer->GetSceneObject()->SetActive(active);
}

bool UIWorldMap::IsActiveHelp() const {
    return m_HelpPlayer && m_HelpPlayer->GetSceneObject()->IsActiveSelf();
}

void UIWorldMap::ShowHelp() {
    // Plays only while the help object is active, so an inactive help stays hidden until
    // SetActiveHelp(true) has been called.
    if (IsActiveHelp())
        m_HelpPlayer->PlayShow();
}

void UIWorldMap::HideHelp() {
    if (IsActiveHelp())
        m_HelpPlayer->PlayHide();
}

void UIWorldMap::UpdateQuestPoint(const Ptr<FreeWalkQuestGroupModel>& group) {
    // The group only selects the point; the point then redraws from the model it was set up with.
    if (const Handle<UIWorldMapPlacePoint> point = GetPlacePointToQuestModel(group))
        point->Refresh();
}

void UIWorldMap::OnSelectPoint(const Ptr<FreeWalkQuestGroupModel>& group) {
    // The scene opens the quest selection for this group.
    Dispatch(Value(WorldMapScene::Event::ToFieldMap), Value(group));
}

void UIWorldMap::OnClose() {
    Dispatch(Value(WorldMapScene::Event::OnClose));
}

void UIWorldMap::OnBack() {
    Dispatch(Value(WorldMapScene::Event::OnBack));
}

} // namespace Velk
