#pragma once

#include "framework/scenario/Reader.h"
#include "framework/scenario/ReflectionCache.h"

namespace Nivora::Scenario {

class Unpacker;

/// A script class that reads its own body: the unpacker calls Unpack right after making the instance, with the class
/// name read and nothing else.
class ICustomUnpackable {
public:
    virtual ~ICustomUnpackable() = default;
    virtual void Unpack(Unpacker& unpacker, Reader& reader) = 0;
};

/// Turns the values of packed scripts into objects; one serves many scripts. The members that it understands are
/// 32-bit integers, floats, booleans, strings, enumerations (stored by member name), lists of them, registered structs
/// such as the engine's vectors and colours, and Ptrs to registered classes, each of which a script names by its full
/// name. Any other whole number or floating type is read as the integer or the float.
///
/// Strict mode throws InvalidOperationException on a value that does not fit its member ("unexpected type: Int"),
/// on a member that the class lacks ("unexpected field name: Speed") and on a class that is not registered, and
/// FormatException on an enumeration name that is no member. Otherwise, as the game reads its downloaded scripts, such
/// a value is skipped and its member zeroed, the member skipped, the object skipped and its place left null, the
/// enumeration given its zero member: what is well formed but does not fit loses only itself. A broken stream
/// (Reader) and a wrapped object of an unknown class fail in both modes.
class Unpacker {
public:
    /// Reads the value whose tag has just been read into a member of the declared type.
    using ReadFunction = std::function<void(Unpacker& unpacker, Reader& reader, void* target)>;

    /// Without a cache it looks names up in ReflectionCache::Default.
    explicit Unpacker(bool strict = false, ReflectionCache* cache = nullptr);

    bool Strict() const { return m_Strict; }
    /// Sets or replaces how a member of that type is read. Returns itself, so that calls chain.
    Unpacker& RegisterInternalUnpacker(const TypeInfo& type, ReadFunction read);

    /// The body of a whole script.
    template <class T>
    T Unpack(ByteView bytes) {
        Reader reader(bytes);
        return Unpack<T>(reader);
    }
    /// The next value. A Ptr whose class the script names otherwise throws InvalidCastException.
    template <class T>
    T Unpack(Reader& reader) {
        T value{};
        Unpack(TypeOf<T>(), reader, &value);
        return value;
    }
    /// The next value, into a member of the declared type.
    void Unpack(const TypeInfo& declared, Reader& reader, void* target);

    // The built-in readers, of the value whose tag has just been read.
    static void UnpackString(Unpacker& unpacker, Reader& reader, void* target);
    static void UnpackInt(Unpacker& unpacker, Reader& reader, void* target);
    static void UnpackFloat(Unpacker& unpacker, Reader& reader, void* target);
    static void UnpackBool(Unpacker& unpacker, Reader& reader, void* target);
    /// A wrapped object whose tag has just been read: its class, then its value as one of that class.
    static void UnpackObject(Unpacker& unpacker, Reader& reader, const TypeInfo& declared, void* target);
    /// The class that the value whose tag has just been read names, having read its name, or the declared class for
    /// a value that names none; null for a name that is not registered.
    static const TypeInfo* ResolveType(Unpacker& unpacker, Reader& reader, const TypeInfo& declared);
    /// Passes over the value whose tag has just been read, making nothing.
    static void Skip(Unpacker& unpacker, Reader& reader);

private:
    void ReadTagged(const TypeInfo& declared, Reader& reader, void* target);
    bool ReadScalar(const TypeInfo& declared, Reader& reader, void* target);
    void ReadEnum(const TypeInfo& declared, Reader& reader, void* target);
    void ReadList(const TypeInfo& declared, Reader& reader, void* target);
    void ReadInstance(const TypeInfo& declared, Reader& reader, void* target);
    void ReadInstanceOf(const TypeInfo& type, const TypeInfo& declared, Reader& reader, void* target);
    void ReadMembers(const TypeInfo& type, Reader& reader, void* instance);
    void ReadMembers(const MemberCacheEntry& members, Reader& reader, void* instance);
    /// Strict mode throws "unexpected type: {tag}"; otherwise the value is passed over.
    void Mismatch(Reader& reader);
    static void SkipObjectBody(Unpacker& unpacker, Reader& reader);
    /// The class that the name just read names, as the cache finds it, each string of a script's table looked up
    /// once.
    const TypeInfo* FindClass(std::string_view name, const Reader& reader);

    ReflectionCache& m_Cache;
    bool m_Strict = false;
    std::unordered_map<const TypeInfo*, ReadFunction> m_InternalUnpackers;
    // The classes that the strings of the last script's table name, once asked.
    StringTableMemo<const TypeInfo*> m_ClassOfString;
};

} // namespace Nivora::Scenario
