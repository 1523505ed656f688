/*
 * Keeps the table of schemas by C++ type and answers searches for fields, keys and new records.
 * Registration has a fixed order: `Define` adds an empty schema, `SetFields` fills in its fields,
 * and `Key`, `WireOnly` and `Secret` then mark some of them by name. Schemas are handed out by
 * address, which holds because an unordered map does not move its elements when it grows.
 */
#include "data/record/RecordSchema.h"

#include <typeindex>

namespace Velk {

namespace {

// Built on first use, so static initialisers in different .cpp files can register in any order.
std::unordered_map<std::type_index, RecordSchema>& Schemas() {
    static std::unordered_map<std::type_index, RecordSchema> schemas;
    return schemas;
}

// For a field BulletId, both bulletId and BulletId match, but BULLETID does not.
bool HasWireName(const RecordField& field, std::string_view name) {
    return name == field.wireName || name == field.info.Name();
}

} // namespace

const RecordSchema& SchemaOf(const std::type_info& type) {
    const auto found = Schemas().find(type);
    if (found == Schemas().end()) {
        throw InvalidOperationException(TypeRegistry::Of(type).Name() + " is not registered with VELK_RECORD");
    }
    return found->second;
}

bool WireType::IsAbsent(const void* value) const {
    switch (form) {
    case Form::Text:
        return static_cast<const WireString*>(value)->IsAbsent();
    case Form::Record:
        return RecordAt(value) == nullptr;
    case Form::Array:
        return IsArrayAbsent(value);
    case Form::Optional:
        return Type().Count(value) == 0;
    default:
        // The other forms have no absent state, so zero and false count as values and are written.
        return false;
    }
}

void* WireType::Append(void* container) const {
    const TypeInfo& type = Type();
    const std::size_t count = type.Count(container);
    // An array of 3 grows to 4 and gives the address of index 3; an empty optional grows to 1 and
    // gives index 0. The address can be taken only afterwards, when the element exists.
    type.Resize(container, count + 1);
    return type.At(container, count);
}

std::vector<const RecordSchema*> RecordSchema::All() {
    std::vector<const RecordSchema*> all;
    for (const auto& [id, schema] : Schemas()) {
        all.push_back(&schema);
    }
    // The map has no dependable order of its own.
    std::ranges::stable_sort(all, {}, &RecordSchema::Name);
    return all;
}

RecordSchema& RecordSchema::Define(const std::type_info& id, const TypeInfo& type) {
    const auto [entry, isNew] = Schemas().emplace(id, RecordSchema(type));
    if (!isNew) {
        throw InvalidOperationException(type.Name() + " is registered twice");
    }
    return entry->second;
}

const RecordField* RecordSchema::FindField(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_Fields, [&](const RecordField& field) { return field.info.Name() == name; });
    return found == m_Fields.end() ? nullptr : &*found;
}

const RecordField* RecordSchema::FindWireField(std::string_view name, std::size_t expected) const {
    // Senders mostly keep the order of the fields and leave some out, so what follows the last hit is tried first.
    for (std::size_t index = expected; index < m_Fields.size(); ++index) {
        if (HasWireName(m_Fields[index], name)) {
            return &m_Fields[index];
        }
    }
    // With `expected` at 3 of 5 fields, 3 and 4 are tried, then a second search runs from 0. That
    // one starts at 0 and so ends the recursion. A start past the last field is fine, as the loop
    // is then skipped.
    return expected == 0 ? nullptr : FindWireField(name);
}

RecordKey RecordSchema::KeyOf(const Model& record) const {
    // Throws when the class has no key, so `HasKey` comes first.
    const RecordField& field = m_Fields[m_Key.value()];
    if (field.type->form == WireType::Form::Text) {
        // The key borrows the record's text and must not outlive it.
        return *static_cast<const WireString*>(field.In(record));
    }
    return field.info.Type().ReadInteger(field.In(record));
}

Ptr<Model> RecordSchema::Create() const {
    const Ptr<Object> object = m_Type.Create();
    auto* record = static_cast<Model*>(object.Get());
    // Records made here know their schema, which packing reads back. The local pointer keeps the
    // object alive until the result holds it.
    record->m_Schema = this;
    return record;
}

void RecordSchema::SetFields(const std::type_info& id, std::initializer_list<const WireType*> types) {
    RecordSchema& schema = Schemas().at(id);
    const std::span<const FieldInfo> fields = schema.m_Type.Fields();
    for (const WireType* type : types) {
        // The number of fields added so far is the index of the next: after two, this takes the
        // third. The types must therefore come in the registry's order.
        const FieldInfo& info = fields[schema.m_Fields.size()];
        std::string wireName = info.Name();
        wireName[0] = static_cast<char>(std::tolower(wireName[0]));
        schema.m_Fields.push_back({.info = info, .type = type, .wireName = std::move(wireName)});
    }
}

RecordSchema& RecordSchema::Key(std::string_view field) {
    m_Key = IndexOf(field);
    return *this;
}

RecordSchema& RecordSchema::WireOnly(std::string_view field) {
    m_Fields[IndexOf(field)].isWireOnly = true;
    return *this;
}

RecordSchema& RecordSchema::Secret(std::string_view field) {
    m_Fields[IndexOf(field)].isSecret = true;
    return *this;
}

std::size_t RecordSchema::IndexOf(std::string_view field) const {
    const RecordField* found = FindField(field);
    if (!found) {
        throw ArgumentException(Name() + " does not list the field " + std::string(field));
    }
    // Works because `FindField` points into `m_Fields` itself.
    return static_cast<std::size_t>(found - m_Fields.data());
}

} // namespace Velk
