/*
 * Finds classes and members by name in tables that fill on first use. TypeCache gains one name at
 * a time, while a class's member table is built whole when MemberCache is first asked for it.
 * Entries point to type and field descriptions that the caches do not own.
 */
#include "framework/scenario/ReflectionCache.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"

namespace Nivora::Scenario {
namespace {

std::unique_ptr<ReflectionCache> defaultCache;
// Once this has run, a reference taken earlier from Default no longer refers to a living cache.
const ProcessReset reset([] { defaultCache.reset(); });

bool IsScriptClass(const TypeInfo& type) {
    return (type.Kind() == TypeKind::Class && type.CanCreate()) ||
           (type.Kind() == TypeKind::Struct && type.IsRegistered());
}

const TypeInfo* FindByFullName(const std::string& fullName) {
    try {
        const TypeInfo* type = TypeRegistry::Find(fullName);
        // The registry can also match the tail of a name, so the full name is compared once more.
        return type && type->FullName() == fullName && IsScriptClass(*type) ? type : nullptr;
    } catch (const ArgumentException&) {
        return nullptr; // the tail of several names, which is no full name
    }
}

} // namespace

const TypeInfo* TypeCache::Find(std::string_view fullName) {
    if (const auto found = m_Types.find(fullName); found != m_Types.end())
        return found->second;
    // A hit needs no new string. On a miss the name is moved into the map only after the search
    // has used it.
    std::string name(fullName);
    const TypeInfo* type = FindByFullName(name);
    m_Types.emplace(std::move(name), type);
    return type;
}

MemberCacheEntry::MemberCacheEntry(const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields())
        m_Members[field.Name()] = &field;
}

const FieldInfo* MemberCacheEntry::Find(std::string_view name) const {
    const auto found = m_Members.find(name);
    return found == m_Members.end() ? nullptr : found->second;
}

const FieldInfo* MemberCacheEntry::Find(std::string_view name, const Reader& reader) const {
    return m_ByString.Get(reader, [&] { return Find(name); });
}

// The cast is kept as an offset: if the element part lies 16 bytes into the first instance, it is
// taken 16 bytes into the next. Asking for another element class replaces the offset.
void* MemberCacheEntry::AsElement(const TypeInfo& element, Object& instance, void* complete) {
    if (m_CastElement != &element) {
        void* const cast = element.FromObject(&instance);
        m_CastElement = &element;
        m_CastOffset = cast ? std::optional(static_cast<char*>(cast) - static_cast<char*>(complete)) : std::nullopt;
    }
    return m_CastOffset ? static_cast<char*>(complete) + *m_CastOffset : nullptr;
}

MemberCacheEntry& MemberCache::Get(const TypeInfo& type) {
    std::unique_ptr<MemberCacheEntry>& entry = m_Entries[&type];
    if (!entry)
        entry = std::make_unique<MemberCacheEntry>(type);
    return *entry;
}

ReflectionCache& ReflectionCache::Default() {
    if (!defaultCache)
        defaultCache = std::make_unique<ReflectionCache>();
    return *defaultCache;
}

} // namespace Nivora::Scenario
