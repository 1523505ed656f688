/*
 * Fills C++ values from JSON by their run-time type descriptions. Read is the centre: it replaces
 * a "$" constant, offers the value to a JsonForm and otherwise switches on the kind of type; the
 * helpers for structs, lists, maps and Any values come back to it for their parts. Objects are
 * made by CreateObject and then filled by FillObject. Steps into members and elements go through
 * At, which extends m_Place, so that NamingThePlace can say where a failure happened. What a
 * reference or a constant means is left to the virtual Resolve and Constant.
 */
#include "engine/content/private/FieldReader.h"

#include "engine/content/FormerName.h"
#include "engine/content/JsonForm.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Component.h"

#include <cctype>
#include <fmt/format.h>

namespace Engine {
namespace {

/// "sizeDelta" is a short name of "m_SizeDelta" and of "_sizeDelta".
bool IsShortName(std::string_view name, std::string_view field) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    const std::size_t prefix = field.starts_with("m_") ? 2 : field.starts_with('_') ? 1 : 0;
    return std::ranges::equal(name, field.substr(prefix), {}, lower, lower);
}

// An exact name wins over a short one. Short names are searched from the back: if "m_Size" and
// "_size" both fit "size", the later of them in Fields() is taken.
const FieldInfo* FindField(const TypeInfo& type, std::string_view name) {
    if (const FieldInfo* exact = type.FindField(name))
        return exact;
    const std::span<const FieldInfo> fields = type.Fields();
    const auto found = std::find_if(fields.rbegin(), fields.rend(),
                                    [name](const FieldInfo& field) { return IsShortName(name, field.Name()); });
    return found == fields.rend() ? nullptr : &*found;
}

std::string FieldNames(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.Fields())
        names.push_back(field.Name());
    return names.empty() ? "none" : Strings::Join(names, ", ");
}

// An unsigned value travels as the same 64 bits: 18446744073709551615 is returned as -1.
std::int64_t ReadInteger(const Json& json, const TypeInfo& type) {
    return type.IsSigned() ? json.AsInt64() : static_cast<std::int64_t>(json.AsUInt64());
}

/// JSON has no numbers for "Infinity" and "NaN", so those are texts.
double ReadReal(const Json& json) {
    const std::optional<double> special = json.IsString() ? Strings::ParseDouble(json.AsString()) : std::nullopt;
    // Only a text that parses as infinite or NaN is taken here; one like "1.5" is left to
    // AsDouble.
    return special && !std::isfinite(*special) ? *special : json.AsDouble();
}

// An array is combined as flags: members 1 and 4 give 5, and an empty array gives 0. A number is
// taken as it is, without a check that a member has it.
std::int64_t ReadEnum(const Json& json, const TypeInfo& type) {
    if (json.IsArray()) {
        std::int64_t flags = 0;
        for (const Json& flag : json.AsArray())
            flags |= ReadEnum(flag, type);
        return flags;
    }
    if (!json.IsString())
        return ReadInteger(json, type);
    if (const EnumMember* member = type.FindMember(json.AsString()))
        return member->Number;
    throw FormatException(fmt::format("{} has no member {}", type.Name(), json.ToString()));
}

/// A map's keys are texts in JSON, whatever they stand for.
Json KeyOf(const std::string& name, const TypeInfo& keyType) {
    // For a key that is no text, "3" parses to the number 3, while "Red" is not valid JSON and
    // stays a text, which ReadEnum can look up.
    return keyType.Kind() == TypeKind::Text ? Json(name) : Json::TryParse(name).value_or(name);
}

// Text and Any can hold a "$" text themselves, so it stays as written. An Optional hands it on to
// its element, where Read asks again.
bool TakesConstants(const TypeInfo& type) {
    return type.Kind() != TypeKind::Text && type.Kind() != TypeKind::Optional && type.Kind() != TypeKind::Any;
}

} // namespace

// FormerName is asked only when the registry has no such class, so a former name cannot hide a
// registered one.
const TypeInfo& CreatableClass(std::string_view name, const TypeInfo& base) {
    const TypeInfo* type = TypeRegistry::Find(name);
    if (!type)
        type = FormerName::Find(name, base);
    if (!type)
        throw FormatException(fmt::format("unknown class \"{}\"", name));
    if (!type->IsA(base))
        throw FormatException(fmt::format("{} is no {}", name, base.Name()));
    if (!type->CanCreate())
        throw FormatException(fmt::format("{} is abstract or has no default constructor", name));
    return *type;
}

void FieldReader::Read(const Json& json, const TypeInfo& type, void* instance) {
    if (json.IsString() && json.AsString().starts_with('$') && TakesConstants(type)) {
        // The constant's value goes through Read again, so it may itself be a "$" text. A null
        // constant counts as not found, and the text is read as it stands.
        if (const Json constant = Constant(json.AsString().substr(1)); !constant.IsNull())
            return Read(constant, type, instance);
    }
    if (const JsonForm* form = JsonForm::Find(type); form && form->read(json, instance))
        return;

    switch (type.Kind()) {
    case TypeKind::Bool:
        return type.WriteInteger(instance, json.AsBool());
    case TypeKind::Integer:
        return type.WriteInteger(instance, ReadInteger(json, type));
    case TypeKind::Enum:
        return type.WriteInteger(instance, ReadEnum(json, type));
    case TypeKind::Float:
        return type.WriteFloat(instance, ReadReal(json));
    case TypeKind::Text:
        return type.Write(instance, json.IsNull() ? std::string() : json.AsString());
    case TypeKind::Struct:
    case TypeKind::Class:
        return ReadStruct(json, type, instance);
    case TypeKind::Pointer:
        return ReadPointer(json, type, instance);
    case TypeKind::List:
        return ReadList(json, type, instance);
    case TypeKind::Map:
        return ReadMap(json, type, instance);
    case TypeKind::Any:
        return type.Write(instance, ReadAny(json));
    case TypeKind::Optional:
        type.Resize(instance, json.IsNull() ? 0 : 1);
        if (!json.IsNull())
            Read(json, type.Element(), type.At(instance, 0));
    }
}

// Unlike FillObject, this treats "type" and "name" as ordinary fields and does not call
// FieldsWritten. The cast to void* gives the start of the whole object, even where its Object base
// lies further in.
void FieldReader::ReadFields(const Json& json, Object& object) {
    for (const Json::Member& member : json.AsObject())
        ReadMember(member, object.GetTypeInfo(), dynamic_cast<void*>(&object));
}

Ptr<Object> FieldReader::ReadObject(const Json& json, const TypeInfo& base) {
    const Ptr<Object> object = CreateObject(json, base);
    FillObject(json, object);
    return object;
}

Ptr<Object> FieldReader::CreateObject(const Json& json, const TypeInfo& base) {
    // If `base` has a field called "type", the word belongs to that field and `base` itself is
    // made.
    const Json* className = base.FindField("type") ? nullptr : json.Find("type");
    if (!className && !base.CanCreate())
        throw FormatException(fmt::format("\"type\" must say which kind of {} this is", base.Name()));
    const TypeInfo& type = className ? CreatableClass(className->AsString(), base) : base;
    if (type.IsA(TypeOf<Component>()))
        throw FormatException(fmt::format("{} is a component: put it on a node and refer to that", type.Name()));
    return type.Create();
}

// "name" names an Asset only if no field takes it, by short name included. FieldsWritten comes
// last, once the members are in place, and is not reached if one of them throws.
void FieldReader::FillObject(const Json& json, const Ptr<Object>& object) {
    const TypeInfo& type = object->GetTypeInfo();
    for (const Json::Member& member : json.AsObject()) {
        if (member.first == "name" && object.Is<Asset>() && !FindField(type, member.first))
            object.As<Asset>()->SetName(member.second.AsString());
        else if (member.first != "type" || type.FindField("type"))
            ReadMember(member, type, dynamic_cast<void*>(object.Get()));
    }
    object->FieldsWritten();
}

void FieldReader::At(std::string_view step, const std::function<void()>& body) {
    const std::size_t before = m_Place.size();
    // "color" after "/Ok.Image" gives "/Ok.Image.color", and "[2]" after that gives
    // "/Ok.Image.color[2]".
    if (before > 0 && !step.starts_with('/') && !step.starts_with('['))
        m_Place += '.';
    m_Place += step;
    body();
    // Reached only when `body` returns. A scope guard here would shorten m_Place before
    // NamingThePlace could read it.
    m_Place.resize(before);
}

void FieldReader::NamingThePlace(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        throw FormatException(m_Place.empty() ? error.what() : m_Place + ": " + error.what());
    }
}

Ptr<Object> FieldReader::Resolve(const std::string&, const TypeInfo&) {
    throw FormatException("expected an object, found a text");
}

Json FieldReader::Constant(std::string_view) {
    return {};
}

void FieldReader::ReadMember(const Json::Member& member, const TypeInfo& type, void* instance) {
    if (const FieldInfo* field = FindField(type, member.first))
        At(member.first, [&] { Read(member.second, field->Type(), field->Address(instance)); });
    else if (m_Unknown == UnknownFields::Reject)
        throw FormatException(
            fmt::format("{} has no field \"{}\" (it has {})", type.Name(), member.first, FieldNames(type)));
}

void FieldReader::ReadStruct(const Json& json, const TypeInfo& type, void* instance) {
    if (!type.IsRegistered())
        throw FormatException(fmt::format("{} is not registered", type.FullName()));
    if (!json.IsArray()) {
        for (const Json::Member& member : json.AsObject())
            ReadMember(member, type, instance);
        return;
    }

    // An array gives the fields by position, so it needs one element for each: [1, 2] fits a type
    // with two fields and fails for one with three.
    const std::span<const FieldInfo> fields = type.Fields();
    if (json.Size() != fields.size())
        throw FormatException(fmt::format("expected [{}], found {} elements", FieldNames(type), json.Size()));
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const FieldInfo& field = fields[index];
        At(field.Name(), [&] { Read(json.At(index), field.Type(), field.Address(instance)); });
    }
}

// The old elements go first, so a field left out of an element's JSON does not keep what the list
// held before. Null gives an empty list.
void FieldReader::ReadList(const Json& json, const TypeInfo& type, void* list) {
    type.Reset(list);
    if (json.IsNull())
        return;
    type.Resize(list, json.AsArray().size());
    for (std::size_t index = 0; index < json.Size(); ++index)
        At(fmt::format("[{}]", index), [&] { Read(json.At(index), type.Element(), type.At(list, index)); });
}

void FieldReader::ReadMap(const Json& json, const TypeInfo& type, void* map) {
    type.Reset(map);
    if (json.IsNull())
        return;
    for (const Json::Member& member : json.AsObject()) {
        At(member.first, [&] {
            // The key is read into a value of its own, because Insert needs it complete to make
            // the entry; the entry's value is then read in place.
            Value key = Value::DefaultOf(type.Key());
            if (key.IsNone())
                throw FormatException("a map with such keys cannot be written in JSON");
            Read(KeyOf(member.first, type.Key()), type.Key(), key.Data());
            Read(member.second, type.Element(), type.Insert(map, key.Data()));
        });
    }
}

// A text is a reference for any pointer, but an object written in place needs an owning one to
// keep it. `target` holds a new object until SetObject has stored it, and null clears the pointer.
void FieldReader::ReadPointer(const Json& json, const TypeInfo& type, void* pointer) {
    Ptr<Object> target;
    if (json.IsString())
        target = Resolve(json.AsString(), type.Element());
    else if (json.IsObject() && type.IsOwning())
        target = ReadObject(json, type.Element());
    else if (!json.IsNull())
        throw FormatException(fmt::format("expected a reference, found {}", json.KindName()));
    type.SetObject(pointer, target.Get());
}

Value FieldReader::ReadAny(const Json& json) {
    if (json.IsNull())
        return {};
    if (json.IsBool())
        return json.AsBool();
    if (json.IsString())
        return json.AsString();
    // 5 becomes an int, 5000000000 a 64-bit integer.
    if (json.IsInteger())
        return std::in_range<int>(json.AsInt64()) ? Value(json.AsInt()) : Value(json.AsInt64());
    if (json.IsNumber())
        return json.AsFloat();

    const TypeInfo& type = TypeRegistry::Get(json.At("type").AsString());
    if (type.Kind() == TypeKind::Class) {
        const Json* reference = json.Find("value");
        // A text under "value" refers to an object of that class, unless the class has a field
        // that takes "value"; then the JSON describes a new object.
        return reference && reference->IsString() && !FindField(type, "value") ? Resolve(reference->AsString(), type)
                                                                               : ReadObject(json, type);
    }
    Value value = Value::DefaultOf(type);
    if (value.IsNone())
        throw FormatException(fmt::format("{} has no default value to start from", type.Name()));
    At("value", [&] { Read(json.At("value"), type, value.Data()); });
    return value;
}

} // namespace Engine
