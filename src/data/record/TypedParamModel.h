#pragma once

#include "data/record/Model.h"
#include "engine/core/Value.h"

namespace Velk {

/// A record whose type field selects the class of a parameter record, which travels as JSON in `Param` and is
/// decoded on demand. A merge or a reset changes the text but not what was decoded from it.
class TypedParamModel : public Model {
public:
    WireString Param;

    /// Null for a type that has no parameter class. The text is decoded when forced, or when the last result is not
    /// of the type's class. Malformed JSON throws.
    Ptr<Model> GetParam(bool force = false) const;
    /// Null also when the parameter is not a T.
    template <class T>
    Ptr<T> GetParam(bool force = false) const {
        return GetParam(force).As<T>();
    }
    bool DeserializeParam() const { return GetParam(true) != nullptr; }
    /// Ignores a record that is not of the type's class.
    void SetParam(const Ptr<Model>& param);

    /// Writes the parameter back into the text, which becomes empty for a type that has no parameter class.
    void OnBeforeSerialize() override;

protected:
    static bool IsOfClass(const Ptr<Model>& param, const RecordSchema* paramClass);

    virtual const RecordSchema* ParamClass() const = 0;
    /// A fresh parameter of that class from the text.
    virtual Ptr<Model> DecodeParam(const RecordSchema& paramClass) const { return Deserialize(Param, paramClass); }
    /// Sets both the record and its text.
    void StoreParam(Ptr<Model> param);
    void DecodeParamOrWarn(const Engine::Value& type) const;

    mutable Ptr<Model> m_Param;
};

} // namespace Velk
