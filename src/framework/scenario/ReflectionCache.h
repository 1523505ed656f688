#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/core/containers/TextMap.h"
#include "framework/scenario/Reader.h"

namespace Nivora::Scenario {

/// The script classes by full name ("Velk.WaitEpisodeCommand", "Engine.Vector3"): a registered class that can be
/// created or a registered struct. A name is looked up once: a miss is kept too, so a name that was not found once is
/// not found later.
class TypeCache {
public:
    /// Null when no such class is registered. Only a full name counts, never the tail of one.
    const TypeInfo* Find(std::string_view fullName);

private:
    TextMap<const TypeInfo*> m_Types;
};

/// The script members of one class: its registered fields, its bases' among them, by name.
class MemberCacheEntry {
public:
    explicit MemberCacheEntry(const TypeInfo& type);

    const FieldInfo* Find(std::string_view name) const;
    /// The same for the name just read from the script's table: each of its strings is looked up once a script.
    const FieldInfo* Find(std::string_view name, const Reader& reader) const;
    /// An instance of the class, whose complete object lies at `complete`, as its base `element`; null when that is
    /// none of its bases. The first instance is cast, and every later one lies alike.
    void* AsElement(const TypeInfo& element, Object& instance, void* complete);

    /// Whether instances of the class read themselves, once the first one has been asked: none until then.
    std::optional<bool> ReadsItself() const { return m_ReadsItself; }
    void SetReadsItself(bool readsItself) { m_ReadsItself = readsItself; }

private:
    TextMap<const FieldInfo*> m_Members;
    std::optional<bool> m_ReadsItself;
    // The members that the strings of the last script's table name, once asked.
    mutable StringTableMemo<const FieldInfo*> m_ByString;
    // Where the instances' part of the element class last asked for lies from their complete objects.
    const TypeInfo* m_CastElement = nullptr;
    std::optional<std::ptrdiff_t> m_CastOffset;
};

/// The member tables of every class, each made on first use.
class MemberCache {
public:
    MemberCacheEntry& Get(const TypeInfo& type);

private:
    std::unordered_map<const TypeInfo*, std::unique_ptr<MemberCacheEntry>> m_Entries;
};

/// What readers and writers look names up in. The default one is shared by all that are made without one.
class ReflectionCache {
public:
    static ReflectionCache& Default();

    TypeCache Types;
    MemberCache Members;
};

} // namespace Nivora::Scenario
