#pragma once

#include "engine/scene/Asset.h"
#include "framework/binding/converters/ComparativeType.h"
#include "framework/binding/converters/SerializableSystemType.h"

namespace Nivora::DataBinding {

/// A lookup table that is stored as a data asset, for DictionaryAssetConverter.
class DictionaryAssetBase : public Asset {
public:
    virtual Value GetValue(const Value& value) const = 0;
};

/// One rule of a dictionary: keys that relate to `_key` by `_comparative` give `_value`.
template <class TKey, class TValue>
struct DataSetBase {
    bool CompareTo(const TKey& key) const { return ComparativeTypeExtention::CompareTo(_comparative, _key, key); }

    TKey _key{};
    TValue _value{};
    ComparativeType _comparative = ComparativeType::Equal;
};

/// Ordered rules, of which the first that holds gives the value. A concrete dictionary registers `_dataSetList`, and
/// its TDataSet, a DataSetBase, the three fields.
template <class TKey, class TValue, class TDataSet>
class DictionaryAsset : public DictionaryAssetBase {
public:
    const std::vector<TDataSet>& DataSetList() const { return _dataSetList; }

    Value GetValue(const Value& value) const override {
        const TDataSet* rule = Find(value.As<TKey>());
        if (!rule)
            return std::same_as<TValue, std::string> ? Value() : Value(TValue());
        return rule->_value;
    }
    /// TValue's default when no rule holds.
    TValue GetValue(const TKey& key) const {
        const TDataSet* rule = Find(key);
        return rule ? rule->_value : TValue();
    }

protected:
    std::vector<TDataSet> _dataSetList;

private:
    const TDataSet* Find(const TKey& key) const {
        const auto found =
            std::ranges::find_if(_dataSetList, [&](const TDataSet& rule) { return rule.CompareTo(key); });
        return found == _dataSetList.end() ? nullptr : &*found;
    }
};

class IEnumDictionaryAsset {
public:
    virtual ~IEnumDictionaryAsset() = default;
    virtual const SerializableSystemType& TargetType() const = 0;
};

/// A dictionary whose keys are the numbers of an enumeration.
template <class TValue, class TDataSet>
class EnumDictionaryAsset : public DictionaryAsset<int, TValue, TDataSet>, public IEnumDictionaryAsset {
    using Base = DictionaryAsset<int, TValue, TDataSet>;

public:
    using Base::GetValue;

    const SerializableSystemType& TargetType() const override { return m_Type; }
    Value GetValue(const Value& value) const override {
        const bool isEnum = value.HasValue() && value.Type()->Kind() == TypeKind::Enum;
        return Base::GetValue(isEnum ? Value(value.ConvertTo<int>()) : value);
    }

protected:
    SerializableSystemType m_Type;
};

} // namespace Nivora::DataBinding
