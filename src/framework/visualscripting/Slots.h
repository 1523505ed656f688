#pragma once

/// Registers a field of a parameter class as a slot, named after the field without its "m_":
///
///     VELK_SLOT(m_Error, "誤差").With(AdvancedAttribute{});
#define VELK_SLOT(name, ...) ::Nivora::VisualScripting::MarkAsSlot(VELK_FIELD(name) __VA_OPT__(, ) __VA_ARGS__)

namespace Nivora::VisualScripting {

struct SlotAttribute {
    std::string Name;
};

struct DescAttribute {
    std::string Desc;
};

struct DefaultValueAttribute {
    Value Target;
    bool DontEdit = false;
};

/// The slot cannot be bound to a blackboard key.
struct DontOverrideAttribute {};
/// The slot's value is itself a key, and so cannot be bound either.
struct BlackboardKeyAttribute {};
/// The slot's key is fixed by its parameter class.
struct ConstSlotAttribute {};
struct AdvancedAttribute {};
struct HideInAutoEditorAttribute {};

FieldInfo& MarkAsSlot(FieldInfo& field, std::string description = {});

/// The slots of one parameter class.
class SlotAttributeCache {
public:
    struct Entry {
        std::string Name;
        const FieldInfo* MemberInfo = nullptr;
        bool HideInAutoEditor = false;
        bool DontOverride = false;
        bool Advanced = false;
        std::string Desc;
        TypeRef Type;
        bool Enabled = true;
        Value DefaultValue;
        bool BlackboardKey = false;

        const std::string& DisplayName() const { return Desc.empty() ? Name : Desc; }
    };

    static const SlotAttributeCache& Get(const TypeInfo& type);

    /// By the member's name, else by the slot's; null if there is none.
    const Entry* GetEntryFromFieldName(std::string_view name) const;

    /// The class's own slots first, then those of each base in turn.
    std::vector<Entry> OrderedEntries;
    /// Of two slots with one name, the base's.
    std::map<std::string, Entry, std::less<>> NameToField;
};

} // namespace Nivora::VisualScripting
