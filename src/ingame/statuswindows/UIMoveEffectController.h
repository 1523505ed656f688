#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Engine {
class RectTransform;
class Tween;
} // namespace Engine

namespace Velk {

class UIEffectController;

/// Flies its one UI effect from a source to a destination, each a point of the scene or a UI rectangle, with as many
/// particles as a flight asks; flights run one after the other, each once the last one's effect has stopped.
class UIMoveEffectController : public Component {
public:
    struct ExecuteParameter {
        /// Scales the particle count.
        float IncreaseRate = 0;
        /// On arrival.
        Action<> OnComplete;
    };

    /// An end point of a flight, in the controller's own rectangle.
    class Target {
    public:
        virtual ~Target() = default;
        virtual Vector2 ScreenPosition() const = 0;
        /// Where a flight takes it.
        virtual Vector2 PositionIn(const UIMoveEffectController& /*controller*/) const { return ScreenPosition(); }
    };

    void SetFromTarget(const Handle<Transform>& transform);
    void SetFromTarget(const Handle<RectTransform>& rect);
    void SetFToTarget(const Handle<Transform>& transform);
    void SetToTarget(const Handle<RectTransform>& rect);

    /// Queues a flight; the targets are the present ones: a flight reads its source when it starts and its
    /// destination at every step.
    void Reserve(ExecuteParameter parameter);
    void Execute(const ExecuteParameter& parameter);
    /// Ends the flight at the head and starts the next one.
    void CheckProcessContinue();

    std::size_t ReservedCount() const { return m_ReserveQueue.size(); }
    const Handle<UIEffectController>& EffectTemplate() const { return m_EffectTemplate; }
    const Handle<RectTransform>& Rect() const { return m_RectTransform; }

private:
    VELK_REFLECT(UIMoveEffectController);

    Vector2 FromPosition() const;
    Vector2 ToPosition() const;
    void PlayEffect(const ExecuteParameter& parameter);
    void MoveAlong(Vector2 from, float progress);
    void Arrive(const ExecuteParameter& parameter);

    Curve m_TrailAnimationCurve;
    float m_IncreaseEmissionScale = 0;
    float m_Duration = 1;
    Handle<UIEffectController> m_EffectTemplate;
    float m_ReachEffectStopDelay = 0;
    Handle<RectTransform> m_RectTransform;
    std::deque<ExecuteParameter> m_ReserveQueue;
    std::unique_ptr<Target> m_FromTarget;
    std::unique_ptr<Target> m_ToTarget;
    Ptr<Tween> m_Flight;
};

} // namespace Velk
