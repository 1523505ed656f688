#include "framework/scenario/ReflectionCache.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/TypeRegistry.h"

namespace Nivora::Scenario {
namespace {

std::unique_ptr<ReflectionCache> defaultCache;
const ProcessReset reset([] { defaultCache.reset(); });

bool IsScriptClass(const TypeInfo& type) {
    return (type.Kind() == TypeKind::Class && type.CanCreate()) ||
           (type.Kind() == TypeKind::Struct && type.IsRegistered());
}

const TypeInfo* FindByFullName(const std::string& fullName) {
    try {
        const TypeInfo* type = TypeRegistry::Find(fullName);
        return type && type->FullName() == fullName && IsScriptClass(*type) ? type : nullptr;
    } catch (const ArgumentException&) {
        return nullptr; // the tail of several names, which is no full name
    }
}

} // namespace

const TypeInfo* TypeCache::Find(const std::string& fullName) {
    const auto [found, added] = m_Types.try_emplace(fullName, nullptr);
    if (added)
        found->second = FindByFullName(fullName);
    return found->second;
}

MemberCacheEntry::MemberCacheEntry(const TypeInfo& type) {
    for (const FieldInfo& field : type.Fields())
        m_Members[field.Name()] = &field;
}

const FieldInfo* MemberCacheEntry::Find(const std::string& name) const {
    const auto found = m_Members.find(name);
    return found == m_Members.end() ? nullptr : found->second;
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
