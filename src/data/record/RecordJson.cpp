/*
 * Converts records to and from JSON by walking their schemas, with one pair of functions for a
 * value of any wire type and one pair for a whole record. The pairs call each other for nested
 * records, so the serialization hooks run at each level. Reading a record changes only the fields
 * that the JSON names, but each named field is replaced as a whole.
 */
#include "data/record/RecordJson.h"

#include "data/record/RecordSchema.h"
#include "data/record/WireTime.h"

namespace Velk {

namespace {

using Form = WireType::Form;

Json ToJson(const WireType& type, const void* value);

Json VectorToJson(std::span<const float> axes) {
    Json::Members members;
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        members.emplace_back(WireType::AXIS_NAMES[axis], axes[axis]);
    }
    return members;
}

Json ArrayToJson(const WireType& type, const void* array) {
    Json::Elements elements;
    for (std::size_t index = 0; index < type.Type().Count(array); ++index) {
        // A null element is written as null instead of being left out, which keeps the positions
        // of the others.
        elements.push_back(ToJson(*type.element, type.Type().At(array, index)));
    }
    return elements;
}

Json ToJson(const WireType& type, const void* value) {
    if (type.IsAbsent(value)) {
        return nullptr;
    }
    switch (type.form) {
    case Form::Bool:
        return *static_cast<const bool*>(value);
    case Form::Integer: {
        const std::int64_t number = type.Type().ReadInteger(value);
        // `ReadInteger` returns a signed number, so a large unsigned value arrives negative:
        // 18446744073709551615 comes as -1, and the cast turns it back.
        return type.IsUnsigned64() ? Json(static_cast<std::uint64_t>(number)) : Json(number);
    }
    case Form::Float:
        return *static_cast<const float*>(value);
    case Form::Text:
        return std::string_view(*static_cast<const WireString*>(value));
    case Form::Time:
        return static_cast<const DateTime*>(value)->ToIsoString();
    case Form::Vector:
        return VectorToJson(type.AxesOf(value));
    case Form::Record:
        return RecordToJson(*type.RecordAt(value));
    case Form::Array:
        return ArrayToJson(type, value);
    case Form::Optional:
        break;
    }
    // Only a present optional gets here, and its value is its element 0.
    return ToJson(*type.element, type.Type().At(value, 0));
}

void ReadVector(const Json& json, std::span<float> axes) {
    for (const auto& [name, number] : json.AsObject()) {
        for (std::size_t axis = 0; axis < axes.size(); ++axis) {
            // Unknown names are ignored. An axis that is missing or null keeps the zero from the
            // reset in `ReadValue`.
            if (name == WireType::AXIS_NAMES[axis] && !number.IsNull()) {
                axes[axis] = number.AsFloat();
            }
        }
    }
}

void ReadValue(const Json& json, const WireType& type, void* value) {
    const TypeInfo& storage = type.Type();
    // Resetting first makes null clear the value and keeps old content from mixing with the new.
    storage.Reset(value);
    if (json.IsNull()) {
        return;
    }
    switch (type.form) {
    case Form::Bool:
        *static_cast<bool*>(value) = json.AsBool();
        break;
    case Form::Integer:
        // The cast keeps the bit pattern, the reverse of what `ToJson` does, so values above the
        // signed range survive a round trip.
        storage.WriteInteger(value, type.IsUnsigned64() ? static_cast<std::int64_t>(json.AsUInt64()) : json.AsInt64());
        break;
    case Form::Float:
        *static_cast<float*>(value) = json.AsFloat();
        break;
    case Form::Text:
        *static_cast<WireString*>(value) = json.AsString();
        break;
    case Form::Time:
        *static_cast<DateTime*>(value) =
            json.IsString() ? WireTime::FromText(json.AsString()) : WireTime::FromUnixSeconds(json.AsDouble());
        break;
    case Form::Vector:
        ReadVector(json, type.AxesOf(value));
        break;
    case Form::Record: {
        // A fresh child is read instead of the old one being merged: if the JSON names one of its
        // two fields, the other has its default afterwards. Whoever still holds the old child sees
        // no change.
        const Ptr<Model> child = type.Schema().Create();
        ReadRecordFromJson(json, *child);
        storage.SetObject(value, child.Get());
        break;
    }
    case Form::Array:
        // An empty JSON array thus gives an empty array, while null has left it absent above.
        type.MakeArrayEmpty(value);
        for (const Json& element : json.AsArray()) {
            // Each element is filled before the next append. A null element stays in the array as
            // an absent one, which for records is what `ThrowOnNullElement` reports.
            ReadValue(element, *type.element, type.Append(value));
        }
        break;
    case Form::Optional:
        ReadValue(json, *type.element, type.Append(value));
        break;
    }
}

} // namespace

Json RecordToJson(Model& record) {
    // The hook must run before the fields are read, as it may still change them.
    record.OnBeforeSerialize();
    Json::Members members;
    for (const RecordField& field : record.Schema().Fields()) {
        if (!field.type->IsAbsent(field.In(record))) {
            members.emplace_back(field.info.Name(), ToJson(*field.type, field.In(record)));
        }
    }
    return members;
}

void ReadRecordFromJson(const Json& json, Model& record) {
    // An empty array stands for a record with nothing set, as null does.
    const bool isEmpty = json.IsNull() || (json.IsArray() && json.Size() == 0);
    if (!isEmpty) {
        for (const auto& [name, member] : json.AsObject()) {
            // Names that the record does not have are skipped. If a value throws, the fields read
            // before it keep their new values.
            if (const RecordField* field = record.Schema().FindField(name)) {
                ReadValue(member, *field->type, field->In(record));
            }
        }
    }
    // Runs for empty input too, and after the hooks of nested records, which were read completely
    // in `ReadValue`.
    record.OnAfterDeserialize();
}

} // namespace Velk
