#pragma once

#include "framework/binding/binders/Binder.h"
#include "framework/binding/converters/ComparativeType.h"

namespace Nivora::DataBinding {

/// A binder of a flag that the layout can turn around with `inverse`.
class FlagBinder : public Binder<bool> {
public:
    bool Inverse() const { return _inverse; }
    void SetInverse(bool inverse) { _inverse = inverse; }

protected:
    virtual void OnFlagChanged(bool isOn) = 0;

private:
    VELK_REFLECT(FlagBinder);

    void OnValueChanged(const bool& value) final { OnFlagChanged(value != _inverse); }

    bool _inverse = false;
};

/// A binder of a number that only cares whether it relates to the layout's `value` by `comparativeType`.
class ComparingBinder : public Binder<int> {
protected:
    virtual void OnFlagChanged(bool holds) = 0;

private:
    VELK_REFLECT(ComparingBinder);

    void OnValueChanged(const int& value) final;

    int m_value = 0;
    ComparativeType m_comparativeType = ComparativeType::Equal;
    bool m_inverse = false;
};

/// A binder that an authoring tool can point at a component.
class IComponentBindingMenuHandler {
public:
    virtual ~IComponentBindingMenuHandler() = default;
    virtual void HandleComponent(const Handle<Component>& component) = 0;
};

} // namespace Nivora::DataBinding
