#pragma once

#include "framework/binding/binders/IBinder.h"
#include "framework/binding/converters/Converter.h"
#include "framework/binding/converters/DictionaryAsset.h"

namespace Nivora::DataBinding {

class DictionaryAssetConverter final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>&, const Value& value) override { return m_Dictionary->GetValue(value); }

private:
    VELK_REFLECT(DictionaryAssetConverter);

    Ptr<DictionaryAssetBase> m_Dictionary;
};

/// An index to the element at that place in one of the context's collections.
class ArrayIndexer final : public ConverterBase, public IHasPath {
public:
    const std::string& Path() const override { return _arrayName; }
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;

private:
    VELK_REFLECT(ArrayIndexer);

    std::string _arrayName;
};

/// An object or a struct to one of its registered fields; none when it has no such field.
class FieldAccessor final : public ConverterBase {
public:
    Value ConvertFromValue(const Ptr<IContext>& context, const Value& value) override;

private:
    VELK_REFLECT(FieldAccessor);

    std::string _fieldName;
    TypeRef m_SearchedType;
    const FieldInfo* _fieldInfo = nullptr; // of m_SearchedType; types last as long as the process
};

} // namespace Nivora::DataBinding
