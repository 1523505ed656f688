#pragma once

#include "engine/core/Ptr.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class FieldInfo;
class MethodInfo;
class Value;

enum class TypeKind : std::uint8_t {
    Bool,
    Integer,
    Float, ///< float or double
    Text,  ///< std::string, or a class that begins with one
    Enum,
    Struct,   ///< Any other copyable type; it has fields if it is registered.
    Class,    ///< An Object or an interface; reached only through a Pointer.
    Pointer,  ///< Ptr, Weak or Handle to Element()
    List,     ///< std::vector, std::deque or std::array of Element()
    Optional, ///< std::optional, treated as a list of at most one Element()
    Map,      ///< Key() to Element()
    Any,      ///< Value
};

struct EnumMember {
    std::string Name;
    std::int64_t Number = 0;
};

namespace Detail {

/// All that depends on the C++ type, so that TypeInfo and its users are plain code. Unused entries are null.
struct TypeOperations {
    TypeKind Kind = TypeKind::Class;
    std::uint32_t Size = 0;
    bool IsSigned = false;
    bool IsOwning = false;
    bool IsTrivial = false;
    const char* EnumDefinition = nullptr;
    const TypeInfo& (*Element)() = nullptr;
    const TypeInfo& (*Key)() = nullptr;

    void (*Construct)(void* memory) = nullptr;
    void (*Copy)(void* memory, const void* source) = nullptr;
    void (*Move)(void* memory, void* source) = nullptr;
    void (*Destroy)(void* instance) = nullptr;
    bool (*Equals)(const void* left, const void* right) = nullptr;
    bool (*Less)(const void* left, const void* right) = nullptr;
    std::string (*ToString)(const void* instance) = nullptr;

    std::size_t (*Count)(const void* container) = nullptr;
    void (*Resize)(void* container, std::size_t count) = nullptr;
    void* (*At)(void* container, std::size_t index) = nullptr;
    void* (*Insert)(void* map, const void* key) = nullptr;
    void (*ForEach)(void* map, const std::function<void(const void*, void*)>& visit) = nullptr;

    Ptr<Object> (*Create)() = nullptr;
    void* (*FromObject)(Object* object) = nullptr;
};

} // namespace Detail

/// Describes one C++ type, and works on untyped instances of it. There is one per type, from TypeOf<T>(), so
/// they compare by address. Readable from any thread.
class TypeInfo {
public:
    TypeKind Kind() const { return m_Operations.Kind; }
    std::size_t Size() const { return m_Operations.Size; }
    /// "Event".
    const std::string& Name() const { return m_Name; }
    /// "Velk.InGameScene+Event".
    std::string FullName() const;
    bool operator==(const TypeInfo& other) const { return this == &other; }

    // Every kind but Class.
    void Construct(void* memory) const;
    void CopyConstruct(void* memory, const void* source) const;
    void MoveConstruct(void* memory, void* source) const;
    void Destroy(void* instance) const;
    void Assign(void* instance, const void* source) const;
    /// Back to zero, empty or the default-constructed struct.
    void Reset(void* instance) const;
    /// Pointers compare by identity; a struct without == by its registered fields.
    bool Equals(const void* left, const void* right) const;
    /// Throws InvalidOperationException for a type that has no order.
    bool Less(const void* left, const void* right) const;
    std::string ToString(const void* instance) const;
    Value Read(const void* instance) const;
    /// Takes what Value::As takes, and throws InvalidCastException for the rest.
    void Write(void* instance, const Value& value) const;
    bool Accepts(const Value& value) const;

    // Bool, Integer, Enum and Float. Writing a number that does not fit throws OutOfRangeException.
    bool IsSigned() const { return m_Operations.IsSigned; }
    /// An unsigned 64-bit number travels by its bits.
    std::int64_t ReadInteger(const void* instance) const;
    void WriteInteger(void* instance, std::int64_t number) const;
    double ReadFloat(const void* instance) const;
    void WriteFloat(void* instance, double number) const;

    // Enum. It has members only if it was defined with VELK_ENUM.
    std::span<const EnumMember> Members() const;
    const EnumMember* FindMember(std::string_view name) const;
    const EnumMember* FindMember(std::int64_t number) const;

    // Pointer, List, Optional and Map.
    const TypeInfo& Element() const { return m_Operations.Element(); }
    const TypeInfo& Key() const { return m_Operations.Key(); }
    std::size_t Count(const void* container) const { return m_Operations.Count(container); }
    /// A map can only be resized to 0, and a std::array to no more than its size.
    void Resize(void* container, std::size_t count) const { m_Operations.Resize(container, count); }
    void* At(void* list, std::size_t index) const { return m_Operations.At(list, index); }
    const void* At(const void* list, std::size_t index) const { return At(const_cast<void*>(list), index); }
    /// The element under the key, added if it is missing.
    void* Insert(void* map, const void* key) const { return m_Operations.Insert(map, key); }
    void ForEach(const void* map, const std::function<void(const void* key, void* element)>& visit) const;

    // Pointer.
    bool IsOwning() const { return m_Operations.IsOwning; }
    Object* GetObject(const void* pointer) const;
    /// Throws InvalidCastException if the object is not an Element().
    void SetObject(void* pointer, Object* object) const;
    /// The same for an object whose Element() part the caller has found already, at `element`: for callers that
    /// know where that part lies and spare the cast. A null `element` with an object throws as the cast would.
    void SetObject(void* pointer, Object* object, void* element) const;
    /// The same, taking over the reference that `object` holds rather than taking one more; a weak pointer lets it
    /// go. One that throws leaves it with `object`.
    void SetObject(void* pointer, Ptr<Object>&& object, void* element) const;

    // Class and Struct. Bases are known without being listed.
    bool IsRegistered() const { return m_IsRegistered; }
    bool CanCreate() const { return m_Operations.Create != nullptr; }
    Ptr<Object> Create() const;
    /// True for the type itself, its bases and its interfaces.
    bool IsA(const TypeInfo& base) const;
    /// The object's part of this class, or null when it is none or this is no class.
    void* FromObject(Object* object) const;
    bool IsInstance(const Object* object) const { return object && object->GetTypeInfo().IsA(*this); }
    std::span<const TypeInfo* const> Bases() const;
    /// Inherited ones first.
    std::span<const FieldInfo> Fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    /// The type's own first, then those of each base in turn.
    std::span<const MethodInfo> Methods() const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The type's own first, then those of each base in turn. See FindAttribute.
    std::span<const Value> Attributes() const;

private:
    friend class TypeRegistry;
    friend class TypeBuilderBase;
    struct Description;

    explicit TypeInfo(const std::type_info& id);
    const Description& Complete() const;

    Detail::TypeOperations m_Operations;
    const std::type_info* m_Id;
    std::string m_QualifiedName;
    std::string m_Name;
    bool m_IsRegistered = false;
    Description* m_Description; // types live as long as the process
};

/// Every type that is registered or that TypeOf has been asked for.
class TypeRegistry {
public:
    /// By full name ("Velk.Fade" or "Velk::Fade"), or by any tail of it that only one registered type has.
    /// Null when there is none; throws ArgumentException when there are several.
    static const TypeInfo* Find(std::string_view name);
    /// Find, but throws KeyNotFoundException when there is none.
    static const TypeInfo& Get(std::string_view name);
    /// The registered types that are a `base`, by full name.
    static std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);

    static const TypeInfo& Of(const std::type_info& id);
    static const TypeInfo& Define(const std::type_info& id, const Detail::TypeOperations& operations);

private:
    friend class TypeInfo;
    friend class TypeBuilderBase;
    static bool IsKnownType(const std::string& qualifiedName);
    static void AddName(const TypeInfo& type);
};

template <class T>
const TypeInfo& TypeOf();

namespace Detail {

template <class T>
concept IsPtr = std::derived_from<T, PtrBase>;
template <class T>
concept IsWeak = std::derived_from<T, WeakBase>;
template <class T>
concept IsOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept IsMap = requires { typename T::mapped_type; };
template <class T>
concept IsArray = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept IsList = std::derived_from<T, std::vector<typename T::value_type>> ||
                 std::same_as<T, std::deque<typename T::value_type>> || IsArray<T>;

template <class T>
constexpr void DescribeLifetime(TypeOperations& type) {
    type.Size = sizeof(T);
    type.IsTrivial = std::is_trivially_copyable_v<T>;
    if constexpr (std::is_default_constructible_v<T>) {
        type.Construct = [](void* memory) { new (memory) T(); };
    }
    if constexpr (!std::is_trivially_copyable_v<T>) {
        type.Copy = [](void* memory, const void* source) { new (memory) T(*static_cast<const T*>(source)); };
        type.Move = [](void* memory, void* source) { new (memory) T(std::move(*static_cast<T*>(source))); };
        type.Destroy = [](void* instance) { static_cast<T*>(instance)->~T(); };
    }
}

template <class T>
constexpr void DescribeComparison(TypeOperations& type) {
    if constexpr (requires(const T& a) { static_cast<bool>(a == a); }) {
        type.Equals = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    if constexpr (requires(const T& a) { static_cast<bool>(a < a); }) {
        type.Less = [](const void* a, const void* b) { return *static_cast<const T*>(a) < *static_cast<const T*>(b); };
    }
    if constexpr (requires(const T& a) { std::string(a.ToString()); }) {
        type.ToString = [](const void* instance) { return std::string(static_cast<const T*>(instance)->ToString()); };
    }
}

template <class T>
constexpr void DescribeList(TypeOperations& type) {
    static_assert(!std::same_as<T, std::vector<bool>>, "std::vector<bool> has no elements to point at: use a deque");
    type.Kind = TypeKind::List;
    type.Element = &TypeOf<typename T::value_type>;
    type.Count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    type.At = [](void* list, std::size_t index) -> void* { return &static_cast<T*>(list)->at(index); };
    type.Resize = [](void* list, std::size_t count) {
        if constexpr (!IsArray<T>) {
            static_cast<T*>(list)->resize(count);
        } else if (count > std::tuple_size_v<T>) {
            throw OutOfRangeException("Too many elements for a fixed array");
        }
    };
}

template <class T>
constexpr void DescribeOptional(TypeOperations& type) {
    type.Kind = TypeKind::Optional;
    type.Element = &TypeOf<typename T::value_type>;
    type.Count = [](const void* optional) -> std::size_t { return static_cast<const T*>(optional)->has_value(); };
    type.At = [](void* optional, std::size_t) -> void* { return &static_cast<T*>(optional)->value(); };
    type.Resize = [](void* instance, std::size_t count) {
        T& optional = *static_cast<T*>(instance);
        if (count == 0) {
            optional.reset();
        } else if (!optional) {
            optional.emplace();
        }
    };
}

template <class T>
constexpr void DescribeMap(TypeOperations& type) {
    using Key = typename T::key_type;
    type.Kind = TypeKind::Map;
    type.Key = &TypeOf<Key>;
    type.Element = &TypeOf<typename T::mapped_type>;
    type.Count = [](const void* map) -> std::size_t { return static_cast<const T*>(map)->size(); };
    type.Resize = [](void* map, std::size_t) { static_cast<T*>(map)->clear(); };
    type.Insert = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    type.ForEach = [](void* map, const std::function<void(const void*, void*)>& visit) {
        for (auto&& [key, element] : *static_cast<T*>(map)) {
            visit(&key, &element);
        }
    };
}

template <class T>
constexpr TypeOperations Describe() {
    TypeOperations type;
    if constexpr (std::is_polymorphic_v<T>) {
        type.FromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            type.Create = []() -> Ptr<Object> {
                const Ptr<T> object = Make<T>();
                return object.GetObject();
            };
        }
    } else if constexpr (IsPtr<T> || IsWeak<T>) {
        DescribeLifetime<std::conditional_t<IsPtr<T>, PtrBase, WeakBase>>(type);
        type.Kind = TypeKind::Pointer;
        type.IsOwning = IsPtr<T>;
        type.Element = &TypeOf<std::remove_const_t<typename T::Element>>;
    } else {
        DescribeLifetime<T>(type);
        if constexpr (std::is_enum_v<T>) {
            type.Kind = TypeKind::Enum;
            type.IsSigned = std::is_signed_v<std::underlying_type_t<T>>;
            if constexpr (requires { EnumDefinition(T{}); }) {
                type.EnumDefinition = EnumDefinition(T{});
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            type.Kind = std::same_as<T, bool> ? TypeKind::Bool : std::integral<T> ? TypeKind::Integer : TypeKind::Float;
            type.IsSigned = std::is_signed_v<T>;
            DescribeComparison<T>(type);
        } else if constexpr (IsList<T>) {
            DescribeList<T>(type);
        } else if constexpr (IsOptional<T>) {
            DescribeOptional<T>(type);
        } else if constexpr (IsMap<T>) {
            DescribeMap<T>(type);
        } else {
            type.Kind = std::derived_from<T, std::string> ? TypeKind::Text
                        : std::same_as<T, Value>          ? TypeKind::Any
                                                          : TypeKind::Struct;
            DescribeComparison<T>(type);
        }
    }
    return type;
}

} // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static constexpr Detail::TypeOperations operations = Detail::Describe<std::remove_cv_t<T>>();
    static const TypeInfo& type = TypeRegistry::Define(typeid(T), operations);
    return type;
}

/// A type as something to store, pass in a Value or name in a content file.
class TypeRef {
public:
    TypeRef() = default;
    TypeRef(const TypeInfo& type) : m_Type(&type) {}

    explicit operator bool() const { return m_Type != nullptr; }
    const TypeInfo* Get() const { return m_Type; }
    const TypeInfo& operator*() const;
    const TypeInfo* operator->() const { return &**this; }
    bool operator==(const TypeRef&) const = default;
    std::string ToString() const;

private:
    const TypeInfo* m_Type = nullptr;
};

} // namespace Engine
