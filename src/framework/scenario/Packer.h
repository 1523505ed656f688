#pragma once

#include "engine/crypto/Bytes.h"
#include "framework/scenario/Common.h"
#include "framework/scenario/ReflectionCache.h"
#include "framework/scenario/Schema.h"

namespace Nivora::Scenario {

/// One writing of one script: the body goes to a buffer first, while its strings gather in the table, and Finish
/// puts the version and the table before it.
class PackingContext {
public:
    /// The string's index in the table, which it joins at the end on first use.
    std::int16_t Resolve(const std::string& text);

    void EmitType(Common::Type type);
    /// Throws InvalidOperationException for a number beyond 32,767: the format cannot hold it.
    void EmitShort(std::size_t number);
    void EmitInt(std::int32_t number);
    /// As an 8-byte double.
    void EmitFloat(float number);
    void EmitBytes(ByteView bytes);
    void PackNull() { EmitType(Common::Type::Null); }
    /// In place with `dontResolve`, otherwise by its index in the table.
    void PackString(const std::string& text, bool dontResolve = false);

    /// The whole script: version, table, body.
    Bytes Finish(std::int16_t version) const;

private:
    void Append(std::uint64_t bits, int count);

    std::unordered_map<std::string, std::int16_t> m_Dic;
    std::vector<std::string> m_List;
    Bytes m_Body;
};

/// Writes scripts of objects by a schema: every object with all the fields that its class lists there, in their
/// label order; names, strings and enumeration members by their index in the string table. Only the authoring side
/// writes scripts; the game reads them (Unpacker).
class Packer {
public:
    static constexpr std::int16_t Version = 1;

    /// Without a cache it looks members up in ReflectionCache::Default.
    explicit Packer(Schema schema, ReflectionCache* cache = nullptr);

    /// Throws InvalidOperationException "invalid type: {name}" for a class that the schema does not list, and
    /// "invalid field" for a listed field that the class lacks.
    template <class T>
    Bytes Pack(const T& root) {
        return Pack(TypeOf<T>(), &root);
    }
    Bytes Pack(const TypeInfo& type, const void* root);
    void Pack(const TypeInfo& type, const void* root, std::ostream& stream);

private:
    void PackInternal(const TypeInfo& declared, PackingContext& context, const void* value, bool wrapped);
    void PackInstance(const TypeInfo& declared, const TypeInfo& actual, PackingContext& context, const void* instance,
                      bool wrapped);

    Schema m_Schema;
    ReflectionCache& m_Cache;
};

} // namespace Nivora::Scenario
