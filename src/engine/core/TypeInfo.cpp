/*
 * Implements the runtime description of C++ types and the work done on instances known only by a
 * void pointer. A TypeInfo holds a table of function pointers filled in per type, and the methods
 * here choose by Kind() between that table, raw memory access and recursion into the Element() and
 * Key() types. Read and Write carry data between such instances and Value, with Accepts deciding
 * beforehand what Write takes. Names are cut from the demangled C++ name. Bases, fields, methods
 * and attributes are gathered from the compiler's own type information on first use, by
 * Complete(), and are shared by all threads after that.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/private/Demangle.h"
#include "engine/core/private/TypeDescription.h"

#include <charconv>
#include <cxxabi.h>

namespace Engine {
namespace {

struct DirectBase {
    const std::type_info* Id;
    std::optional<std::ptrdiff_t> Offset; // none for a virtual base
};

// Reads the direct bases out of the type information of the Itanium C++ ABI. The first class
// covers a single public, non-virtual base at offset 0, the second every other class with bases. A
// type that is neither, such as a class without bases or an int, gives an empty list.
std::vector<DirectBase> DirectBasesOf(const std::type_info& id) {
    std::vector<DirectBase> bases;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id)) {
        bases.push_back({single->__base_type, 0});
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        // The trailing array is declared with one element. Adding 0 turns it into a pointer, so
        // that the span takes its length from the count instead.
        for (const auto& base : std::span(several->__base_info + 0, several->__base_count)) {
            // For a virtual base the stored number is a place in the vtable, not a distance within
            // the object, so it must not be used as an offset.
            bases.push_back({base.__base_type, base.__is_virtual_p() ? std::nullopt : std::optional(base.__offset())});
        }
    }
    return bases;
}

/// Where each "::" outside template arguments is.
std::vector<std::size_t> ScopeSeparators(std::string_view name) {
    std::vector<std::size_t> positions;
    int depth = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        depth += (name[at] == '<') - (name[at] == '>');
        if (depth == 0 && name.substr(at).starts_with("::")) {
            // The extra step skips the second colon. "A::B<C::D>::E" gives 1 and 10; the separator
            // at 6 lies at depth 1 and is passed over.
            positions.push_back(at++);
        }
    }
    return positions;
}

template <class T>
T Load(const void* memory) {
    // Copied bytewise because the memory may hold an object of another type, such as an enum read
    // as its underlying integer.
    T value;
    std::memcpy(&value, memory, sizeof value);
    return value;
}

template <class T>
void StoreChecked(void* memory, std::int64_t number) {
    // A 64-bit target skips the check, because an unsigned 64-bit number arrives as its bits and
    // may look negative: -1 is stored as 18446744073709551615. In a std::uint8_t, 300 and -1 both
    // throw.
    if (sizeof(T) < sizeof number && !std::in_range<T>(number)) {
        throw OutOfRangeException(std::to_string(number) + " is out of range");
    }
    const T value = static_cast<T>(number);
    std::memcpy(memory, &value, sizeof value);
}

/// Calls `visit` with a zero of the integer type of that size and sign.
template <class F>
auto VisitIntegerType(std::size_t size, bool isSigned, F visit) {
    switch (size) {
    case 1:
        return isSigned ? visit(std::int8_t()) : visit(std::uint8_t());
    case 2:
        return isSigned ? visit(std::int16_t()) : visit(std::uint16_t());
    case 4:
        return isSigned ? visit(std::int32_t()) : visit(std::uint32_t());
    // Eight bytes are visited as signed whatever the sign, so callers get the bits of an unsigned
    // number and must cast them back. All branches have to return the same type, so a visitor that
    // returns the number must name its result type.
    default:
        return visit(std::int64_t());
    }
}

template <class T>
std::string ShortestText(T number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    // From 0.0001 up to but not including 1e15 the text has no exponent: 0.5 gives "0.5", while
    // 1e15 gives "1e+15". The limits are converted to T so that a float is compared as a float.
    const bool isPlain = number == 0 || (std::abs(number) >= T(1e-4) && std::abs(number) < T(1e15));
    char text[64];
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    // std::to_chars writes no terminating zero, so the string is built from the range up to the
    // returned end.
    return {text, std::to_chars(text, std::end(text), number, format).ptr};
}

// Counts the pairs that agree in key and element, so the order of the entries does not matter.
// Keys are unique within a map, so an entry matches at most once: {1:a, 2:b} against {1:a, 2:c}
// gives 1 match for 2 entries and is unequal. The cost is the product of both sizes.
bool MapsEqual(const TypeInfo& type, const void* left, const void* right) {
    std::size_t matches = 0;
    type.ForEach(left, [&](const void* leftKey, void* leftElement) {
        type.ForEach(right, [&](const void* rightKey, void* rightElement) {
            matches += type.Key().Equals(leftKey, rightKey) && type.Element().Equals(leftElement, rightElement);
        });
    });
    // Both counts are needed, or a map would equal a larger one that contains it.
    return matches == type.Count(left) && matches == type.Count(right);
}

// Serves optionals too, which count 0 or 1: two empty ones are equal, an empty and a filled one
// are not.
bool ListsEqual(const TypeInfo& type, const void* left, const void* right) {
    const std::size_t count = type.Count(left);
    if (count != type.Count(right)) {
        return false;
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (!type.Element().Equals(type.At(left, index), type.At(right, index))) {
            return false;
        }
    }
    return true;
}

bool FieldsEqual(const TypeInfo& type, const void* left, const void* right) {
    // An unregistered type has no known fields to compare, so it is unequal even to itself.
    // Without the first test, all_of over an empty list would call any two instances equal.
    return type.IsRegistered() && std::ranges::all_of(type.Fields(), [&](const FieldInfo& field) {
               return field.Type().Equals(field.Address(left), field.Address(right));
           });
}

template <class Member>
const Member* FindNamed(std::span<const Member> members, std::string_view name) {
    // The first match wins, so the order of the list decides between members of the same name. The
    // result points into the list itself.
    const auto found = std::ranges::find(members, name, &Member::Name);
    return found == members.end() ? nullptr : &*found;
}

} // namespace

std::string Detail::Demangle(const std::type_info& id) {
    // The standard string would otherwise demangle to its full basic_string template name.
    if (id == typeid(std::string)) {
        return "string";
    }
    // __cxa_demangle allocates with malloc, hence std::free. It returns null on failure, and the
    // mangled name is used then.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = text ? text.get() : id.name();
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Repeats because the marker can occur several times, for instance in template arguments.
    // "Velk::(anonymous namespace)::Fade" becomes "Velk::Fade", so types from different anonymous
    // namespaces can end up with the same name.
    for (std::size_t at; (at = name.find(anonymous)) != std::string::npos;) {
        name.erase(at, anonymous.size());
    }
    return name;
}

TypeInfo::TypeInfo(const std::type_info& id)
    : m_Id(&id), m_QualifiedName(Detail::Demangle(id)), m_Description(new Description) {
    const std::vector<std::size_t> separators = ScopeSeparators(m_QualifiedName);
    // "Velk::InGameScene::Event" has separators at 4 and 17, so the name starts at 19: "Event".
    m_Name = m_QualifiedName.substr(separators.empty() ? 0 : separators.back() + 2);
}

std::string TypeInfo::FullName() const {
    std::string name;
    std::size_t from = 0;
    for (const std::size_t separator : ScopeSeparators(m_QualifiedName)) {
        name.append(m_QualifiedName, from, separator - from);
        // The whole prefix is looked up, not just its last part. If "Velk::InGameScene" is a known
        // type and "Velk" is not, the result is "Velk.InGameScene+Event". The registry is asked on
        // every call, so the text depends on which types are known by then.
        name += TypeRegistry::IsKnownType(m_QualifiedName.substr(0, separator)) ? '+' : '.';
        from = separator + 2;
    }
    return name + m_Name;
}

void TypeInfo::Construct(void* memory) const {
    if (!m_Operations.Construct) {
        throw InvalidOperationException(FullName() + " has no default value");
    }
    m_Operations.Construct(memory);
}

void TypeInfo::CopyConstruct(void* memory, const void* source) const {
    // Trivially copyable types have no Copy, Move or Destroy entry, so this test also guards
    // against calling a null pointer. The two blocks of memory must not overlap.
    if (m_Operations.IsTrivial) {
        std::memcpy(memory, source, Size());
    } else {
        m_Operations.Copy(memory, source);
    }
}

void TypeInfo::MoveConstruct(void* memory, void* source) const {
    if (m_Operations.IsTrivial) {
        std::memcpy(memory, source, Size());
    } else {
        // The source is left moved-from but alive, and its owner still has to destroy it.
        m_Operations.Move(memory, source);
    }
}

void TypeInfo::Destroy(void* instance) const {
    if (!m_Operations.IsTrivial) {
        m_Operations.Destroy(instance);
    }
}

void TypeInfo::Assign(void* instance, const void* source) const {
    if (m_Operations.IsTrivial) {
        // memmove rather than memcpy, since source and instance may overlap or be the same.
        std::memmove(instance, source, Size());
        return;
    }
    // Through a copy, since the source may be a part of the instance.
    Value copy;
    // Made before the old instance is destroyed, so a copy that throws leaves the instance as it
    // was.
    copy.Hold(*this, source);
    Destroy(instance);
    MoveConstruct(instance, copy.Storage());
}

void TypeInfo::Reset(void* instance) const {
    Destroy(instance);
    Construct(instance);
}

bool TypeInfo::Equals(const void* left, const void* right) const {
    switch (Kind()) {
    case TypeKind::Enum:
        // Enums get no Equals or Less entry, so they are compared by number here and in Less.
        return ReadInteger(left) == ReadInteger(right);
    case TypeKind::Float:
        // Unlike ==, this makes NaN equal to NaN, so a value compares equal to its own copy.
        return m_Operations.Equals(left, right) || (std::isnan(ReadFloat(left)) && std::isnan(ReadFloat(right)));
    case TypeKind::Pointer:
        return GetObject(left) == GetObject(right);
    case TypeKind::List:
    case TypeKind::Optional:
        return ListsEqual(*this, left, right);
    case TypeKind::Map:
        return MapsEqual(*this, left, right);
    default:
        return m_Operations.Equals ? m_Operations.Equals(left, right) : FieldsEqual(*this, left, right);
    }
}

bool TypeInfo::Less(const void* left, const void* right) const {
    if (Kind() == TypeKind::Enum) {
        return ReadInteger(left) < ReadInteger(right);
    }
    // Lists, optionals, maps and pointers never have this entry, and a struct has it only if it
    // defines <.
    if (!m_Operations.Less) {
        throw InvalidOperationException(FullName() + " has no order");
    }
    return m_Operations.Less(left, right);
}

std::string TypeInfo::ToString(const void* instance) const {
    switch (Kind()) {
    case TypeKind::Bool:
        return ReadInteger(instance) ? "True" : "False";
    case TypeKind::Enum:
        if (const EnumMember* member = FindMember(ReadInteger(instance))) {
            return member->Name;
        }
        // A number without a named member is printed as a plain integer.
        [[fallthrough]];
    case TypeKind::Integer:
        // The cast restores an unsigned 64-bit number from its bits. Narrower unsigned numbers are
        // never negative here and pass through it unchanged.
        return IsSigned() ? std::to_string(ReadInteger(instance))
                          : std::to_string(static_cast<std::uint64_t>(ReadInteger(instance)));
    case TypeKind::Float:
        // Each size is formatted in its own precision: 0.1f gives "0.1", where going through
        // double would give "0.10000000149011612".
        return Size() == sizeof(float) ? ShortestText(Load<float>(instance)) : ShortestText(Load<double>(instance));
    case TypeKind::Text:
        return *static_cast<const std::string*>(instance);
    case TypeKind::Pointer:
    case TypeKind::Optional:
        return Read(instance).ToString();
    default:
        return m_Operations.ToString ? m_Operations.ToString(instance) : FullName();
    }
}

Value TypeInfo::Read(const void* instance) const {
    Value value;
    switch (Kind()) {
    case TypeKind::Any:
        // Returned as it is, so that a Value is not wrapped in another Value.
        return *static_cast<const Value*>(instance);
    case TypeKind::Text:
        return *static_cast<const std::string*>(instance);
    case TypeKind::Optional:
        // An optional is unwrapped: the result holds the element's type or nothing, never the
        // optional itself. Accepts and Write take the same form back.
        return Count(instance) ? Element().Read(At(instance, 0)) : Value();
    case TypeKind::Pointer:
        value.HoldObject(GetObject(instance), IsOwning());
        return value;
    default:
        value.Hold(*this, instance);
        return value;
    }
}

bool TypeInfo::Accepts(const Value& value) const {
    switch (Kind()) {
    case TypeKind::Any:
        return true;
    case TypeKind::Optional:
        return value.IsNone() || Element().Accepts(value);
    case TypeKind::Pointer:
        // The element is a Class, so this leads to the case below, which takes none or an instance
        // of that class.
        return Element().Accepts(value);
    case TypeKind::Class:
        return value.IsNone() || IsInstance(value.GetObject());
    case TypeKind::Text:
        return value.IsNone() || value.Is<std::string>();
    case TypeKind::List:
    case TypeKind::Map:
        return value.IsNone() || value.Type() == this;
    default:
        // The held type must be exactly this one. No number is converted, so a float field refuses
        // a Value that holds an int.
        return value.Type() == this;
    }
}

void TypeInfo::Write(void* instance, const Value& value) const {
    if (!Accepts(value)) {
        value.ThrowIsNot(*this);
    }
    // Any comes before the test for none, because an empty Value is itself something to store
    // there.
    if (Kind() == TypeKind::Any) {
        *static_cast<Value*>(instance) = value;
    } else if (Kind() == TypeKind::Pointer) {
        SetObject(instance, value.GetObject());
    } else if (value.IsNone()) {
        Reset(instance);
    } else if (Kind() == TypeKind::Optional) {
        // Makes sure that there is an element to write into; an optional that is already filled
        // keeps its element until the next line.
        Resize(instance, 1);
        Element().Write(At(instance, 0), value);
    } else if (Kind() == TypeKind::Text) {
        *static_cast<std::string*>(instance) = value.As<std::string>();
    } else {
        // Accepts has established that the held type is this one, so the data can be assigned
        // directly.
        Assign(instance, value.Data());
    }
}

std::int64_t TypeInfo::ReadInteger(const void* instance) const {
    if (Kind() == TypeKind::Float) {
        throw InvalidCastException(FullName() + " is not an integer");
    }
    // Widens by sign: the byte 0xFF reads as -1 from a std::int8_t and as 255 from a std::uint8_t.
    return VisitIntegerType(Size(), IsSigned(), [=]<class T>(T) -> std::int64_t { return Load<T>(instance); });
}

void TypeInfo::WriteInteger(void* instance, std::int64_t number) const {
    // Float and Bool are handled before the integer path, which would store the number's bits in a
    // float and a 2 in a bool. An enum takes any number that fits its size, whether or not a
    // member has it.
    if (Kind() == TypeKind::Float) {
        WriteFloat(instance, static_cast<double>(number));
    } else if (Kind() == TypeKind::Bool) {
        *static_cast<bool*>(instance) = number != 0;
    } else {
        VisitIntegerType(Size(), IsSigned(), [=]<class T>(T) { StoreChecked<T>(instance, number); });
    }
}

double TypeInfo::ReadFloat(const void* instance) const {
    if (Kind() == TypeKind::Float) {
        return Size() == sizeof(float) ? Load<float>(instance) : Load<double>(instance);
    }
    const std::int64_t number = ReadInteger(instance);
    // Without the cast, an unsigned 2^63 would come out as -2^63.
    return IsSigned() ? static_cast<double>(number) : static_cast<double>(static_cast<std::uint64_t>(number));
}

void TypeInfo::WriteFloat(void* instance, double number) const {
    // 2^63 is exact as a double but one more than std::int64_t can hold, so the lower limit is
    // included and the upper one is not. NaN fails both comparisons and ends in the exception.
    constexpr double integerLimit = 0x1p63;
    if (Kind() == TypeKind::Float && Size() == sizeof(float)) {
        *static_cast<float*>(instance) = static_cast<float>(number);
    } else if (Kind() == TypeKind::Float) {
        *static_cast<double*>(instance) = number;
    } else if (Kind() == TypeKind::Bool) {
        // Compared before any rounding, so 0.5 becomes true.
        WriteInteger(instance, number != 0);
    } else if (number >= -integerLimit && number < integerLimit) {
        // Rounds to nearest, with ties to even in the default mode: 2.5 gives 2 and 3.5 gives 4.
        // WriteInteger then checks narrower types, so 300.0 into a std::uint8_t still throws.
        WriteInteger(instance, static_cast<std::int64_t>(std::nearbyint(number)));
    } else {
        throw OutOfRangeException(ShortestText(number) + " is out of range");
    }
}

std::span<const EnumMember> TypeInfo::Members() const {
    return m_Description->Members;
}

const EnumMember* TypeInfo::FindMember(std::string_view name) const {
    return FindNamed(Members(), name);
}

const EnumMember* TypeInfo::FindMember(std::int64_t number) const {
    // When members share a number the first one is found, and ToString prints its name.
    const auto found = std::ranges::find(m_Description->Members, number, &EnumMember::Number);
    return found == m_Description->Members.end() ? nullptr : &*found;
}

void TypeInfo::ForEach(const void* map, const std::function<void(const void*, void*)>& visit) const {
    // One table entry serves const and mutable maps, so the visitor gets writable elements even
    // from a const map. It must not add or remove entries, since the map is being iterated.
    m_Operations.ForEach(const_cast<void*>(map), visit);
}

Object* TypeInfo::GetObject(const void* pointer) const {
    return IsOwning() ? static_cast<const Detail::PtrBase*>(pointer)->GetObject()
                      : static_cast<const Detail::WeakBase*>(pointer)->GetObject();
}

void TypeInfo::SetObject(void* pointer, Object* object) const {
    // A failed cast gives a null element, which the overload called here turns into the exception.
    SetObject(pointer, object, object ? Element().m_Operations.FromObject(object) : nullptr);
}

void* TypeInfo::FromObject(Object* object) const {
    return object && m_Operations.FromObject ? m_Operations.FromObject(object) : nullptr;
}

void TypeInfo::SetObject(void* pointer, Object* object, void* element) const {
    // Checked before anything is written, so the pointer keeps its old object when this throws.
    // The element can lie at another address than the object, as with an interface, which is why
    // both are passed on.
    if (object && !element) {
        Detail::ThrowInvalidCast(*object, *Element().m_Id);
    }
    if (IsOwning()) {
        *static_cast<Detail::PtrBase*>(pointer) = Detail::PtrBase(element, object);
    } else {
        *static_cast<Detail::WeakBase*>(pointer) = Detail::WeakBase(element, object);
    }
}

void TypeInfo::SetObject(void* pointer, Ptr<Object>&& object, void* element) const {
    if (object && !element) {
        Detail::ThrowInvalidCast(*object, *Element().m_Id);
    }
    if (IsOwning()) {
        *static_cast<Detail::PtrBase*>(pointer) = Detail::PtrBase(std::move(object), element);
    } else {
        // A weak member keeps nothing, so the reference is let go here: the object goes unless others keep it.
        *static_cast<Detail::WeakBase*>(pointer) = Detail::WeakBase(element, object.GetObject());
        object = nullptr;
    }
}

Ptr<Object> TypeInfo::Create() const {
    if (!CanCreate()) {
        throw InvalidOperationException(FullName() + " is abstract, unregistered or has no default constructor");
    }
    return m_Operations.Create();
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    const std::vector<const TypeInfo*>& ancestors = Complete().Ancestors;
    // Ancestors holds indirect bases too, so one search is enough. Comparing addresses works
    // because there is one TypeInfo per type.
    return this == &base || std::ranges::find(ancestors, &base) != ancestors.end();
}

std::span<const TypeInfo* const> TypeInfo::Bases() const {
    return Complete().Bases;
}

std::span<const FieldInfo> TypeInfo::Fields() const {
    return Complete().Fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Inherited fields come first, so a base's field is found before one of the same name in the
    // type itself.
    return FindNamed(Fields(), name);
}

std::span<const MethodInfo> TypeInfo::Methods() const {
    return Complete().Methods;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // The type's own methods come first, so they hide inherited ones of the same name.
    return FindNamed(Methods(), name);
}

std::span<const Value> TypeInfo::Attributes() const {
    return Complete().Attributes;
}

// Builds the combined lists once and returns them. Each base is completed first through its own
// flag, and since inheritance has no cycles the nested calls cannot wait for each other.
const TypeInfo::Description& TypeInfo::Complete() const {
    Description& own = *m_Description;
    // Pairs with the release store below: a thread that sees true also sees the finished lists,
    // and skips call_once.
    if (own.IsComplete.load(std::memory_order_acquire))
        return own;
    std::call_once(own.Completed, [&] {
        const auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
        // The type's own lists are read in this single run, so this function does not pick up
        // anything added to them later.
        own.Methods = own.OwnMethods;
        own.Attributes = own.OwnAttributes;
        for (const DirectBase& direct : DirectBasesOf(*m_Id)) {
            const TypeInfo& base = TypeRegistry::Of(*direct.Id);
            const Description& inherited = base.Complete();
            own.Bases.push_back(&base);
            own.Ancestors.push_back(&base);
            // The base's list is already flattened, so one level is enough. A base reached along
            // two paths is listed twice.
            append(own.Ancestors, inherited.Ancestors);
            append(own.Methods, inherited.Methods);
            append(own.Attributes, inherited.Attributes);
            // Taken by value, because the base's own list must keep its offsets. They count from
            // the start of that base: a field at 8 in a base that lies at 16 ends up at 24.
            for (FieldInfo field : inherited.Fields) {
                field.m_Offset += direct.Offset.value(); // a virtual base can have no fields
                own.Fields.push_back(std::move(field));
            }
        }
        append(own.Fields, own.OwnFields);
        // Must stay last, since other threads use the lists without waiting once this is set.
        own.IsComplete.store(true, std::memory_order_release);
    });
    return own;
}

// The arrow operator goes through here as well, so both meet an empty reference in the same way.
const TypeInfo& TypeRef::operator*() const {
    if (!m_Type) {
        Detail::ThrowAbsent();
    }
    return *m_Type;
}

std::string TypeRef::ToString() const {
    return m_Type ? m_Type->FullName() : "";
}

} // namespace Engine
