#pragma once

#include "engine/core/TypeInfo.h"

namespace Engine {

/// Holds none, or one value of any copyable type, or a shared object. An absent pointer or optional becomes none;
/// a Handle stays weak, and reads as none once its object is gone. Numbers, vectors and objects do not allocate.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const TypeInfo& type) : Value(TypeRef(type)) {}

    template <class T>
        requires(!std::same_as<T, Value> && !std::is_array_v<T> && !std::is_pointer_v<T>)
    Value(const T& value) {
        static_assert(!std::is_polymorphic_v<T>, "An Object goes into a Value as a Ptr or a Handle");
        if constexpr (Detail::IsPtr<T> || Detail::IsWeak<T>) {
            HoldObject(value.GetObject(), Detail::IsPtr<T>);
        } else if constexpr (Detail::IsOptional<T>) {
            if (value) {
                *this = Value(*value);
            }
        } else if constexpr (std::derived_from<T, std::string>) {
            Hold(TypeOf<std::string>(), static_cast<const std::string*>(&value));
        } else {
            Hold(TypeOf<T>(), &value);
        }
    }

    template <class T>
        requires std::is_polymorphic_v<T>
    Value(T* object) {
        HoldObject(Detail::ObjectOf(object), true);
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Zero, empty or the default-constructed struct; none for a class, a pointer or an optional.
    static Value DefaultOf(const TypeInfo& type);

    bool IsNone() const;
    bool HasValue() const { return !IsNone(); }
    /// The type of what is held (for an object, its most derived class); null for none.
    const TypeInfo* Type() const;
    /// The held object, or null if it is anything else.
    Object* GetObject() const;
    /// The held instance of Type(); null for none and for objects.
    const void* Data() const;
    void* Data();
    /// For code that walks types: what is stored, which for an object is a pointer.
    const TypeInfo* StoredType() const { return m_Type; }
    void* Storage() const;

    /// Whether a T is held: exactly that type, or for Ptr<U> and Handle<U> an object that is a U. False for none.
    template <class T>
    bool Is() const {
        if constexpr (Detail::IsPtr<T> || Detail::IsWeak<T>) {
            return dynamic_cast<typename T::Element*>(GetObject()) != nullptr;
        } else if constexpr (std::same_as<T, Value>) {
            return HasValue();
        } else {
            return m_Type == &TypeOf<T>();
        }
    }

    /// The held T in place, or null. An object is held by its own pointer, not as the caller's Ptr<U> or Handle<U>,
    /// so those are read with Is and As (or AsOr) instead.
    template <class T>
        requires(!Detail::IsPtr<T> && !Detail::IsWeak<T>)
    const T* TryGet() const {
        return m_Type == &TypeOf<T>() ? static_cast<const T*>(Data()) : nullptr;
    }

    /// The checked cast. None gives the empty pointer, optional, text, list or map; anything else that Is<T>
    /// denies throws InvalidCastException.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (Detail::IsPtr<T> || Detail::IsWeak<T>) {
            return Ptr<Object>(ObjectOrThrow(typeid(typename T::Element))).template Cast<typename T::Element>();
        } else if constexpr (Detail::IsOptional<T>) {
            return IsNone() ? T() : T(As<typename T::value_type>());
        } else {
            if constexpr (std::same_as<T, std::string> || Detail::IsList<T> || Detail::IsMap<T>) {
                if (IsNone()) {
                    return T();
                }
            }
            return *static_cast<const T*>(DataOrThrow(TypeOf<T>()));
        }
    }

    template <class T>
    T AsOr(T fallback) const {
        return Is<T>() ? As<T>() : fallback;
    }

    /// As, but also converts among numbers (rounding half to even), bools, enumerations and their texts. None
    /// gives the default.
    template <class T>
    T ConvertTo() const {
        return ConvertTo(TypeOf<T>()).template As<T>();
    }
    Value ConvertTo(const TypeInfo& type) const;

    /// "" for none, "True" and "False", the shortest exact number, an enumeration member's name.
    std::string ToString() const;

    /// Values of different types are unequal; objects are equal only to themselves; NaN equals NaN.
    bool operator==(const Value& other) const;
    /// Negative, 0 or positive; none comes first. Throws ArgumentException for different types.
    int CompareTo(const Value& other) const;

private:
    friend class TypeInfo;

    void Hold(const TypeInfo& type, const void* source);
    void HoldObject(const Object* object, bool isOwning);
    void TakeFrom(Value& other);
    void Clear();
    template <class F>
    void Emplace(const TypeInfo& type, F construct);
    [[noreturn]] void ThrowIsNot(const TypeInfo& wanted) const;
    const void* DataOrThrow(const TypeInfo& wanted) const;
    Object* ObjectOrThrow(const std::type_info& wanted) const;

    const TypeInfo* m_Type = nullptr;
    alignas(void*) mutable std::byte m_Storage[sizeof(std::string)]; // the instance, or a pointer to a larger one
};

} // namespace Engine
