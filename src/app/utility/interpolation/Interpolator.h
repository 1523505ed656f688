#pragma once

#include "app/utility/interpolation/Curves.h"
#include "engine/core/Clock.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace Velk {

/// The timing of a value animation that its owner steps by hand.
class Interpolator {
public:
    enum class LOOP {
        NONE = 0,
        REPETE = 1,
        PINGPONG = 2,
    };

    virtual ~Interpolator() = default;

    /// Starts from the beginning. With no duration it only stops.
    void Play();
    /// The next update jumps to the end value.
    void Stop() { m_Play = false; }
    bool IsPlaying() const { return m_Init || (m_Play && m_Time > 0); }

    LOOP loopType = LOOP::NONE;

protected:
    void SetDuration(float duration);
    /// The linear fraction of the pass after a step, or nothing once the animation is over.
    std::optional<float> Advance(float deltaTime);

private:
    void AdvancePingPong(float deltaTime);

    float m_Time = 0;
    float m_NowTime = 0;
    bool m_Play = true;
    bool m_Turn = false;
    bool m_Init = false;
};

/// Animates from a begin value to an end value along an ease curve, plus an additive value along a curve of its own.
/// An empty curve stands for none.
template <class T>
class InterpolatorBase : public Interpolator {
public:
    /// The ease curve defaults to ease-in-out. A running animation keeps its place in time.
    void Set(float duration, T begin, T end, const Curve& ease = {}, T add = {}, const Curve& addShape = {}) {
        SetDuration(duration);
        m_BeginValue = begin;
        m_EndValue = end;
        m_EaseCurve = ease.IsEmpty() ? Curves::easeInOut : ease;
        m_AddValue = add;
        m_AddCurve = addShape;
    }

    /// Begins at the current value.
    void Set(float duration, T end, const Curve& ease = {}, T add = {}, const Curve& addShape = {}) {
        Set(duration, Get(), end, ease, add, addShape);
    }

    /// Jumps to a value at the next update.
    void Set(T value) { Set(0, value, value); }

    void Update(float deltaTime) {
        const std::optional<float> t = Advance(deltaTime);
        m_NowValue = t ? Calc(*t, m_EaseCurve.Evaluate(*t)) : m_EndValue;
    }

    T Update() {
        Update(Clock::DeltaTime());
        return Get();
    }

    T Get() const { return m_NowValue; }

protected:
    /// The value at the linear fraction t and the eased fraction r.
    virtual T Calc(float t, float r) const = 0;

    T m_BeginValue{};
    T m_EndValue{};
    T m_AddValue{};
    Curve m_AddCurve;

private:
    Curve m_EaseCurve;
    T m_NowValue{};
};

/// Blends component by component, without clamping.
template <class T>
class LinearInterpolator : public InterpolatorBase<T> {
protected:
    T Calc(float t, float r) const override {
        return this->m_BeginValue + (this->m_EndValue - this->m_BeginValue) * r + Additive(t);
    }

    T Additive(float t) const { return this->m_AddValue * this->m_AddCurve.Evaluate(t); }
};

using FloatInterpolator = LinearInterpolator<float>;
using Vector2Interpolator = LinearInterpolator<Vector2>;
using Vector3Interpolator = LinearInterpolator<Vector3>;
using Vector4Interpolator = LinearInterpolator<Vector4>;

/// Blends Euler angles, each the shorter way round.
class AngleVector3Interpolator : public Vector3Interpolator {
protected:
    Vector3 Calc(float t, float r) const override;
};

/// Blends spherically. The additive curve scales the blend factor, and the additive value is not used.
class QuaternionInterpolator : public InterpolatorBase<Quaternion> {
protected:
    Quaternion Calc(float t, float r) const override;
};

/// Keeps every channel within [0, 1].
class ColorInterpolator : public LinearInterpolator<Color> {
protected:
    Color Calc(float t, float r) const override;
};

} // namespace Velk
