#include "framework/binding/converters/LookupConverters.h"

namespace Nivora::DataBinding {

VELK_REGISTER(DictionaryAssetConverter) {
    VELK_FIELDS(m_Dictionary);
}

VELK_REGISTER(ArrayIndexer) {
    VELK_FIELDS(_arrayName);
}

Value ArrayIndexer::ConvertFromValue(const Ptr<IContext>& context, const Value& value) {
    return context->GetCollection(_arrayName)->GetAt(value.As<int>());
}

VELK_REGISTER(FieldAccessor) {
    VELK_FIELDS(_fieldName);
}

Value FieldAccessor::ConvertFromValue(const Ptr<IContext>&, const Value& value) {
    if (value.IsNone())
        return nullptr;
    if (m_SearchedType.Get() != value.Type()) {
        m_SearchedType = *value.Type();
        _fieldInfo = m_SearchedType->FindField(_fieldName);
    }
    if (!_fieldInfo)
        return nullptr;
    if (const Object* object = value.GetObject())
        return _fieldInfo->Get(*object);
    return _fieldInfo->Type().Read(_fieldInfo->Address(value.Data()));
}

} // namespace Nivora::DataBinding
