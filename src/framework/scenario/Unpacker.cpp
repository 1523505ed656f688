/*
 * Fills objects in memory from a packed script, guided by the declared type of each target and the
 * tag of each value. Unpack reads a tag and ReadTagged picks the way to read the rest; list
 * elements and members come back through Unpack. All of them share the reader's one cursor, so a
 * value that is not wanted must still be read to its last byte, which is the work of Skip. The
 * strict flag decides whether a value that does not fit its target throws or is skipped.
 */
#include "framework/scenario/Unpacker.h"

#include "engine/core/Error.h"

#include <charconv>

namespace Nivora::Scenario {

using Common::Type;

namespace {

/// A member's or a class's name, as a view into the reader, which outlives it.
std::string_view ReadName(Reader& reader) {
    reader.ReadType();
    return reader.ReadStringView();
}

/// A decimal number, as the writer stores a value that is no named member.
std::optional<std::int64_t> ParseNumber(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "-3" is accepted, "12x" is not.
    return !text.empty() && error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

Unpacker::Unpacker(bool strict, ReflectionCache* cache)
    : m_Cache(cache ? *cache : ReflectionCache::Default()), m_Strict(strict) {
    // These functions are found by exact type. Integers and floats of other types are handled in
    // ReadScalar, by kind.
    RegisterInternalUnpacker(TypeOf<std::string>(), &UnpackString)
        .RegisterInternalUnpacker(TypeOf<std::int32_t>(), &UnpackInt)
        .RegisterInternalUnpacker(TypeOf<float>(), &UnpackFloat)
        .RegisterInternalUnpacker(TypeOf<bool>(), &UnpackBool);
}

Unpacker& Unpacker::RegisterInternalUnpacker(const TypeInfo& type, ReadFunction read) {
    m_InternalUnpackers[&type] = std::move(read);
    return *this;
}

void Unpacker::Unpack(const TypeInfo& declared, Reader& reader, void* target) {
    reader.ReadType();
    ReadTagged(declared, reader, target);
}

// Expects the tag to be read already and the cursor to stand right behind it. Null and wrapped
// objects are settled first, so they do not reach a registered function.
void Unpacker::ReadTagged(const TypeInfo& declared, Reader& reader, void* target) {
    if (reader.CurrentType() == Type::Null) {
        declared.Reset(target);
        return;
    }
    if (reader.CurrentType() == Type::WrappedObject) {
        UnpackObject(*this, reader, declared, target);
        return;
    }
    // Looked up before the declared kind, so a registered function takes the place of the built-in
    // reading of its type.
    if (const auto read = m_InternalUnpackers.find(&declared); read != m_InternalUnpackers.end()) {
        read->second(*this, reader, target);
        return;
    }
    if (ReadScalar(declared, reader, target))
        return;
    switch (declared.Kind()) {
    case TypeKind::Enum:
        ReadEnum(declared, reader, target);
        return;
    case TypeKind::List:
        ReadList(declared, reader, target);
        return;
    case TypeKind::Pointer:
    case TypeKind::Struct:
        ReadInstance(declared, reader, target);
        return;
    default:
        throw NotSupportedException("A script member cannot be a " + declared.FullName());
    }
}

bool Unpacker::ReadScalar(const TypeInfo& declared, Reader& reader, void* target) {
    switch (declared.Kind()) {
    case TypeKind::Integer: {
        // UnpackInt writes exactly 32 bits, whatever the target's width, so the number goes
        // through a local and WriteInteger stores it as the declared type.
        std::int32_t number = 0;
        UnpackInt(*this, reader, &number);
        declared.WriteInteger(target, number);
        return true;
    }
    case TypeKind::Float: {
        float number = 0;
        UnpackFloat(*this, reader, &number);
        declared.WriteFloat(target, number);
        return true;
    }
    default:
        return false;
    }
}

void Unpacker::ReadEnum(const TypeInfo& declared, Reader& reader, void* target) {
    std::string name;
    UnpackString(*this, reader, &name);
    // A member's name comes first, then a number: the text "7" stores 7 if no member is called
    // that. Other text throws in strict mode and resets the target otherwise.
    if (const EnumMember* member = declared.FindMember(name)) {
        declared.WriteInteger(target, member->Number);
    } else if (const std::optional<std::int64_t> number = ParseNumber(name)) {
        declared.WriteInteger(target, *number);
    } else if (m_Strict) {
        throw FormatException("\"" + name + "\" is no member of " + declared.FullName());
    } else {
        declared.Reset(target);
    }
}

void Unpacker::ReadList(const TypeInfo& declared, Reader& reader, void* target) {
    if (reader.CurrentType() != Type::Array) {
        Mismatch(reader);
        declared.Resize(target, 0);
        return;
    }
    const auto count = static_cast<std::size_t>(reader.ReadCollectionSize());
    // Emptied first, so that no old element survives: growing from three elements straight to five
    // would keep the first three and read into them.
    declared.Resize(target, 0);
    declared.Resize(target, count);
    for (std::size_t i = 0; i < count; ++i)
        Unpack(declared.Element(), reader, declared.At(target, i));
}

void Unpacker::ReadInstance(const TypeInfo& declared, Reader& reader, void* target) {
    if (reader.CurrentType() != Type::Object) {
        // Only an object, or null, stands where an instance belongs.
        Mismatch(reader);
        declared.Reset(target);
        return;
    }
    // This also reads the class name, which leaves the cursor at the member count.
    const TypeInfo* type = ResolveType(*this, reader, declared);
    if (!type) {
        if (m_Strict)
            throw InvalidOperationException("The script names a class that is not registered, in place of a " +
                                            declared.FullName());
        // The name is already read, so only the body is skipped here; Skip would take the member
        // count for the tag of a name.
        SkipObjectBody(*this, reader);
        declared.Reset(target);
        return;
    }
    ReadInstanceOf(*type, declared, reader, target);
}

// Starts with the cursor at the member count, behind the class name. A struct is filled where it
// lies, and a pointer gets a new instance.
void Unpacker::ReadInstanceOf(const TypeInfo& type, const TypeInfo& declared, Reader& reader, void* target) {
    if (declared.Kind() == TypeKind::Struct) {
        if (type != declared)
            throw InvalidCastException("The script holds a " + type.FullName() + " where a " + declared.FullName() +
                                       " belongs");
        // Members that the script does not mention get their defaults, not what the target held
        // before.
        declared.Reset(target);
        ReadMembers(type, reader, target);
        return;
    }
    if (declared.Kind() != TypeKind::Pointer || type.Kind() != TypeKind::Class)
        throw InvalidCastException("The script holds a " + type.FullName() + " where a " + declared.FullName() +
                                   " belongs");
    Ptr<Object> instance = type.Create();
    // The start of the complete object, from which both the members' addresses and the offset in
    // AsElement are counted.
    void* const complete = dynamic_cast<void*>(instance.Get());
    // The type is the instance's own class, so what its first instance answers holds for all: the cross cast, which
    // walks the class's bases, is asked once.
    MemberCacheEntry& members = m_Cache.Members.Get(type);
    ICustomUnpackable* custom = nullptr;
    // Until the first instance has answered, value_or(true) lets the cast run. After a "no" it is
    // left out; after a "yes" it still runs, as each instance needs its own pointer.
    if (members.ReadsItself().value_or(true)) {
        custom = dynamic_cast<ICustomUnpackable*>(instance.Get());
        members.SetReadsItself(custom != nullptr);
    }
    if (custom) {
        custom->Unpack(*this, reader);
    } else {
        ReadMembers(members, reader, complete);
        // Called once all members are in place, and not for a class that reads itself.
        instance->FieldsWritten();
    }
    // Needs the instance, so it comes before the move below. The target is set last: an error
    // while the members are read leaves the old pointer in it.
    void* const element = members.AsElement(declared.Element(), *instance, complete);
    declared.SetObject(target, std::move(instance), element);
}

void Unpacker::ReadMembers(const TypeInfo& type, Reader& reader, void* instance) {
    ReadMembers(m_Cache.Members.Get(type), reader, instance);
}

void Unpacker::ReadMembers(const MemberCacheEntry& members, Reader& reader, void* instance) {
    const std::int32_t count = reader.ReadCollectionSize();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string_view name = ReadName(reader);
        // The lookup goes by the index of the text last read, so it must follow ReadName before
        // any other text is read.
        if (const FieldInfo* field = members.Find(name, reader)) {
            Unpack(field->Type(), reader, field->Address(instance));
        } else if (m_Strict) {
            throw InvalidOperationException("unexpected field name: " + std::string(name));
        } else {
            // The value of an unknown member is passed over with all that it contains, so that the
            // next round begins at a name.
            reader.ReadType();
            Skip(*this, reader);
        }
    }
}

// Called with the tag read and its value not yet read. When it returns, the cursor is behind the
// value, and the caller gives its target a default.
void Unpacker::Mismatch(Reader& reader) {
    if (m_Strict)
        throw InvalidOperationException("unexpected type: " + Common::TypeName(ToNumber(reader.CurrentType())));
    Skip(*this, reader);
}

void Unpacker::UnpackString(Unpacker& unpacker, Reader& reader, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (reader.CurrentType() == Type::String || reader.CurrentType() == Type::StringRef) {
        text = reader.ReadString();
    } else {
        unpacker.Mismatch(reader);
        text.clear();
    }
}

void Unpacker::UnpackInt(Unpacker& unpacker, Reader& reader, void* target) {
    auto& number = *static_cast<std::int32_t*>(target);
    // Numbers are not converted between tags: a Float for an integer member throws in strict mode;
    // otherwise its 8 bytes are skipped and the member becomes 0.
    if (reader.CurrentType() == Type::Int) {
        number = reader.ReadInt();
    } else {
        unpacker.Mismatch(reader);
        number = 0;
    }
}

void Unpacker::UnpackFloat(Unpacker& unpacker, Reader& reader, void* target) {
    auto& number = *static_cast<float*>(target);
    if (reader.CurrentType() == Type::Float) {
        number = reader.ReadFloat();
    } else {
        unpacker.Mismatch(reader);
        number = 0;
    }
}

void Unpacker::UnpackBool(Unpacker& unpacker, Reader& reader, void* target) {
    auto& flag = *static_cast<bool*>(target);
    // The tag is the whole value, so there is nothing more to read.
    if (reader.CurrentType() == Type::True || reader.CurrentType() == Type::False) {
        flag = reader.CurrentType() == Type::True;
    } else {
        unpacker.Mismatch(reader);
        flag = false;
    }
}

// Reads what Packer writes for a wrapped object: the class name, then a value of its own, either
// null or an object that names its class again. A name that is not registered throws here in
// either mode, unlike that of a plain object in ReadInstance.
void Unpacker::UnpackObject(Unpacker& unpacker, Reader& reader, const TypeInfo& declared, void* target) {
    const std::string_view name = ReadName(reader);
    const TypeInfo* type = unpacker.FindClass(name, reader);
    if (!type)
        throw FormatException("The script wraps an object of " + std::string(name) + ", which is not registered");
    reader.ReadType();
    if (reader.CurrentType() == Type::Null) {
        declared.Reset(target);
        return;
    }
    // Read only to move the cursor to the member count; the class has been settled by the outer
    // name.
    if (reader.CurrentType() == Type::Object)
        ReadName(reader); // the same class again
    unpacker.ReadInstanceOf(*type, declared, reader, target);
}

const TypeInfo* Unpacker::ResolveType(Unpacker& unpacker, Reader& reader, const TypeInfo& declared) {
    if (reader.CurrentType() == Type::Object || reader.CurrentType() == Type::WrappedObject)
        return unpacker.FindClass(ReadName(reader), reader);
    return declared.Kind() == TypeKind::Pointer ? &declared.Element() : &declared;
}

const TypeInfo* Unpacker::FindClass(std::string_view name, const Reader& reader) {
    // The answer is kept by the name's index in the string table, a null one too, so a class named
    // many times in a script is looked up once.
    return m_ClassOfString.Get(reader, [&] { return m_Cache.Types.Find(name); });
}

// A member is two tagged values, its name and its content. One with a referenced name and an Int
// takes 3 + 5 = 8 bytes.
void Unpacker::SkipObjectBody(Unpacker& unpacker, Reader& reader) {
    const std::int32_t count = reader.ReadCollectionSize();
    for (std::int32_t i = 0; i < count; ++i) {
        reader.ReadType();
        Skip(unpacker, reader);
        reader.ReadType();
        Skip(unpacker, reader);
    }
}

// Passes over one value whose tag has just been read, going down into arrays and objects.
void Unpacker::Skip(Unpacker& unpacker, Reader& reader) {
    switch (reader.CurrentType()) {
    case Type::Int:
        reader.SkipBytes(4);
        return;
    case Type::Float:
        reader.SkipBytes(8);
        return;
    case Type::String:
    case Type::StringRef:
        // The text is dropped; the call moves the cursor by an index or by a length and its bytes,
        // according to the tag.
        reader.ReadString();
        return;
    case Type::Array: {
        const std::int32_t count = reader.ReadCollectionSize();
        for (std::int32_t i = 0; i < count; ++i) {
            reader.ReadType();
            Skip(unpacker, reader);
        }
        return;
    }
    case Type::Object:
        ReadName(reader);
        SkipObjectBody(unpacker, reader);
        return;
    case Type::WrappedObject:
        // Behind the name stands a complete value with its own tag, which is skipped in turn.
        ReadName(reader);
        reader.ReadType();
        Skip(unpacker, reader);
        return;
    // Null, True and False are a tag and nothing else, so the cursor is already behind them.
    default:
        return;
    }
}

} // namespace Nivora::Scenario
