/*
 * Describes a record class once, by a list of its members, and derives from their C++ types how
 * each travels. The macro's static reference runs `DefineRecord` during static initialisation, and
 * calls such as `Key` chain onto the schema it returns. The schema must be defined before the
 * description runs, because `ListFields` looks it up by type to attach the wire types.
 */
#pragma once

#include "data/record/RecordSchema.h"
#include "engine/core/time/DateTime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Lists the fields of a record, once, in a .cpp file of namespace Velk. The classes of child records must be complete.
///
///     VELK_RECORD(BulletModel, BulletId, Name, AttackActionIds).Key("BulletId");
///     VELK_RECORD(LoginRequest, Name, Password).Secret("Password");
#define VELK_RECORD(Type, ...)                                                                                         \
    [[maybe_unused]] static const ::Velk::RecordSchema& schemaOf##Type =                                               \
        ::Velk::DefineRecord<Type>([]([[maybe_unused]] ::Engine::TypeBuilder<Type>& type) {                            \
            __VA_OPT__(::Velk::ListFields(type, #__VA_ARGS__ VELK_DETAIL_MEMBERS(__VA_ARGS__));)                       \
        })

namespace Velk {

// Declared ahead because a container's description takes the address of its element's, so the two
// templates need each other.
template <class T>
constexpr WireType DescribeWireType();

// One constant for each type, alive for the whole program, so schemas can keep its address.
template <class T>
inline constexpr WireType WireTypeOf = DescribeWireType<T>();

template <class T>
constexpr WireType DescribeWireType() {
    using enum WireType::Form;
    // Tested before the integers, since `std::is_integral_v` holds for bool too.
    if constexpr (std::same_as<T, bool>) {
        return {Bool, &TypeOf<T>};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return {Integer, &TypeOf<T>};
    } else if constexpr (std::same_as<T, float>) {
        return {Float, &TypeOf<T>};
    } else if constexpr (std::same_as<T, WireString>) {
        return {Text, &TypeOf<T>};
    } else if constexpr (std::same_as<T, DateTime>) {
        return {Time, &TypeOf<T>};
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3>) {
        return {Vector, &TypeOf<T>};
    } else if constexpr (Engine::Detail::IsPtr<T>) {
        static_assert(std::derived_from<typename T::Element, Model>, "A record points only at other records");
        // Only the address of `SchemaOf` is stored. It is called when needed, so a child class may
        // be registered after its parent.
        return {Record, &TypeOf<T>, &SchemaOf<typename T::Element>};
    } else if constexpr (Engine::Detail::IsOptional<T>) {
        return {Optional, &TypeOf<T>, nullptr, &WireTypeOf<typename T::value_type>};
    } else {
        static_assert(std::same_as<T, WireArray<typename T::value_type>>, "Records use WireString and WireArray");
        // The lambdas capture nothing and so fit plain function pointers, yet they still know `T`,
        // which the void pointers do not tell.
        return {Array,
                &TypeOf<T>,
                nullptr,
                &WireTypeOf<typename T::value_type>,
                [](const void* array) { return static_cast<const T*>(array)->IsAbsent(); },
                [](void* array) { *static_cast<T*>(array) = T::Empty(); }};
    }
}

template <class T>
RecordSchema& DefineRecord(void (*describe)(TypeBuilder<T>&)) {
    RecordSchema& schema = RecordSchema::Define(typeid(T), TypeOf<T>());
    TypeBuilder<T>::Run(describe);
    return schema;
}

/// Puts the fields into the type registry, and tells the record's schema how each of them travels.
template <class T, class... F, class... C>
void ListFields(TypeBuilder<T>& type, std::string_view names, F C::*... members) {
    type.Fields(names, members...);
    // The wire types go in the order of the names: a bool and a `WireString` member give Bool,
    // then Text.
    RecordSchema::SetFields(typeid(T), {&WireTypeOf<F>...});
}

} // namespace Velk
