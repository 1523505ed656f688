/*
 * Turns an object graph into the bytes of a script by walking it through reflection. Pack makes
 * one context; PackInternal chooses the encoding by the declared kind, and PackInstance hands each
 * field back to it, so the two recurse down the graph. The context gathers the body and the string
 * table side by side, which is why Finish may run only after the walk, when the table is complete.
 */
#include "framework/scenario/Packer.h"

#include "engine/core/Error.h"

#include <ostream>

namespace Nivora::Scenario {

using Common::Type;

namespace {

constexpr std::size_t MAX_SHORT = std::numeric_limits<std::int16_t>::max();

} // namespace

// Indexes are given out in order of first use: packing "a", "b", "a" gives 0, 1, 0. The list keeps
// the table's order and the map finds repeats, so both must grow together.
std::int16_t PackingContext::Resolve(const std::string& text) {
    const auto found = m_Dic.find(text);
    if (found != m_Dic.end())
        return found->second;
    // The table's count is written as a signed 16-bit number, so it stops at 32,767 strings and
    // the highest index is 32,766.
    if (m_List.size() >= MAX_SHORT)
        throw InvalidOperationException("A script cannot hold more than 32,767 strings");
    const auto index = static_cast<std::int16_t>(m_List.size());
    m_List.push_back(text);
    m_Dic.emplace(text, index);
    return index;
}

// Writes the lowest byte first: Append(0x0102, 2) adds 02, then 01.
void PackingContext::Append(std::uint64_t bits, int count) {
    for (int i = 0; i < count; ++i)
        m_Body.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PackingContext::EmitType(Type type) {
    m_Body.push_back(ToNumber(type));
}

void PackingContext::EmitShort(std::size_t number) {
    if (number > MAX_SHORT)
        throw InvalidOperationException("A script cannot hold " + std::to_string(number) +
                                        " elements, members or bytes in one value");
    Append(number, 2);
}

void PackingContext::EmitInt(std::int32_t number) {
    Append(static_cast<std::uint32_t>(number), 4);
}

// Widening a float to a double is exact, so Reader::ReadFloat gets the same number back when it
// narrows it.
void PackingContext::EmitFloat(float number) {
    Append(std::bit_cast<std::uint64_t>(static_cast<double>(number)), 8);
}

void PackingContext::EmitBytes(ByteView bytes) {
    m_Body.insert(m_Body.end(), bytes.begin(), bytes.end());
}

void PackingContext::PackString(const std::string& text, bool dontResolve) {
    if (dontResolve) {
        EmitType(Type::String);
        EmitShort(text.size());
        EmitBytes(AsBytes(text));
    } else {
        EmitType(Type::StringRef);
        Append(static_cast<std::uint16_t>(Resolve(text)), 2);
    }
}

// The table's own strings are written in place, as there is no table yet to refer to. A script
// whose root is the string "Hi" becomes 01 00 (version), 0A 01 00 (array of one), 0C 02 00 48 69
// (the text), then the body 0D 00 00 (reference to string 0).
Bytes PackingContext::Finish(std::int16_t version) const {
    PackingContext head;
    head.Append(static_cast<std::uint16_t>(version), 2);
    head.EmitType(Type::Array);
    head.EmitShort(m_List.size());
    for (const std::string& text : m_List)
        head.PackString(text, true);
    head.EmitBytes(m_Body);
    // A member of a local object is not moved on return by itself: without std::move the whole
    // script would be copied.
    return std::move(head.m_Body);
}

Packer::Packer(Schema schema, ReflectionCache* cache)
    : m_Schema(std::move(schema)), m_Cache(cache ? *cache : ReflectionCache::Default()) {}

Bytes Packer::Pack(const TypeInfo& type, const void* root) {
    PackingContext context;
    PackInternal(type, context, root, false);
    return context.Finish(Version);
}

void Packer::Pack(const TypeInfo& type, const void* root, std::ostream& stream) {
    // The script is complete before the stream is touched, so an error in packing writes nothing
    // to it.
    const Bytes script = Pack(type, root);
    stream.write(reinterpret_cast<const char*>(script.data()), static_cast<std::streamsize>(script.size()));
    stream.flush();
}

void Packer::PackInternal(const TypeInfo& declared, PackingContext& context, const void* value, bool wrapped) {
    switch (declared.Kind()) {
    case TypeKind::Integer:
        context.EmitType(Type::Int);
        context.EmitInt(static_cast<std::int32_t>(declared.ReadInteger(value)));
        return;
    case TypeKind::Float:
        context.EmitType(Type::Float);
        context.EmitFloat(static_cast<float>(declared.ReadFloat(value)));
        return;
    case TypeKind::Text:
        context.PackString(*static_cast<const std::string*>(value));
        return;
    case TypeKind::Bool:
        context.EmitType(*static_cast<const bool*>(value) ? Type::True : Type::False);
        return;
    case TypeKind::List: {
        const std::size_t count = declared.Count(value);
        context.EmitType(Type::Array);
        context.EmitShort(count);
        // Elements start with `wrapped` false, so each one whose class asks for a wrapper gets its
        // own.
        for (std::size_t i = 0; i < count; ++i)
            PackInternal(declared.Element(), context, declared.At(value, i), false);
        return;
    }
    case TypeKind::Enum:
        context.PackString(declared.ToString(value));
        return;
    case TypeKind::Pointer: {
        // The dynamic_cast to void gives the start of the complete object, whichever base the
        // pointer is declared as. Member addresses are counted from there, because the member
        // table is that of the object's own class.
        Object* object = declared.GetObject(value);
        if (!object) {
            context.PackNull();
            return;
        }
        PackInstance(declared.Element(), object->GetTypeInfo(), context, dynamic_cast<const void*>(object), wrapped);
        return;
    }
    case TypeKind::Struct:
        PackInstance(declared, declared, context, value, wrapped);
        return;
    default:
        throw InvalidOperationException("invalid type: " + declared.FullName());
    }
}

void Packer::PackInstance(const TypeInfo& declared, const TypeInfo& actual, PackingContext& context,
                          const void* instance, bool wrapped) {
    // The declared class comes first, since its entry decides whether the value is wrapped. The
    // object's own class serves only when the schema does not list the declared one.
    const TypeDef* type = m_Schema.TryGetTypeFromFullName(declared.FullName());
    if (!type)
        type = m_Schema.TryGetTypeFromFullName(actual.FullName());
    if (!type)
        throw InvalidOperationException("invalid type: " + actual.FullName());
    // A wrapped value is tag 14 and the class name, then the plain object: tag 11, the name again,
    // the field count and the fields. The second call passes the actual class as the declared one,
    // so its own field list is written, and `wrapped` as true, without which a class marked as
    // wrapped would wrap itself without end.
    if (!wrapped && type->Wrapped) {
        context.EmitType(Type::WrappedObject);
        context.PackString(actual.FullName());
        PackInstance(actual, actual, context, instance, true);
        return;
    }
    const MemberCacheEntry& members = m_Cache.Members.Get(actual);
    context.EmitType(Type::Object);
    context.PackString(type->FullName);
    context.EmitShort(type->Fields.size());
    for (const FieldDef& field : type->Fields) {
        const FieldInfo* member = members.Find(field.FullName);
        if (!member)
            throw InvalidOperationException("invalid field");
        context.PackString(field.FullName);
        PackInternal(member->Type(), context, member->Address(instance), false);
    }
}

} // namespace Nivora::Scenario
