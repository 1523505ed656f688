/*
 * Merges, compares, clones, stores and searches records of any class by walking the field list of
 * their schema. The helpers at the top handle one value by its wire type and call back into
 * `Model` for nested records, so each operation recurses through the whole tree of records. Such a
 * tree must therefore have no cycles. JSON text goes through the functions of RecordJson, while
 * storing goes through the `Database` instance.
 */
#include "data/record/Model.h"

#include "data/record/RecordJson.h"
#include "data/record/RecordSchema.h"
#include "data/registry/Database.h"
#include "engine/core/strings/Strings.h"

namespace Velk {

namespace {

using Form = WireType::Form;

bool AreSame(const WireType& type, const void* left, const void* right) {
    if (type.IsAbsent(left) || type.IsAbsent(right)) {
        // Absent equals only absent, so an absent array differs from an empty one. Past this point
        // both values can be read.
        return type.IsAbsent(left) == type.IsAbsent(right);
    }
    if (type.form == Form::Record) {
        return type.RecordAt(left)->HasSameFields(*type.RecordAt(right));
    }
    const TypeInfo& storage = type.Type();
    if (!type.element) {
        return storage.Equals(left, right);
    }
    // Unequal counts end the comparison before an element is read. For {1, 2} and {1, 3} the
    // counts agree, index 0 agrees, and index 1 makes `same` false, which stops the loop.
    bool same = storage.Count(left) == storage.Count(right);
    for (std::size_t index = 0; same && index < storage.Count(left); ++index) {
        same = AreSame(*type.element, storage.At(left, index), storage.At(right, index));
    }
    return same;
}

/// Replaces each record that the value shares with its source by a clone.
void Unshare(const WireType& type, void* value) {
    if (type.form == Form::Record && !type.IsAbsent(value)) {
        // The child's own `Clone` runs its hooks and unshares the levels below. Only a temporary
        // holds the clone, and it lasts until `SetObject` has stored it.
        type.Type().SetObject(value, type.RecordAt(value)->Clone().Get());
    } else if (type.element) {
        for (std::size_t index = 0; index < type.Type().Count(value); ++index) {
            Unshare(*type.element, type.Type().At(value, index));
        }
    }
}

void StoreChildren(const RecordField& field, Model& parent) {
    const WireType& type = *field.type;
    void* value = field.In(parent);
    if (type.form == Form::Record) {
        // Holding a counted reference keeps the child alive even if an update handler changes the
        // parent's field meanwhile. A single record may be null and is then skipped, unlike an
        // array element.
        if (const Ptr<Model> child = type.RecordAt(value)) {
            child->UpdateDatabase();
        }
    } else if (type.element && type.element->form == Form::Record) {
        // The count is read again on each turn, as a handler called during the store may change
        // the array.
        for (std::size_t index = 0; index < type.Type().Count(value); ++index) {
            const Ptr<Model> child = type.element->RecordAt(type.Type().At(value, index));
            if (!child) {
                throw NullReferenceException(parent.Schema().Name() + "." + field.info.Name() + " has a null element");
            }
            child->UpdateDatabase();
        }
    }
}

void ThrowOnNullElementIn(const RecordField& field, const Model& parent) {
    const WireType& type = *field.type;
    const void* value = field.In(parent);
    if (type.form == Form::Record) {
        // A plain pointer is enough here, as this walk changes nothing and calls no handlers.
        if (const Model* child = type.RecordAt(value))
            child->ThrowOnNullElement();
    } else if (type.element && type.element->form == Form::Record) {
        for (std::size_t index = 0; index < type.Type().Count(value); ++index) {
            const Model* child = type.element->RecordAt(type.Type().At(value, index));
            if (!child)
                throw FormatException(parent.Schema().Name() + "." + field.info.Name() + "[" + std::to_string(index) +
                                      "] is null");
            child->ThrowOnNullElement();
        }
    }
}

} // namespace

const RecordSchema& Model::Schema() const {
    if (!m_Schema) {
        // `typeid` sees the dynamic class, so a call through a `Model` finds the schema of the
        // derived struct. The pointer is kept to spare later calls the lookup.
        m_Schema = &SchemaOf(typeid(*this));
    }
    return *m_Schema;
}

void Model::Update(const Ptr<Model>& other) {
    // Schemas are compared by address, which relies on there being one schema object for each
    // class.
    if (&other->Schema() != &Schema()) {
        throw InvalidCastException("A " + other->Schema().Name() + " cannot be merged into a " + Schema().Name());
    }
    const Model& source = *other;
    for (const RecordField& field : Schema().Fields()) {
        // Merging a record into itself copies nothing, but the hook and `onUpdate` below still
        // run. This happens when a record that is already in a table is stored again.
        if (!field.isWireOnly && &source != this) {
            field.info.Type().Assign(field.In(*this), field.In(source));
        }
    }
    UpdateByOther(source);
    if (onUpdate) {
        onUpdate(this);
    }
}

void Model::Reset() {
    for (const RecordField& field : Schema().Fields()) {
        if (!field.isWireOnly) {
            field.info.Type().Reset(field.In(*this));
        }
    }
}

void Model::UpdateDatabase() {
    // The record goes in before its children, so an exception from a child leaves it and the
    // earlier children stored. Call `ThrowOnNullElement` first where a partial store is not
    // acceptable.
    Database::I().AssignAndUpdate(this);
    for (const RecordField& field : Schema().Fields()) {
        StoreChildren(field, *this);
    }
}

void Model::ThrowOnNullElement() const {
    for (const RecordField& field : Schema().Fields())
        ThrowOnNullElementIn(field, *this);
}

bool Model::IsEqualModel(const Ptr<Model>& other) const {
    const RecordSchema& schema = Schema();
    // `HasKey` is tested before the keys are built, so a class without a key never reaches
    // `KeyOf`.
    return other && &other->Schema() == &schema && schema.HasKey() && schema.KeyOf(*this) == schema.KeyOf(*other);
}

bool Model::HasSameFields(const Model& other) const {
    return &other.Schema() == &Schema() && std::ranges::all_of(Schema().Fields(), [&](const RecordField& field) {
        return AreSame(*field.type, field.In(*this), field.In(other));
    });
}

std::string Model::Serialize(bool prettyPrint) {
    const Json json = RecordToJson(*this);
    return prettyPrint ? json.ToIndentedString() : json.ToString();
}

Ptr<Model> Model::Deserialize(std::string_view text, const RecordSchema& schema) {
    const Ptr<Model> record = schema.Create();
    record->Overwrite(text);
    return record;
}

void Model::Overwrite(std::string_view text) {
    // Blank text becomes a null value, which sets no field but still runs `OnAfterDeserialize`.
    ReadRecordFromJson(Strings::IsBlank(text) ? Json() : Json::Parse(text), *this);
}

Ptr<Model> Model::Clone() {
    // The hook comes before the copy so that whatever it writes into the fields reaches the clone
    // too.
    OnBeforeSerialize();
    const Ptr<Model> clone = Schema().Create();
    for (const RecordField& field : Schema().Fields()) {
        // Assigning alone would leave the clone pointing at the child records of its source, so
        // `Unshare` has to follow for each field.
        field.info.Type().Assign(field.In(*clone), field.In(*this));
        Unshare(*field.type, field.In(*clone));
    }
    clone->OnAfterDeserialize();
    return clone;
}

std::string Model::GetSearchText() const {
    for (const std::string_view name : {"Name", "Description"}) {
        if (const RecordField* field = Schema().FindField(name)) {
            // The first field that the class has decides, even when its value is empty;
            // `Description` is not tried after a `Name`.
            return field->info.Type().ToString(field->In(*this));
        }
    }
    return "";
}

bool Model::IsHitSearchWord(std::string_view searchWord) const {
    const std::string text = Strings::ToLower(GetSearchText());
    // Words may occur in any order and inside longer words: "sword re" hits "Red Swords".
    return std::ranges::all_of(Strings::Split(Strings::ToLower(searchWord), ' '),
                               [&](const std::string& word) { return Strings::Contains(text, word); });
}

Ptr<Model> Model::Invalid() {
    // Only the flag changes and the fields stay. Returning the record allows the call to be
    // chained.
    m_IsValid = false;
    return this;
}

} // namespace Velk
