#include "framework/binding/converters/Converter.h"

#include "framework/binding/binders/Binder.h"
#include "framework/binding/binders/ContextBinder.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ConverterBase) {
    VELK_FIELDS(m_Target);
}

Handle<Component> ConverterBase::Target() const {
    if (m_Target || m_Target.IsExpired())
        return m_Target;
    if (const Handle<ContextBinder> contextBinder = GetComponent<ContextBinder>())
        return contextBinder;
    return GetComponent<BinderBase>();
}

Value ConverterBase::ConvertToValue(const Ptr<IContext>&, const Value&) {
    ThrowOneWay();
}

void ConverterBase::ThrowOneWay() {
    throw NotImplementedException("targetからvalueへの変換はサポートしていません.");
}

} // namespace Nivora::DataBinding
