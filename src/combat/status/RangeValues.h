#pragma once

#include "combat/status/StatusRevision.h"

namespace Velk {

/// A bounded int. It exposes the clamped value but keeps what was last asked for, so that additions and subtractions
/// add up on the unclamped value and an excess beyond a bound is not lost when a later modifier is taken off.
struct RangeInt {
    RangeInt() = default;
    /// Starts at the maximum.
    RangeInt(int max, int min) : m_Max(max), m_Min(min) { SetValue(max); }
    /// Starts at `current`, unclamped.
    RangeInt(int current, int max, int min) : m_RawValue(current), m_Value(current), m_Max(max), m_Min(min) {}

    int RawValue() const { return m_RawValue; }
    int Value() const { return m_Value; }
    void SetValue(int value) {
        m_RawValue = value;
        m_Value = value > m_Max ? m_Max : value < m_Min ? m_Min : value;
    }
    int Max() const { return m_Max; }
    /// Lowers the clamped value to the new bound when it lies above it; the raw value stays.
    void SetMax(int max);
    int Min() const { return m_Min; }
    void Add(int value) { SetValue(m_RawValue + value); }
    void Sub(int value) { SetValue(m_RawValue - value); }
    /// The clamped value as a fraction of 100.
    float ValueToPercent() const { return static_cast<float>(m_Value) * 0.01f; }
    void Reset(int current, int max, int min) {
        m_Max = max;
        m_Min = min;
        SetValue(current);
    }

    int m_RawValue = 0;
    int m_Value = 0;
    int m_Max = 0;
    int m_Min = 0;
};

/// The float form of `RangeInt`.
struct RangeFloat {
    RangeFloat() = default;
    RangeFloat(float current, float max, float min) : m_Max(max), m_Min(min) { SetValue(current); }

    float RawValue() const { return m_RawValue; }
    float Value() const { return m_Value; }
    void SetValue(float value) {
        m_RawValue = value;
        m_Value = value > m_Max ? m_Max : value < m_Min ? m_Min : value;
        StatusRevision::Raise();
    }
    float Max() const { return m_Max; }
    float Min() const { return m_Min; }
    void Add(float value) { SetValue(m_RawValue + value); }
    void Sub(float value) { SetValue(m_RawValue - value); }
    void Reset(float current, float max, float min) {
        m_Max = max;
        m_Min = min;
        SetValue(current);
    }

    float m_RawValue = 0;
    float m_Value = 0;
    float m_Max = 0;
    float m_Min = 0;
};

/// HP and SP: a value capped by a maximum and a bonus on it, with no lower bound.
struct RangeOffsetInt {
    RangeOffsetInt() = default;
    explicit RangeOffsetInt(int max) : m_Value(max), m_Max(max) {}
    RangeOffsetInt(int current, int max) : m_Value(current), m_Max(max) {}

    int Value() const { return m_Value; }
    /// Caps the value at the maximum with its bonus.
    void SetValue(int value) { m_Value = std::min(value, Max()); }
    int Max() const { return m_Max + m_MaxOffset; }
    int BaseMax() const { return m_Max; }
    /// Lowers the value to the new base maximum, without the bonus, when it lies above it.
    void SetMax(int max);
    int MaxOffset() const { return m_MaxOffset; }
    void SetMaxOffset(int offset) { m_MaxOffset = offset; }
    void Reset(int max);

    int m_Value = 0;
    int m_Max = 0;
    int m_MaxOffset = 0;
};

} // namespace Velk
