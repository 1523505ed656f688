#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "outgame/tutorial/TutorialHighlightData.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// What one step shows of the overlay.
struct UITutorialHighlightInfo {
    /// From a step and the node its arrow points at.
    UITutorialHighlightInfo(const TutorialHighlightSingleData& step, Handle<Transform> arrowTarget);

    bool HasBackground = true;
    bool IsVisibleBackground = true;
    bool NaviArrowEnabled = true;
    PositionData Position;
    float NaviAngle = 0;
    Handle<Transform> NaviArrowTarget;
    bool DoTrack = false;
    /// Only a highlight step with its arrow shows an effect.
    UITutorialHighlightEffectType EffectType = UITutorialHighlightEffectType::None;
};

/// The guided tutorials' full-screen overlay: a panel that blocks every tap but on what a step lifts above it, an arrow
/// that may follow a moving target, and a small or large effect there. One exists while a guided tutorial runs.
class UITutorialHighlight : public Component {
public:
    static constexpr int BASE_SORTINGORDER_OFFSET = -10;
    static constexpr int ARROW_SORTINGORDER_OFFSET = 10;
    static constexpr const char* ANIM_TUTORIAL_ARROW = "TutorialArrow_anim";

    void ShowHighlight(const UITutorialHighlightInfo& info);
    /// Shows it once the frame has been drawn; a hide before then cancels it.
    void ShowHighlightAtEndOfFrame(UITutorialHighlightInfo info);
    void HideHighlight();
    void SetActiveArrow(bool isActive);
    /// The panel just under `targetSortingOrder`, the arrow and the effects just over it.
    void SetupHighlightSortingOrder(int targetSortingOrder);
    /// Drawn, or transparent: it blocks taps either way.
    void ShowInputBlockPanel(bool isVisibleBackground);
    void HideInputBlockPanel();
    /// The target's place summed over its parents, up to the overlay or the scene UI root.
    Vector3 GetSceneUILocalPostion(const Handle<Transform>& target) const;
    /// The middle of a rectangle in world space, whatever its pivot.
    static Vector3 GetRectCenterPosition(const RectTransform& rect);

    bool IsTracking() const { return static_cast<bool>(m_TrackTarget); }
    bool IsShowingBackground() const;
    const Handle<RectTransform>& ArrowNode() const { return m_ArrowNode; }
    const Handle<RectTransform>& EffectNode() const { return m_EffectNode; }
    const Handle<SceneObject>& SmallEffect() const { return m_SmallEffect; }
    const Handle<SceneObject>& LargeEffect() const { return m_LargeEffect; }

private:
    VELK_REFLECT(UITutorialHighlight);

    void WhenCreated() override;
    void AfterFrameStep() override;
    Routine ShowAtEndOfFrame(UITutorialHighlightInfo info);
    void SetupArrow(const PositionData& data, float angle, const Handle<Transform>& target, bool doTrack,
                    UITutorialHighlightEffectType effectType);
    void ActivateEffect(const Vector3& position, UITutorialHighlightEffectType effectType);
    void ResetEffects();
    void StopTracking();
    void PlaceArrowBeside(const Transform& target, const Vector3& offset);
    void PlaceEffectOn(const RectTransform& rect, const Vector3& offset);

    Handle<Image> m_Background;
    Handle<RectTransform> m_ArrowNode;
    Handle<Image> m_ArrowImage;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<Canvas> m_Canvas;
    Handle<Canvas> m_ArrowCanvas;
    Handle<Canvas> m_EffectCanvas;
    Handle<RectTransform> m_EffectNode;
    Handle<SceneObject> m_SmallEffect;
    Handle<SceneObject> m_LargeEffect;

    Handle<RectTransform> m_CurrentEffectNode;
    Handle<Transform> m_TransformCache;
    Color m_DefaultColor;
    Color m_InvisibleColor;
    RoutineHandle m_Coroutine;
    Handle<Transform> m_TrackTarget;
    PositionData m_RelativePositionData;
    float m_RelativeAngle = 0;
};

} // namespace Velk
