/*
 * Moves a single UI effect between two end points, working through a queue of requests. Reserve
 * starts a flight when nothing else is queued; Execute plays the effect and runs a tween that
 * calls MoveAlong at each step and Arrive at the end. Arrive waits out a delay before
 * CheckProcessContinue removes the finished request and starts the next. The request in flight
 * stays at the head of the queue until then, and that is how Reserve knows the controller is busy.
 */
#include "ingame/statuswindows/UIMoveEffectController.h"

#include "app/systemui/UIManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UIMoveEffectController) {
    VELK_FIELDS(m_TrailAnimationCurve, m_IncreaseEmissionScale, m_Duration, m_EffectTemplate, m_ReachEffectStopDelay,
                m_RectTransform);
}

namespace {

/// The generic end point over the type of what it follows.
template <class T>
class TargetOf : public UIMoveEffectController::Target {
public:
    explicit TargetOf(Handle<T> target) : m_Target(std::move(target)) {}

protected:
    Handle<T> m_Target;
};

/// A point of the scene, taken onto the scene UI each time.
class TransformTarget final : public TargetOf<Transform> {
public:
    using TargetOf::TargetOf;
    Vector2 ScreenPosition() const override {
        // A target that is gone, or a missing camera manager, gives the origin rather than an
        // error.
        if (!m_Target || !CameraManager::IsValid())
            return {};
        return CameraManager::I()->WorldToUIScreenPosition_Scene(m_Target->Position());
    }
};

/// A UI rectangle, taken into the controller's rectangle through the UI camera; its anchored position when that fails.
class RectTransformTarget final : public TargetOf<RectTransform> {
public:
    using TargetOf::TargetOf;
    Vector2 ScreenPosition() const override { return m_Target ? m_Target->AnchoredPosition() : Vector2(); }
    Vector2 PositionIn(const UIMoveEffectController& controller) const override {
        if (!m_Target)
            return {};
        const Handle<RectTransform>& space = controller.Rect();
        if (!space)
            return ScreenPosition();
        // Both conversions below take the same camera, which is null when there is no UI manager.
        const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
        const Vector2 screen = RectTransform::WorldToScreen(m_Target->Position(), camera);
        return space->ScreenToLocal(screen, camera).value_or(ScreenPosition());
    }
};

Handle<RectTransform> RectOf(const Handle<UIEffectController>& effect) {
    return effect ? RectTransform::Of(*effect->GetSceneObject()) : nullptr;
}

} // namespace

// Replacing the source does not touch a flight under way, which keeps the start point Execute
// read.
void UIMoveEffectController::SetFromTarget(const Handle<Transform>& transform) {
    m_FromTarget = std::make_unique<TransformTarget>(transform);
}

void UIMoveEffectController::SetFromTarget(const Handle<RectTransform>& rect) {
    m_FromTarget = std::make_unique<RectTransformTarget>(rect);
}

// Replacing the destination does redirect a flight under way, since MoveAlong asks for the end
// point at each step.
void UIMoveEffectController::SetFToTarget(const Handle<Transform>& transform) {
    m_ToTarget = std::make_unique<TransformTarget>(transform);
}

void UIMoveEffectController::SetToTarget(const Handle<RectTransform>& rect) {
    m_ToTarget = std::make_unique<RectTransformTarget>(rect);
}

// An end point that was never set counts as the origin of the controller's rectangle.
Vector2 UIMoveEffectController::FromPosition() const {
    return m_FromTarget ? m_FromTarget->PositionIn(*this) : Vector2();
}

Vector2 UIMoveEffectController::ToPosition() const {
    return m_ToTarget ? m_ToTarget->PositionIn(*this) : Vector2();
}

void UIMoveEffectController::Reserve(ExecuteParameter parameter) {
    m_ReserveQueue.push_back(std::move(parameter));
    // A size of 1 means the queue was empty before this push. A second request makes it 2 and just
    // waits; CheckProcessContinue will start it.
    if (m_ReserveQueue.size() != 1)
        return;
    SetEnabled(true);
    Execute(m_ReserveQueue.front());
}

void UIMoveEffectController::Execute(const ExecuteParameter& parameter) {
    const Vector2 from = FromPosition();
    // The effect is moved to the source before it plays, so that its first burst does not come out
    // where the last flight ended.
    if (const Handle<RectTransform> rect = RectOf(m_EffectTemplate))
        rect->SetAnchoredPosition(from);
    PlayEffect(parameter);
    // The completion callback keeps its own copy of the parameter and so does not depend on the
    // life of the queue entry.
    m_Flight = Tweens::FromTo(this, 0.0f, 1.0f, m_Duration, [this, from](float progress) { MoveAlong(from, progress); })
                   ->SetEase(m_TrailAnimationCurve)
                   ->OnComplete({this, [this, parameter] { Arrive(parameter); }});
}

void UIMoveEffectController::PlayEffect(const ExecuteParameter& parameter) {
    // The one product sets both the limit and the first burst.
    if (m_EffectTemplate)
        m_EffectTemplate->PlayCounted(static_cast<int>(parameter.IncreaseRate * m_IncreaseEmissionScale));
}

void UIMoveEffectController::MoveAlong(Vector2 from, float progress) {
    const Vector2 to = ToPosition();
    // The curve eases the flight's time and shapes its path as well.
    const float share = std::clamp(m_TrailAnimationCurve.Evaluate(progress), 0.0f, 1.0f);
    // From x 100 to x 300, a share of 0.25 places the effect at 150; if the destination has moved
    // to 500 by then, at 200. The clamp above keeps it between the ends even when the curve
    // overshoots.
    if (const Handle<RectTransform> rect = RectOf(m_EffectTemplate))
        rect->SetAnchoredPosition(from + (to - from) * share);
}

void UIMoveEffectController::Arrive(const ExecuteParameter& parameter) {
    // The effect stays at the destination for the delay, counted in unscaled time, while the
    // caller's OnComplete below runs on arrival. A Reserve made from that callback during the
    // delay still finds this request in the queue and waits its turn.
    Tweens::DelayedCall(m_ReachEffectStopDelay, {this,
                                                 [this] {
                                                     if (m_EffectTemplate)
                                                         m_EffectTemplate->Stop(false);
                                                     CheckProcessContinue();
                                                 }})
        ->SetUnscaled();
    parameter.OnComplete();
}

void UIMoveEffectController::CheckProcessContinue() {
    // The finished request is removed before the next is looked at; otherwise the same flight
    // would start again.
    if (!m_ReserveQueue.empty())
        m_ReserveQueue.pop_front();
    if (!m_ReserveQueue.empty()) {
        Execute(m_ReserveQueue.front());
        return;
    }
    // Reached when the queue has run dry; Reserve enables the component again.
    SetEnabled(false);
}

} // namespace Velk
