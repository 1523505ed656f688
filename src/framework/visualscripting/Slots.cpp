/*
 * Turns the reflected fields of a parameter class into its table of slots, leaving out fields
 * without a SlotAttribute. MarkAsSlot attaches the attributes at registration; Get builds a
 * class's table at the first request and returns the same one from then on, so a class must be
 * fully registered before it is asked for.
 */
#include "framework/visualscripting/Slots.h"

namespace Nivora::VisualScripting {
namespace {

// The entry points at the field, which must therefore stay in place as long as the table lives.
SlotAttributeCache::Entry Describe(const FieldInfo& field, const SlotAttribute& slot) {
    const auto* description = FindAttribute<DescAttribute>(field);
    const auto* defaultValue = FindAttribute<DefaultValueAttribute>(field);
    const bool isKey = FindAttribute<BlackboardKeyAttribute>(field) != nullptr;
    return {.Name = slot.Name,
            .MemberInfo = &field,
            .HideInAutoEditor = FindAttribute<HideInAutoEditorAttribute>(field) != nullptr,
            .DontOverride = isKey || FindAttribute<DontOverrideAttribute>(field),
            .Advanced = FindAttribute<AdvancedAttribute>(field) != nullptr,
            .Desc = description ? description->Desc : "",
            .Type = field.Type(),
            .Enabled = !defaultValue || !defaultValue->DontEdit,
            .DefaultValue = defaultValue ? defaultValue->Target : Value(),
            .BlackboardKey = isKey};
}

/// `fields` are those of `type` as the most derived class lists them: the bases' in turn, then its own.
void AddSlots(const TypeInfo& type, std::span<const FieldInfo> fields, SlotAttributeCache& table) {
    // Skips the bases' fields to reach the class's own. With bases of 2 and 3 fields and 1 of its
    // own, `fields` has 6 and the own one is at index 5.
    std::size_t inherited = 0;
    for (const TypeInfo* base : type.Bases()) {
        inherited += base->Fields().size();
    }
    for (const FieldInfo& field : fields.subspan(inherited)) {
        if (const auto* slot = FindAttribute<SlotAttribute>(field)) {
            // The bases are visited after this loop and assign over an equal name, while
            // OrderedEntries keeps both.
            table.NameToField[slot->Name] = table.OrderedEntries.emplace_back(Describe(field, *slot));
        }
    }
    for (const TypeInfo* base : type.Bases()) {
        AddSlots(*base, fields.first(base->Fields().size()), table);
        // Moves on to the next base's share: after a base of 2 fields, the next one starts at
        // index 2.
        fields = fields.subspan(base->Fields().size());
    }
}

} // namespace

FieldInfo& MarkAsSlot(FieldInfo& field, std::string description) {
    // "m_Duration" becomes "Duration", the key that a ParameterBinding must be given to find the
    // slot. A name without "m_" is kept whole.
    field.With(SlotAttribute{field.Name().substr(field.Name().starts_with("m_") ? 2 : 0)});
    return description.empty() ? field : field.With(DescAttribute{std::move(description)});
}

const SlotAttributeCache& SlotAttributeCache::Get(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, SlotAttributeCache> types;
    const auto [found, isNew] = types.try_emplace(&type);
    if (isNew) {
        AddSlots(type, type.Fields(), found->second);
    }
    // Growth of an unordered_map does not move its elements, so callers may hold on to the
    // reference.
    return found->second;
}

const SlotAttributeCache::Entry* SlotAttributeCache::GetEntryFromFieldName(std::string_view name) const {
    // All member names are tried before any slot name. Of equal names the first in the list is
    // found, the derived class's, whereas NameToField gives the base's.
    auto found = std::ranges::find(OrderedEntries, name,
                                   [](const Entry& entry) -> std::string_view { return entry.MemberInfo->Name(); });
    if (found == OrderedEntries.end()) {
        found = std::ranges::find(OrderedEntries, name, &Entry::Name);
    }
    return found == OrderedEntries.end() ? nullptr : &*found;
}

} // namespace Nivora::VisualScripting
