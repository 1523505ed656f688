#pragma once

#include "data/record/WireTypes.h"
#include "engine/core/Action.h"

namespace Velk {

class RecordSchema;
struct CommonResourceModel;

/// Throws for a class that has no VELK_RECORD.
const RecordSchema& SchemaOf(const std::type_info& type);

template <class T>
const RecordSchema& SchemaOf() {
    static const RecordSchema& schema = SchemaOf(typeid(T));
    return schema;
}

/// The base of every record: master data, user data, requests, responses and typed parameters. A record is a struct
/// of public fields that VELK_RECORD lists once; everything here works from that list and leaves other members
/// alone. Main thread only, though a worker may build records and hand them over.
class Model : public Object {
public:
    /// After every merge into this record.
    Action<Ptr<Model>> onUpdate;
    /// Set on responses. It travels on the wire, but is neither merged, reset, cloned nor written as JSON.
    Ptr<CommonResourceModel> CommonResource;

    const RecordSchema& Schema() const;

    /// Takes over the fields of a record of the same class, sharing its child records, then calls `onUpdate`.
    void Update(const Ptr<Model>& other);
    /// Makes every field zero or absent.
    void Reset();
    /// Merges the record into its table, if its class has one, then does the same for every record that it carries.
    /// Throws on a null element in an array.
    virtual void UpdateDatabase();
    /// Throws a FormatException naming the first array of records, here or in a record carried all the way down,
    /// that holds a null element: what `UpdateDatabase` would stop at halfway.
    void ThrowOnNullElement() const;

    /// Whether `other` is of the same class and has the same key. Always false for a class without a key.
    bool IsEqualModel(const Ptr<Model>& other) const;
    /// Whether `other` is of the same class and agrees in every field, all the way down.
    bool HasSameFields(const Model& other) const;

    /// JSON with the fields' own names. Absent fields are left out.
    std::string Serialize(bool prettyPrint = false);
    /// An empty text and "[]" give a record with nothing set. Malformed JSON throws.
    static Ptr<Model> Deserialize(std::string_view text, const RecordSchema& schema);
    template <class T>
    static Ptr<T> Deserialize(std::string_view text) {
        return Deserialize(text, SchemaOf<T>()).template Cast<T>();
    }
    /// Sets the fields that the JSON names and keeps the others.
    void Overwrite(std::string_view text);

    /// A deep copy of the fields, as if through JSON.
    Ptr<Model> Clone();
    template <class T>
    Ptr<T> Clone() {
        return Clone().Cast<T>();
    }

    /// Called on each record, nested ones too, around JSON and cloning. MessagePack does not call them.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}

    /// The field `Name`, or else `Description`, or else nothing.
    virtual std::string GetSearchText() const;
    /// Whether each of the blank-separated words occurs in the search text, in any case.
    bool IsHitSearchWord(std::string_view searchWord) const;

    bool IsValid() const { return m_IsValid; }
    Ptr<Model> Invalid();

protected:
    /// Lets a merge copy what the list of fields does not name. `other` is of the same class.
    virtual void UpdateByOther(const Model& /*other*/) {}

private:
    friend class RecordSchema;

    mutable const RecordSchema* m_Schema = nullptr;
    bool m_IsValid = true;
};

} // namespace Velk
