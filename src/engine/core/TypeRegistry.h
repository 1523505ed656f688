#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Value.h"

#include <bit>
#include <tuple>

/// Registers a class or struct, in its own .cpp and namespace:
///
///     VELK_REGISTER(Door) {
///         VELK_FIELDS(m_Speed, m_Hinge);
///         VELK_METHODS(Open, Close);
///         type.Attribute(SaveWithMap{});
///     }
///
/// The body may be empty. Bases are found by themselves, and their fields and methods are inherited.
#define VELK_REGISTER(...) VELK_DETAIL_REGISTER(__COUNTER__, __VA_ARGS__)

/// In a class body, lets VELK_REGISTER name its private members.
#define VELK_REFLECT(...) friend void DescribeType(::Engine::TypeBuilder<__VA_ARGS__>& type)

#define VELK_FIELDS(...) type.Fields(#__VA_ARGS__ VELK_DETAIL_MEMBERS(__VA_ARGS__))
#define VELK_METHODS(...) type.Methods(#__VA_ARGS__ VELK_DETAIL_MEMBERS(__VA_ARGS__))
/// One field, which can be given attributes: VELK_FIELD(m_Token).With(Secret{});
#define VELK_FIELD(name) type.Field(#name, VELK_MEMBER(name))
/// The member pointer of the class being registered.
#define VELK_MEMBER(name) &std::remove_reference_t<decltype(type)>::Class::name

#define VELK_DETAIL_JOIN(a, b) VELK_DETAIL_JOIN_NOW(a, b)
#define VELK_DETAIL_JOIN_NOW(a, b) a##b
#define VELK_DETAIL_REGISTER(id, ...)                                                                                  \
    void DescribeType(::Engine::TypeBuilder<__VA_ARGS__>& type);                                                       \
    static const bool VELK_DETAIL_JOIN(typeRegistered, id) = ::Engine::TypeBuilder<__VA_ARGS__>::Run(&DescribeType);   \
    void DescribeType([[maybe_unused]] ::Engine::TypeBuilder<__VA_ARGS__>& type)

// Turns "a, b" into ", &Class::a, &Class::b", for up to 86 names a list.
// clang-format off
#define VELK_DETAIL_MEMBERS(...) VELK_DETAIL_SCAN(VELK_DETAIL_NEXT_MEMBER(__VA_ARGS__))
#define VELK_DETAIL_NEXT_MEMBER(name, ...) , VELK_MEMBER(name) __VA_OPT__(VELK_DETAIL_AGAIN VELK_DETAIL_PARENS(__VA_ARGS__))
#define VELK_DETAIL_AGAIN() VELK_DETAIL_NEXT_MEMBER
#define VELK_DETAIL_PARENS ()
#define VELK_DETAIL_SCAN(...) VELK_DETAIL_SCAN3(VELK_DETAIL_SCAN3(VELK_DETAIL_SCAN3(VELK_DETAIL_SCAN3(__VA_ARGS__))))
#define VELK_DETAIL_SCAN3(...) VELK_DETAIL_SCAN2(VELK_DETAIL_SCAN2(VELK_DETAIL_SCAN2(VELK_DETAIL_SCAN2(__VA_ARGS__))))
#define VELK_DETAIL_SCAN2(...) VELK_DETAIL_SCAN1(VELK_DETAIL_SCAN1(VELK_DETAIL_SCAN1(VELK_DETAIL_SCAN1(__VA_ARGS__))))
#define VELK_DETAIL_SCAN1(...) __VA_ARGS__
// clang-format on

namespace Engine {

/// The first attribute of type A on a TypeInfo, FieldInfo or MethodInfo, or null. An attribute is any plain struct.
template <class A, class Described>
const A* FindAttribute(const Described& described) {
    for (const Value& attribute : described.Attributes()) {
        if (const A* found = attribute.TryGet<A>()) {
            return found;
        }
    }
    return nullptr;
}

/// A registered data member. An `instance` is the start of the type whose Fields() listed it: for an Object, its
/// most derived class.
class FieldInfo {
public:
    const std::string& Name() const { return m_Name; }
    const TypeInfo& Type() const { return *m_Type; }
    std::span<const Value> Attributes() const { return m_Attributes; }

    void* Address(void* instance) const { return static_cast<std::byte*>(instance) + m_Offset; }
    const void* Address(const void* instance) const { return Address(const_cast<void*>(instance)); }
    void* Address(Object& object) const { return Address(dynamic_cast<void*>(&object)); }
    const void* Address(const Object& object) const { return Address(dynamic_cast<const void*>(&object)); }

    Value Get(const Object& object) const { return m_Type->Read(Address(object)); }
    /// Call the object's FieldsWritten once the last field is set.
    void Set(Object& object, const Value& value) const { m_Type->Write(Address(object), value); }

    FieldInfo& With(Value attribute);

private:
    friend class TypeInfo;
    friend class TypeBuilderBase;

    std::string m_Name;
    const TypeInfo* m_Type = nullptr;
    std::ptrdiff_t m_Offset = 0;
    std::vector<Value> m_Attributes;
};

/// A registered method, static or not, that can be called by name.
class MethodInfo {
public:
    const std::string& Name() const { return m_Name; }
    std::span<const TypeInfo* const> Parameters() const { return m_Parameters; }
    /// Null for void.
    const TypeInfo* Result() const { return m_Result; }
    bool IsStatic() const { return m_IsStatic; }
    std::span<const Value> Attributes() const { return m_Attributes; }

    bool Accepts(std::span<const Value> arguments) const;
    /// Throws if the target or the arguments do not fit. A static method ignores the target.
    Value Invoke(Object* target, std::span<const Value> arguments = {}) const;

    MethodInfo& With(Value attribute);

private:
    friend class TypeBuilderBase;
    using Pointer = std::array<std::byte, 2 * sizeof(void*)>;
    using Caller = Value (*)(const Pointer& method, Object* target, const Value* arguments);

    std::string m_Name;
    std::vector<const TypeInfo*> m_Parameters;
    const TypeInfo* m_Result = nullptr;
    bool m_IsStatic = false;
    Pointer m_Pointer = {};
    Caller m_Call = nullptr;
    std::vector<Value> m_Attributes;
};

class TypeBuilderBase {
public:
    const TypeInfo& Type() const { return m_Type; }
    void Attribute(Value attribute);

    template <class R, class C, class... Args, bool NoExcept>
    MethodInfo& Method(std::string_view name, R (C::*method)(Args...) noexcept(NoExcept)) {
        return AddMethod<C, R, Args...>(name, method);
    }
    template <class R, class C, class... Args, bool NoExcept>
    MethodInfo& Method(std::string_view name, R (C::*method)(Args...) const noexcept(NoExcept)) {
        return AddMethod<C, R, Args...>(name, method);
    }
    template <class R, class... Args>
    MethodInfo& Method(std::string_view name, R (*function)(Args...)) {
        return AddMethod<void, R, Args...>(name, function);
    }

    template <class... M>
    void Methods(std::string_view names, M... methods) {
        (Method(TakeName(names), methods), ...);
    }

protected:
    explicit TypeBuilderBase(const TypeInfo& type);

    FieldInfo& AddField(std::string_view name, const TypeInfo& type, std::ptrdiff_t offset);
    /// Takes the first name off a comma-separated list.
    static std::string_view TakeName(std::string_view& names);

private:
    template <class C, class R, class... Args, class M>
    MethodInfo& AddMethod(std::string_view name, M method) {
        MethodInfo& info = NewMethod(name, {&TypeOf<std::remove_cvref_t<Args>>()...});
        if constexpr (!std::is_void_v<R>) {
            info.m_Result = &TypeOf<std::remove_cvref_t<R>>();
        }
        info.m_IsStatic = std::is_void_v<C>;
        std::memcpy(info.m_Pointer.data(), &method, sizeof method);
        info.m_Call = [](const MethodInfo::Pointer& stored, Object* target, const Value* arguments) {
            M pointer;
            std::memcpy(&pointer, stored.data(), sizeof pointer);
            return Call<C, R, Args...>(pointer, target, arguments, std::index_sequence_for<Args...>());
        };
        return info;
    }

    template <class C, class R, class... Args, class M, std::size_t... I>
    static Value Call(M method, Object* target, [[maybe_unused]] const Value* arguments, std::index_sequence<I...>) {
        const auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_void_v<C>) {
                return method(arguments[I].template As<std::remove_cvref_t<Args>>()...);
            } else {
                const Ptr<C> object = Ptr<Object>(target).Cast<C>();
                return ((*object).*method)(arguments[I].template As<std::remove_cvref_t<Args>>()...);
            }
        };
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    MethodInfo& NewMethod(std::string_view name, std::initializer_list<const TypeInfo*> parameters);

    TypeInfo& m_Type;
};

/// The `type` inside VELK_REGISTER.
template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    using Class = T;

    static bool Run(void (*describe)(TypeBuilder&)) {
        TypeBuilder builder;
        describe(builder);
        return true;
    }

    template <class F, class C>
    FieldInfo& Field(std::string_view name, F C::* member) {
        static_assert(!std::is_function_v<F>, "A method goes in VELK_METHODS");
        static_assert(!std::is_polymorphic_v<F>, "A field holds an Object as a Ptr or a Handle");
        // In the Itanium ABI a pointer to a data member is its offset.
        return AddField(name, TypeOf<F>(), __builtin_bit_cast(std::ptrdiff_t, static_cast<F T::*>(member)));
    }

    template <class... M>
    void Fields(std::string_view names, M... members) {
        (Field(TakeName(names), members), ...);
    }

private:
    TypeBuilder() : TypeBuilderBase(TypeOf<T>()) {}
};

} // namespace Engine
