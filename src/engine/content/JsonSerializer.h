#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/format/Json.h"

namespace Engine {

/// What to do about a member that names no field. Saved data from another version may want to ignore it.
enum class UnknownFields : bool {
    Reject,
    Ignore
};

namespace Detail {
Json ToJson(const TypeInfo& type, const void* instance);
void ReadJson(const Json& json, const TypeInfo& type, void* instance, UnknownFields unknown);
} // namespace Detail

/// The registered fields, under their registered names. Objects that fields own are written in place, with their
/// "type" where it is not the field's; weak references and scene objects are written as null.
Json ToJson(const Object& object);
template <class T>
    requires(!std::is_polymorphic_v<T>)
Json ToJson(const T& value) {
    return Detail::ToJson(TypeOf<T>(), &value);
}

/// Overwrites the fields that the JSON names (docs/content.md). Throws FormatException, naming the place.
void ReadJson(const Json& json, Object& object, UnknownFields unknown = UnknownFields::Reject);

/// A new value of any described type: a struct, a list, a Ptr to a registered class.
template <class T>
T FromJson(const Json& json, UnknownFields unknown = UnknownFields::Reject) {
    T value{};
    Detail::ReadJson(json, TypeOf<T>(), &value, unknown);
    return value;
}

} // namespace Engine
