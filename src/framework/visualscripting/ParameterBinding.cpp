/*
 * Connects an element's slots to the author's constants or to blackboard keys. A binding searches
 * the parameter's entries for its slot name: an entry gives it a key to read at run time, and
 * without one the constant is fetched from the field through reflection.
 */
#include "framework/visualscripting/ParameterBinding.h"

#include "framework/visualscripting/DerivingContext.h"
#include "framework/visualscripting/Slots.h"

namespace Nivora::VisualScripting {

VELK_REGISTER(OverridableEntry) {
    VELK_FIELDS(m_Key, m_Slot);
}

VELK_REGISTER(ParameterHolder) {
    VELK_FIELDS(m_Overridables);
}

void ParameterHolder::Blackboard(std::string slotName, std::string path) {
    m_Overridables.push_back({std::move(path), std::move(slotName)});
}

KeyPrefix::KeyPrefix() {
    if (const std::string& prefix = DerivingContext::CurrentPrefix(); !prefix.empty()) {
        // A copy, since the context's own string changes with the next push or pop.
        m_Prefix = std::make_unique<const std::string>(prefix);
    }
}

const OverridableEntry* ParameterBindingBase::RetrieveEntry(const ParameterHolder& param) const {
    const auto found = std::ranges::find(param.Overridables(), std::string_view(m_Key), &OverridableEntry::m_Slot);
    // The pointer leads into the parameter's own list and holds only until that list is changed.
    return found == param.Overridables().end() ? nullptr : &*found;
}

namespace {

const auto& SlotOf(const ParameterHolder& param, const char* key) {
    const auto& slots = SlotAttributeCache::Get(param.GetTypeInfo()).NameToField;
    const auto found = slots.find(std::string_view(key));
    if (found == slots.end()) {
        throw KeyNotFoundException(param.GetTypeInfo().Name() + " has no slot " + key);
    }
    return found->second;
}

} // namespace

Value ParameterBindingBase::GetConstValue(const ParameterHolder& param) const {
    return SlotOf(param, m_Key).MemberInfo->Get(param);
}

void ParameterBindingBase::CheckSlot(const ParameterHolder& param) const {
    SlotOf(param, m_Key);
}

void ParameterBindingBase::Bind(const ParameterUser& user) {
    const OverridableEntry* entry = RetrieveEntry(user.GetParameterHolder());
    // The prefix is applied once, here: "a/" and "hp" are kept as "a/hp", and later reads use that
    // key.
    m_BoundKey = entry ? std::optional(user.Decorate(entry->m_Key)) : std::nullopt;
    // GetInPlace reads through the slot without naming a key, so a slot left from an earlier key
    // must not outlive it.
    m_Slot = {};
    m_IsPrepared = true;
}

} // namespace Nivora::VisualScripting
