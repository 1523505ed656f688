/*
 * Implements a container for one instance of a type known only at run time, which it copies,
 * moves, compares, converts and destroys through TypeInfo. Emplace puts small instances inside the
 * Value and larger ones on the heap, and Storage finds them again from m_Type. Objects are held
 * through a strong or weak pointer, so the accessors treat them apart from plain data. A null
 * m_Type means nothing is held.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <strings.h>

namespace Engine {
namespace {

bool IsNumeric(const TypeInfo& type) {
    const TypeKind kind = type.Kind();
    return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Float || kind == TypeKind::Enum;
}

// from_chars stops at the first character that does not fit, so the end check refuses "12abc";
// empty and out-of-range texts fail by their error code.
template <class T>
bool ParseWhole(const std::string& text, T& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

void ParseInto(const TypeInfo& type, void* instance, const std::string& text) {
    std::int64_t integer = 0;
    double real = 0;
    if (type.Kind() == TypeKind::Bool && (!strcasecmp(text.c_str(), "true") || !strcasecmp(text.c_str(), "false"))) {
        type.WriteInteger(instance, !strcasecmp(text.c_str(), "true"));
    } else if (const EnumMember* member = type.FindMember(text)) {
        type.WriteInteger(instance, member->Number);
    } else if (type.Kind() == TypeKind::Float && ParseWhole(text, real)) {
        type.WriteFloat(instance, real);
    } else if (ParseWhole(text, integer)) {
        type.WriteInteger(instance, integer);
    } else {
        throw FormatException("\"" + text + "\" is not a " + type.FullName());
    }
}

} // namespace

Value::Value(const Value& other) {
    if (other.m_Type) {
        Hold(*other.m_Type, other.Storage());
    }
}

Value::Value(Value&& other) noexcept {
    TakeFrom(other);
}

// The parameter is already a copy, so a copy that throws leaves this Value unchanged. The old
// content has to be moved out first, as TakeFrom overwrites without destroying.
Value& Value::operator=(Value other) noexcept {
    const Value old = std::move(*this); // released last, in case that comes back to this Value
    TakeFrom(other);
    return *this;
}

Value::~Value() {
    Clear();
}

Value Value::DefaultOf(const TypeInfo& type) {
    Value value;
    const TypeKind kind = type.Kind();
    if (kind != TypeKind::Class && kind != TypeKind::Pointer && kind != TypeKind::Optional && kind != TypeKind::Any) {
        value.Emplace(type, [&](void* memory) { type.Construct(memory); });
    }
    return value;
}

// A weak pointer whose object is gone still has an m_Type, so the object must be asked for too.
bool Value::IsNone() const {
    return !m_Type || (m_Type->Kind() == TypeKind::Pointer && !GetObject());
}

const TypeInfo* Value::Type() const {
    if (const Object* object = GetObject()) {
        return &object->GetTypeInfo();
    }
    return IsNone() ? nullptr : m_Type;
}

Object* Value::GetObject() const {
    return m_Type && m_Type->Kind() == TypeKind::Pointer ? m_Type->GetObject(Storage()) : nullptr;
}

const void* Value::Data() const {
    return m_Type && m_Type->Kind() != TypeKind::Pointer ? Storage() : nullptr;
}

void* Value::Data() {
    return const_cast<void*>(std::as_const(*this).Data());
}

Value Value::ConvertTo(const TypeInfo& type) const {
    if (IsNone()) {
        return DefaultOf(type);
    }
    if (type.Accepts(*this)) {
        return *this;
    }
    if (type.Kind() == TypeKind::Optional) {
        return ConvertTo(type.Element());
    }
    if (type.Kind() == TypeKind::Text) {
        return ToString();
    }
    if (!IsNumeric(type) || !(IsNumeric(*m_Type) || m_Type->Kind() == TypeKind::Text)) {
        ThrowIsNot(type);
    }
    Value result = DefaultOf(type);
    if (m_Type->Kind() == TypeKind::Text) {
        ParseInto(type, result.Data(), *TryGet<std::string>());
    } else if (m_Type->Kind() == TypeKind::Float || type.Kind() == TypeKind::Float) {
        type.WriteFloat(result.Data(), m_Type->ReadFloat(Data()));
    } else {
        // Integers stay off the floating-point path, since a double cannot hold 9007199254740993
        // and would give 9007199254740992.
        type.WriteInteger(result.Data(), m_Type->ReadInteger(Data()));
    }
    return result;
}

std::string Value::ToString() const {
    if (const Object* object = GetObject()) {
        return object->ToString();
    }
    return IsNone() ? "" : m_Type->ToString(Storage());
}

bool Value::operator==(const Value& other) const {
    // Data is null for none and for objects, so two nones are equal, and so are a strong and a
    // weak Value of the same object.
    if (!Data() || !other.Data()) {
        return Data() == other.Data() && GetObject() == other.GetObject();
    }
    return m_Type == other.m_Type && m_Type->Equals(Storage(), other.Storage());
}

int Value::CompareTo(const Value& other) const {
    if (IsNone() || other.IsNone()) {
        return HasValue() - other.HasValue();
    }
    if (m_Type != other.m_Type) {
        throw ArgumentException("Cannot compare a " + Type()->FullName() + " with a " + other.Type()->FullName());
    }
    // For 3 against 5 this is 0 - 1 = -1; when neither is less it is 0.
    return m_Type->Less(other.Storage(), Storage()) - m_Type->Less(Storage(), other.Storage());
}

void Value::Hold(const TypeInfo& type, const void* source) {
    Emplace(type, [&](void* memory) { type.CopyConstruct(memory, source); });
}

void Value::HoldObject(const Object* object, bool isOwning) {
    if (object && isOwning) {
        new (m_Storage) Ptr<const Object>(object);
        m_Type = &TypeOf<Ptr<Object>>();
    } else if (object) {
        new (m_Storage) Weak<const Object>(object);
        m_Type = &TypeOf<Weak<Object>>();
    }
}

template <class F>
void Value::Emplace(const TypeInfo& type, F construct) {
    if (type.Size() <= sizeof m_Storage) {
        construct(m_Storage);
    } else {
        auto memory = std::make_unique_for_overwrite<std::byte[]>(type.Size());
        construct(memory.get());
        new (m_Storage) std::byte*(memory.release());
    }
    // Set last, so that a constructor that throws leaves the Value empty; the unique_ptr frees the
    // heap block in that case.
    m_Type = &type;
}

void Value::TakeFrom(Value& other) {
    m_Type = other.m_Type;
    // A heap instance changes hands by its pointer alone. other.m_Type is cleared only afterwards,
    // because Storage needs it to find the block; clearing it keeps other from freeing the block.
    if (other.Storage() != other.m_Storage) {
        new (m_Storage) std::byte*(static_cast<std::byte*>(other.Storage()));
        other.m_Type = nullptr;
    } else if (m_Type) {
        m_Type->MoveConstruct(m_Storage, other.m_Storage);
        other.Clear();
    }
}

void Value::Clear() {
    // Taken before m_Type is cleared, as Storage depends on it. m_Type is cleared before Destroy,
    // so a destructor that reaches back here finds an empty Value.
    void* storage = Storage();
    if (const TypeInfo* type = std::exchange(m_Type, nullptr)) {
        type->Destroy(storage);
    }
    if (storage != m_Storage) {
        delete[] static_cast<std::byte*>(storage);
    }
}

void* Value::Storage() const {
    // This size test must match the one in Emplace, or a heap pointer would be read as the
    // instance itself.
    return !m_Type || m_Type->Size() <= sizeof m_Storage ? m_Storage : *reinterpret_cast<std::byte**>(m_Storage);
}

void Value::ThrowIsNot(const TypeInfo& wanted) const {
    throw InvalidCastException((IsNone() ? "None" : Type()->FullName()) + " is not a " + wanted.FullName());
}

const void* Value::DataOrThrow(const TypeInfo& wanted) const {
    if (m_Type != &wanted) {
        ThrowIsNot(wanted);
    }
    return Storage();
}

Object* Value::ObjectOrThrow(const std::type_info& wanted) const {
    // Only plain data is refused here. None gives null, and an object's class is left to the Cast
    // in As.
    if (Data()) {
        ThrowIsNot(TypeRegistry::Of(wanted));
    }
    return GetObject();
}

} // namespace Engine
