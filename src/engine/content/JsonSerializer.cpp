/*
 * Turns described values into JSON by walking their type information, and hands the opposite
 * direction to FieldReader. Write picks a rule by the kind of type and calls itself for elements
 * and fields, while WriteObject handles whole objects and guards against cycles. The public
 * functions make a new writer or reader for each call, so no state passes from one call to the
 * next.
 */
#include "engine/content/JsonSerializer.h"

#include "engine/content/JsonForm.h"
#include "engine/content/private/FieldReader.h"
#include "engine/core/format/NumberFormat.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

class FieldWriter {
public:
    Json Write(const TypeInfo& type, const void* instance) {
        // A form that can only read does not count here: a Vector3 may be read from one number but
        // is still written by its fields.
        if (const JsonForm* form = JsonForm::Find(type); form && form->write)
            return form->write(instance);

        switch (type.Kind()) {
        case TypeKind::Bool:
            return type.ReadInteger(instance) != 0;
        case TypeKind::Integer:
        case TypeKind::Enum:
            return WriteInteger(type, instance);
        case TypeKind::Float:
            return WriteReal(type, instance);
        case TypeKind::Text:
            return *static_cast<const std::string*>(instance);
        case TypeKind::Struct:
        case TypeKind::Class:
            return WriteFields(type, instance, Json::Members());
        case TypeKind::Pointer:
            // A pointer that does not own its object is written as null, which also keeps back
            // references from looking like cycles.
            return WriteOwned(type.IsOwning() ? type.GetObject(instance) : nullptr, type.Element());
        case TypeKind::List:
            return WriteList(type, instance);
        case TypeKind::Optional:
            return type.Count(instance) == 0 ? Json() : Write(type.Element(), type.At(instance, 0));
        case TypeKind::Map:
            return WriteMap(type, instance);
        case TypeKind::Any:
            return WriteAny(*static_cast<const Value*>(instance));
        }
        return {};
    }

    Json WriteObject(const Object& object, const TypeInfo& declared) {
        // The list holds just the objects that enclose this one, so an object may appear twice
        // side by side but not inside itself.
        if (std::ranges::count(m_Writing, &object) > 0)
            throw InvalidOperationException(object.ToString() + " contains itself and cannot be written as JSON");
        const TypeInfo& type = object.GetTypeInfo();
        m_Writing.push_back(&object);
        // The cast to void gives the start of the complete object, which can differ from the
        // address of its Object base. The fields belong to the complete type, so their addresses
        // are taken from there.
        Json json = WriteFields(type, dynamic_cast<const void*>(&object),
                                type == declared ? Json::Members() : Json::Members{{"type", type.FullName()}});
        m_Writing.pop_back();
        return json;
    }

private:
    static Json WriteInteger(const TypeInfo& type, const void* instance) {
        const std::int64_t number = type.ReadInteger(instance);
        // ReadInteger returns a signed number, so the largest unsigned 64-bit value arrives as -1.
        // The cast turns it back into 18446744073709551615.
        return type.IsSigned() ? Json(number) : Json(static_cast<std::uint64_t>(number));
    }

    static Json WriteReal(const TypeInfo& type, const void* instance) {
        const double number = type.ReadFloat(instance);
        // JSON has no number for infinity or NaN, so these are written as text.
        if (!std::isfinite(number))
            return FormatNumber(number, "G");
        // Widened to double, the float 0.1 is 0.10000000149011612. Narrowing it again hands Json
        // the value in its own precision.
        return type == TypeOf<float>() ? Json(static_cast<float>(number)) : Json(number);
    }

    Json WriteFields(const TypeInfo& type, const void* instance, Json::Members members) {
        if (!type.IsRegistered())
            throw InvalidOperationException(type.FullName() + " is not registered and cannot be written as JSON");
        for (const FieldInfo& field : type.Fields())
            members.emplace_back(field.Name(), Write(field.Type(), field.Address(instance)));
        return members;
    }

    Json WriteOwned(const Object* object, const TypeInfo& declared) {
        // Both casts give null for a null object, which then takes the null branch below.
        const bool isOfScene = dynamic_cast<const SceneObject*>(object) || dynamic_cast<const Component*>(object);
        return object && !isOfScene ? WriteObject(*object, declared) : Json();
    }

    Json WriteList(const TypeInfo& type, const void* list) {
        Json::Elements elements;
        for (std::size_t index = 0; index < type.Count(list); ++index)
            elements.push_back(Write(type.Element(), type.At(list, index)));
        return elements;
    }

    Json WriteMap(const TypeInfo& type, const void* map) {
        Json::Members members;
        type.ForEach(map, [&](const void* key, const void* element) {
            // Member names must be text: the key 5 becomes "5", while a text key is used as it is,
            // without quotes.
            const Json name = Write(type.Key(), key);
            members.emplace_back(name.IsString() ? name.AsString() : name.ToString(), Write(type.Element(), element));
        });
        return members;
    }

    Json WriteAny(const Value& value) {
        if (value.IsNone() || value.GetObject())
            return WriteOwned(value.GetObject(), TypeOf<Object>());
        const TypeInfo& type = *value.Type();
        Json json = Write(type, value.Data());
        // An enum would look like a plain number, and a list or struct like untyped JSON, so these
        // are wrapped with their type. Bare numbers, text and booleans lose their exact type.
        const bool needsType = type.Kind() == TypeKind::Enum || json.IsArray() || json.IsObject();
        return needsType ? Json::Members{{"type", type.FullName()}, {"value", std::move(json)}} : json;
    }

    std::vector<const Object*> m_Writing;
};

} // namespace

Json Detail::ToJson(const TypeInfo& type, const void* instance) {
    return FieldWriter().Write(type, instance);
}

void Detail::ReadJson(const Json& json, const TypeInfo& type, void* instance, UnknownFields unknown) {
    FieldReader reader(unknown);
    reader.NamingThePlace([&] { reader.Read(json, type, instance); });
}

Json ToJson(const Object& object) {
    // The object's own type is passed as the declared one, so no "type" is written at the top and
    // the reader must already know the class.
    return FieldWriter().WriteObject(object, object.GetTypeInfo());
}

void ReadJson(const Json& json, Object& object, UnknownFields unknown) {
    FieldReader reader(unknown);
    reader.NamingThePlace([&] { reader.ReadFields(json, object); });
    // Called once the whole JSON has been read, and skipped when reading throws.
    object.FieldsWritten();
}

} // namespace Engine
