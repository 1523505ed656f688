#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/model/IContext.h"

namespace Nivora::DataBinding {

/// Changes a value on its way between a property and a binder on the same scene object.
class ConverterBase : public Component {
public:
    /// The binder that it serves. Unless the layout names one: the context binder on its object, else the first binder.
    Handle<Component> Target() const;
    void SetTarget(const Handle<Component>& target) { m_Target = target; }

    /// From the view model to the element.
    virtual Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) = 0;
    /// From the element back to the view model. Unless overridden, throws NotImplementedException.
    virtual Value ConvertToValue(const Ptr<IContext>& context, const Value& target);

protected:
    [[noreturn]] static void ThrowOneWay();

private:
    VELK_REFLECT(ConverterBase);

    Handle<Component> m_Target;
};

/// A typed converter. A value that is not a TInput, or on the way back a TOutput, throws.
template <class TInput, class TOutput>
class Converter : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override {
        return ConvertFromValue(context, value.As<TInput>());
    }
    Value ConvertToValue(const Ptr<IContext>& context, const Value& target) override {
        return ConvertToValue(context, target.As<TOutput>());
    }

protected:
    virtual TOutput ConvertFromValue(const Ptr<IContext>& context, const TInput& value) = 0;
    virtual TInput ConvertToValue(const Ptr<IContext>& /*context*/, const TOutput& /*target*/) { ThrowOneWay(); }
};

} // namespace Nivora::DataBinding
