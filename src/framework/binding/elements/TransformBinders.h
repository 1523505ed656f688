#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

class ScaleIntBinder final : public ComparingBinder {
private:
    VELK_REFLECT(ScaleIntBinder);

    void OnFlagChanged(bool holds) override { GetTransform()->SetLocalScale(holds ? m_activeScale : m_inActiveScale); }

    Vector3 m_activeScale = Vector3::One();
    Vector3 m_inActiveScale = Vector3::One();
};

/// Degrees about the forward axis.
class RotateBinder final : public Binder<float> {
private:
    VELK_REFLECT(RotateBinder);

    void OnValueChanged(const float& degrees) override;

    bool _inverse = false;
};

class RectSizeBinder final : public Binder<Vector2> {
private:
    void OnValueChanged(const Vector2& size) override { GetComponent<RectTransform>()->SetSizeDelta(size); }
};

/// Moves to the position at the value's index; outside the list it stays.
class AnchordPositionSwitchBinder final : public Binder<int> {
private:
    VELK_REFLECT(AnchordPositionSwitchBinder);

    void OnValueChanged(const int& value) override;

    std::vector<Vector2> _positions;
};

/// Sets its width from a percentage, which is not clamped.
template <class T>
class GaugeBinder : public Binder<T> {
public:
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float width) { _minWidth = width; }
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

protected:
    void OnValueChanged(const T& percent) override {
        const Handle<RectTransform> rect = this->template GetComponent<RectTransform>();
        const float width = _minWidth + static_cast<float>(percent) / 100 * (_maxWidth - _minWidth);
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }

    float _minWidth = 0;
    float _maxWidth = 100;
};

class FloatGaugeBinder final : public GaugeBinder<float> {
    VELK_REFLECT(FloatGaugeBinder);
};

class IntGaugeBinder final : public GaugeBinder<int> {
    VELK_REFLECT(IntGaugeBinder);
};

/// On any value, gives an element the size that it prefers and scales it to the room that it had at creation. It goes
/// after the binder that changes the element.
class LayoutElementScaleBinder final : public BinderBase {
private:
    VELK_REFLECT(LayoutElementScaleBinder);

    void OnAwake() override;
    void OnValueChanged(const Value& value) override;
    float PreferredSize(int axis) const;

    Handle<Component> _target;
    bool _enableX = false;
    float _minX = 0;
    float _maxX = 1;
    bool _enableY = false;
    float _minY = 0;
    float _maxY = 1;

    Handle<RectTransform> _rectTransform;
    Vector2 _baseSize;
};

} // namespace Nivora::DataBinding
