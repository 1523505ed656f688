#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Tween;
} // namespace Engine

namespace Velk {

/// Which side of the bar's rectangle a size gauge changes.
VELK_ENUM(UIGaugeDirection, Horizontal = 0, Vertical = 1);
/// How a timed change shows: at once, sliding, or fading out before taking the new value.
VELK_ENUM(UIGaugeAnimationType, None = 0, Decrease = 1, Fade = 2);

/// The bar of a battle gauge: a rate from 0 to 1 as the fill of a filled image (fill mode) or as the length of the
/// image's rectangle (size mode, for any other image type; the mode is read at every change). A change is at once,
/// animated, or reserved: a burst of reserved changes makes one slide to the latest rate when the first comes due.
class UIGauge : public Component {
public:
    using Direction = UIGaugeDirection;
    using AnimationType = UIGaugeAnimationType;

    const Handle<Image>& GaugeImage() const { return m_GaugeImage; }

    /// At once when the duration is 0 or the type is None; the callback runs after an immediate fill-mode change and
    /// when a slide ends, never after an immediate size-mode change or a fade.
    void SetValue(float rate, float duration, Action<> onComplete = {});
    /// Waits the reserve time (real time) first; see the class.
    void SetValue(float rate, float duration, float reserveTime, Action<> onComplete = {});

    bool IsFillAmountGreaterThan(float rate) const;
    bool IsFillAmountLessThan(float rate) const;
    /// Ends every animation and pending reserved change at once, with or without their completion steps.
    void CompleteTween(bool withCallbacks = true);
    /// Waits the delay in game time, then calls back.
    Routine DelayInvoke(float delay, Action<> callback);

    /// The fill shown for a rate: between the two clamp values, the rate clamped to 0..1.
    float ShownFill(float rate) const;
    bool IsFillMode() const;

    /// The fill changed; edge markers follow it.
    Action<> OnFillChange;

protected:
    void WhenDestroyed() override;

private:
    VELK_REFLECT(UIGauge);

    /// A reserved change waiting for its time.
    struct Reserved {
        int serial = 0;
        Ptr<Tween> call;
        float duration = 0;
        bool fillMode = true;
        Action<> onComplete;
    };

    void SetImmediate(float rate);
    void Animate(float rate, float duration, bool fillMode, Action<> onComplete);
    void CompleteAnimations(bool withCallbacks);
    /// Ends every pending reserved change; with callbacks, their callers' callbacks run.
    void CompleteReserved(bool withCallbacks);
    void OnReservedDue(int serial);
    float SizeOf(Vector2 size) const;
    Vector2 WithSize(Vector2 size, float length) const;

    Handle<Image> m_GaugeImage;
    float m_MaxSize = 0;
    Direction m_Direction = Direction::Horizontal;
    AnimationType m_AnimationType = AnimationType::None;
    float m_FillClampMinValue = 0;
    float m_FillClampMaxValue = 1;
    float m_UpdateRate = 0;

    Ptr<Tween> m_Animation;
    std::vector<Reserved> m_Reserved;
    std::vector<Reserved> m_SpareReserved;
    int m_ReservedSerial = 0;
};

} // namespace Velk
