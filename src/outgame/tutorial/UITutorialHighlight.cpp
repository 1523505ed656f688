/*
 * Fills and places the tutorial overlay: a showing request positions the arrow and effect,
 * switches them on, then enables the blocking panel, either at once or through a routine that
 * waits for the end of the frame. When a relative arrow is to follow its target, the target and
 * offsets are kept in fields and the after-frame step places arrow and effect again from them.
 * That step stays paused unless there is something to track. Setting up an arrow first clears the
 * earlier effect and tracking, so two steps' targets do not mix.
 */
#include "outgame/tutorial/UITutorialHighlight.h"

#include "app/animation/SimpleAnimationController.h"
#include "app/systemui/UIManager.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentSteps.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UITutorialHighlight) {
    VELK_FIELDS(m_Background, m_ArrowNode, m_ArrowImage, m_AnimationController, m_Canvas, m_ArrowCanvas, m_EffectCanvas,
                m_EffectNode, m_SmallEffect, m_LargeEffect);
}

// The arrow direction's numeric value is used directly as the rotation angle. The effect type is
// dropped to `None` unless the arrow is enabled and the step's type is `Highlight`, so a step of
// another type shows no effect even when its data names one.
UITutorialHighlightInfo::UITutorialHighlightInfo(const TutorialHighlightSingleData& step, Handle<Transform> arrowTarget)
    : HasBackground(step.HasBackground), IsVisibleBackground(step.IsVisibleBackground),
      NaviArrowEnabled(step.NaviArrowEnabled), Position(step.NaviArrowPosData),
      NaviAngle(static_cast<float>(ToNumber(step.NaviArrowDirection))), NaviArrowTarget(std::move(arrowTarget)),
      DoTrack(step.DoTrackTarget),
      EffectType(step.NaviArrowEnabled && step.HighlightType == TutorialHighlightType::Highlight
                     ? step.EffectType
                     : UITutorialHighlightEffectType::None) {}

// The panel's colour is read here, before anything changes it, because showing and hiding switch
// between this default and the same colour with alpha 0.
void UITutorialHighlight::WhenCreated() {
    m_TransformCache = GetTransform();
    if (m_Canvas && UIManager::IsValid())
        m_Canvas->SetWorldCamera(UIManager::I()->GetCamera());
    if (m_Background) {
        m_DefaultColor = m_Background->GetColor();
        m_InvisibleColor = m_DefaultColor.WithAlpha(0);
    }
    PauseStep(*this, ComponentStep::AfterFrame);
}

// Showing and hiding

void UITutorialHighlight::ShowHighlight(const UITutorialHighlightInfo& info) {
    // Parts that the info does not ask for are left as they are, not hidden; clearing an earlier
    // arrow or panel takes `HideHighlight`.
    if (info.NaviArrowEnabled) {
        SetupArrow(info.Position, info.NaviAngle, info.NaviArrowTarget, info.DoTrack, info.EffectType);
        SetActiveArrow(true);
    }
    if (info.HasBackground)
        ShowInputBlockPanel(info.IsVisibleBackground);
}

void UITutorialHighlight::ShowHighlightAtEndOfFrame(UITutorialHighlightInfo info) {
    // Stopping the pending routine means that only the latest request is shown when several arrive
    // in one frame.
    m_Coroutine.Stop();
    m_Coroutine = StartRoutine(ShowAtEndOfFrame(std::move(info)));
}

Routine UITutorialHighlight::ShowAtEndOfFrame(UITutorialHighlightInfo info) {
    co_await EndOfFrame();
    m_Coroutine = nullptr;
    ShowHighlight(info);
}

void UITutorialHighlight::HideHighlight() {
    m_Coroutine.Stop();
    m_Coroutine = nullptr;
    SetActiveArrow(false);
    HideInputBlockPanel();
    ResetEffects();
}

void UITutorialHighlight::SetActiveArrow(bool isActive) {
    // Only the image is switched, so the arrow's node can still be placed while it is not drawn.
    if (m_ArrowImage)
        m_ArrowImage->SetEnabled(isActive);
    if (isActive && m_AnimationController)
        m_AnimationController->Play(ANIM_TUTORIAL_ARROW);
}

// Leaves room between panel and arrow for the lifted nodes: a target order of 32100 puts the main
// canvas at 32090 and the arrow and effect canvases at 32110.
void UITutorialHighlight::SetupHighlightSortingOrder(int targetSortingOrder) {
    if (m_Canvas)
        m_Canvas->SetSortingOrder(targetSortingOrder + BASE_SORTINGORDER_OFFSET);
    for (const Handle<Canvas>& canvas : {m_ArrowCanvas, m_EffectCanvas})
        if (canvas)
            canvas->SetSortingOrder(targetSortingOrder + ARROW_SORTINGORDER_OFFSET);
}

void UITutorialHighlight::ShowInputBlockPanel(bool isVisibleBackground) {
    if (!m_Background)
        return;
    m_Background->SetEnabled(true);
    // The panel stays enabled with the transparent colour, since disabling it would also end its
    // blocking.
    m_Background->SetColor(isVisibleBackground ? m_DefaultColor : m_InvisibleColor);
}

void UITutorialHighlight::HideInputBlockPanel() {
    if (!m_Background)
        return;
    m_Background->SetEnabled(false);
    m_Background->SetColor(m_DefaultColor);
}

bool UITutorialHighlight::IsShowingBackground() const {
    return m_Background && m_Background->IsEnabled();
}

// The arrow and the effects

void UITutorialHighlight::SetupArrow(const PositionData& data, float angle, const Handle<Transform>& target,
                                     bool doTrack, UITutorialHighlightEffectType effectType) {
    ResetEffects();
    StopTracking();
    if (!m_ArrowNode)
        return;
    // An absolute position ignores the target, tracking and the effect offset. A relative one
    // without a target matches neither branch, so the arrow keeps its place and only its angle
    // changes.
    if (data.Type == PositionData::PositionType::Absolute) {
        m_ArrowNode->SetLocalPosition(data.Position);
        m_ArrowNode->SetPivot({0.5f, 0.5f});
        ActivateEffect(m_ArrowNode->Position(), effectType);
    } else if (target) {
        PlaceArrowBeside(*target, data.Position);
        if (doTrack) {
            m_TrackTarget = target;
            m_RelativePositionData = data;
            m_RelativeAngle = angle;
            ResumeStep(*this, ComponentStep::AfterFrame);
        }
        // A target without a rectangle puts the effect at its own position and leaves
        // `m_CurrentEffectNode` empty, so tracking then moves the arrow alone.
        Vector3 effectPosition = target->Position();
        if (const Handle<RectTransform> rect = target.As<RectTransform>()) {
            effectPosition = GetRectCenterPosition(*rect);
            m_CurrentEffectNode = rect;
        }
        ActivateEffect(effectPosition, effectType);
        if (m_EffectNode)
            m_EffectNode->SetLocalPosition(m_EffectNode->LocalPosition() + data.EffectOffset);
    }
    m_ArrowNode->SetLocalEulerAngles({0, 0, angle});
}

// Takes x and y from the target in world space but keeps the arrow's own depth, then adds the
// offset in the arrow's local space. Callers must have checked `m_ArrowNode`.
void UITutorialHighlight::PlaceArrowBeside(const Transform& target, const Vector3& offset) {
    const Vector3 at = target.Position();
    m_ArrowNode->SetPosition({at.x, at.y, m_ArrowNode->Position().z});
    m_ArrowNode->SetLocalPosition(m_ArrowNode->LocalPosition() + offset);
}

void UITutorialHighlight::PlaceEffectOn(const RectTransform& rect, const Vector3& offset) {
    if (!m_EffectNode)
        return;
    // Starting again from the rectangle's centre keeps the offset from adding up over frames.
    m_EffectNode->SetPosition(GetRectCenterPosition(rect));
    m_EffectNode->SetLocalPosition(m_EffectNode->LocalPosition() + offset);
}

void UITutorialHighlight::ActivateEffect(const Vector3& position, UITutorialHighlightEffectType effectType) {
    const Handle<SceneObject> effect = effectType == UITutorialHighlightEffectType::Small   ? m_SmallEffect
                                       : effectType == UITutorialHighlightEffectType::Large ? m_LargeEffect
                                                                                            : nullptr;
    if (!effect)
        return;
    if (m_EffectNode)
        m_EffectNode->SetPosition(position);
    effect->SetActive(true);
}

void UITutorialHighlight::ResetEffects() {
    for (const Handle<SceneObject>& effect : {m_SmallEffect, m_LargeEffect})
        if (effect)
            effect->SetActive(false);
    if (m_EffectNode)
        m_EffectNode->SetPivot({0.5f, 0.5f});
    m_CurrentEffectNode = nullptr;
}

void UITutorialHighlight::StopTracking() {
    m_TrackTarget = nullptr;
    PauseStep(*this, ComponentStep::AfterFrame);
}

void UITutorialHighlight::AfterFrameStep() {
    // An empty target or arrow handle ends the tracking, which also pauses this step.
    if (!m_TrackTarget || !m_ArrowNode) {
        StopTracking();
        return;
    }
    PlaceArrowBeside(*m_TrackTarget, m_RelativePositionData.Position);
    if (m_CurrentEffectNode)
        PlaceEffectOn(*m_CurrentEffectNode, m_RelativePositionData.EffectOffset);
}

// Places

Vector3 UITutorialHighlight::GetSceneUILocalPostion(const Handle<Transform>& target) const {
    const Handle<RectTransform> root = UIManager::IsValid() ? UIManager::I()->SceneUIRoot() : nullptr;
    Vector3 sum;
    // The node where the walk stops is not counted: a target at (10, 5) in a parent at (100, 0)
    // directly under the root gives (110, 5). Scale and rotation of the parents are not applied.
    for (Handle<Transform> node = target; node && node != m_TransformCache && node != root; node = node->Parent())
        sum += node->LocalPosition();
    return sum;
}

Vector3 UITutorialHighlight::GetRectCenterPosition(const RectTransform& rect) {
    const Vector3 position = rect.Position();
    const Vector3 scale = rect.LossyScale();
    const Vector2 size = rect.Size();
    const float halfWidth = scale.x * size.x * 0.5f;
    const float halfHeight = scale.y * size.y * 0.5f;
    const Vector2 pivot = rect.Pivot();
    // Pivot 0 moves by plus half the size, 0.5 by nothing and 1 by minus half. At scale 1, a 200
    // by 100 rectangle with pivot (0, 0) has its centre at +100, +50. The unclamped form also
    // serves pivots outside 0 to 1: 1.5 gives -200 in x.
    return {position.x + Math::LerpUnclamped(halfWidth, -halfWidth, pivot.x),
            position.y + Math::LerpUnclamped(halfHeight, -halfHeight, pivot.y), position.z};
}

} // namespace Velk
