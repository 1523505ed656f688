/*
 * Stores values or providers by key and answers a typed read from the nearest board of the parent
 * chain whose entry fits the type. Access by name looks the key up; access through a
 * BlackboardSlot uses entry addresses that Locate recorded, which hold while the slot's generation
 * equals the board's. Every path that inserts or erases a key therefore calls KeysChanged, while
 * changes within an entry do not. Once a new value is stored, Hold must renew what the entry
 * caches about it.
 */
#include "framework/visualscripting/Blackboard.h"

#include "framework/logging/Log.h"

namespace Nivora::VisualScripting {

void Blackboard::SpreadChange() {
    // Each board takes its own number from the shared count: if that stands at 7, this board gets
    // 8 and two childless children get 9 and 10.
    m_ChainGeneration = ++s_KeyGeneration;
    for (const Weak<Blackboard>& child : m_Children) {
        if (child) {
            child->SpreadChange();
        }
    }
}

Blackboard::Blackboard(Ptr<Blackboard> parent) : m_Parent(std::move(parent)) {
    if (m_Parent) {
        // A child that is gone leaves its handle empty in the list. The empty ones are swept only when the list is
        // full, so that making or dropping a child costs the same however many siblings it has: a group's members come
        // and go by the hundred under one board.
        std::vector<Weak<Blackboard>>& siblings = m_Parent->m_Children;
        if (siblings.size() == siblings.capacity()) {
            std::erase_if(siblings, [](const Weak<Blackboard>& child) { return !child; });
        }
        siblings.emplace_back(this);
    }
    // Moves the board off generation 0, which an unused slot carries too; otherwise Chain would
    // take such a slot for an up-to-date one and never locate its key.
    KeysChanged();
}

Blackboard::~Blackboard() = default;

void Blackboard::Clear() {
    if (!m_Dic.empty()) {
        m_Dic.clear();
        KeysChanged();
    }
}

bool Blackboard::Contains(std::string_view key) const {
    return ContainsKey(key) || (m_Parent && m_Parent->Contains(key));
}

Value Blackboard::GetRaw(std::string_view key) const {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end()) {
        return {};
    }
    // A provider runs anew on each call. A blanked entry has neither provider nor value and so
    // answers none.
    return found->second.ProvidedType ? found->second.Provider() : found->second.Stored;
}

bool Blackboard::ContainsKey(std::string_view key) const {
    const auto found = m_Dic.find(key);
    return found != m_Dic.end() && !IsBlank(found->second);
}

bool Blackboard::Remove(std::string_view key) {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end()) {
        return false;
    }
    // A blanked key is erased too but reported as not held. The slots must look again in either
    // case, as they may keep the address of the erased entry.
    const bool held = !IsBlank(found->second);
    m_Dic.erase(found);
    KeysChanged();
    return held;
}

std::vector<std::string> Blackboard::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_Dic) {
        if (!IsBlank(entry)) {
            keys.push_back(key);
        }
    }
    return keys;
}

void Blackboard::Blank() {
    for (auto& [key, entry] : m_Dic) {
        // Assigning in place keeps the entry's address, so slots stay valid without a new
        // generation. The flag must follow, since the assignment resets it.
        entry = {};
        entry.Blanked = true;
    }
}

Logging::LogContext& Blackboard::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("blackboard");
    return context;
}

bool Blackboard::Answers(const Entry& entry, const TypeInfo& type) {
    // A provider answers only a read of exactly its type, a stored value any read whose type
    // accepts it. An entry that does not answer lets the search go on to the parents.
    return entry.ProvidedType == &type || (entry.Stored.HasValue() && type.Accepts(entry.Stored));
}

Value Blackboard::ValueOf(const Entry& entry, const TypeInfo& type) {
    return entry.ProvidedType == &type ? entry.Provider() : entry.Stored;
}

Value Blackboard::Find(std::string_view key, const TypeInfo& type) const {
    if (const auto found = m_Dic.find(key); found != m_Dic.end() && Answers(found->second, type)) {
        return ValueOf(found->second, type);
    }
    return m_Parent ? m_Parent->Find(key, type) : Value();
}

Value Blackboard::Find(std::string_view key, const TypeInfo& type, BlackboardSlot& slot) const {
    if (!Chain(key, slot)) {
        return Find(key, type);
    }
    for (std::size_t i = 0; i < slot.m_Depth; ++i) {
        if (const auto* entry = static_cast<const Entry*>(slot.EntryAt(i)); entry && Answers(*entry, type)) {
            return ValueOf(*entry, type);
        }
    }
    return {};
}

void Blackboard::Locate(std::string_view key, BlackboardSlot& slot) const {
    // Recorded even when the chain proves too long: the depth then stays 0, and later reads go
    // straight to the lookup by name until the generation changes.
    slot.m_Generation = m_ChainGeneration;
    slot.m_Nearest = nullptr;
    slot.m_Depth = 0;
    std::array<const void*, BlackboardSlot::MAX_DEPTH> entries{};
    std::size_t depth = 0;
    for (const Blackboard* board = this; board; board = board->m_Parent.Get()) {
        if (depth == BlackboardSlot::MAX_DEPTH) {
            return;
        }
        const auto found = board->m_Dic.find(key);
        // The map's elements keep their addresses when it rehashes, so the pointer holds until the
        // key is erased. A board without the key still takes a place: if only the grandparent has
        // it, the entries are none, none and its address, with depth 3.
        entries[depth++] = found != board->m_Dic.end() ? &found->second : nullptr;
    }
    slot.m_Nearest = entries[0];
    std::copy(entries.begin() + 1, entries.end(), slot.m_Deeper.begin());
    slot.m_Depth = depth;
}

Blackboard::Entry& Blackboard::Claim(std::string_view key) {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end()) {
        // A new key may now answer before a parent's, and slots have recorded its place here as
        // empty, so they must look again.
        KeysChanged();
    }
    Entry& entry = found != m_Dic.end() ? found->second : m_Dic[std::string(key)];
    if (entry.ProvidedType) {
        entry = {};
    }
    return entry;
}

Blackboard::Entry& Blackboard::Claim(std::string_view key, BlackboardSlot& slot) {
    // Only the nearest entry may be written. When the key lies just in a parent, the write goes on
    // to create one here, which leaves this slot out of date until its next use.
    if (Chain(key, slot) && slot.m_Nearest) {
        // The slot was found on this blackboard, whose entries it may therefore change.
        auto& entry = *static_cast<Entry*>(const_cast<void*>(slot.m_Nearest));
        if (entry.ProvidedType) {
            entry = {};
        }
        return entry;
    }
    return Claim(key);
}

void Blackboard::Hold(Entry& entry) {
    entry.Blanked = false;
    entry.Held = nullptr;
    entry.HeldLifeline = nullptr;
    // The cast belongs to the previous object; without this reset, a reader of the same type would
    // be handed the old pointer.
    entry.CastType = nullptr;
    entry.Cast = nullptr;
    entry.StoredData = entry.Stored.Data();
    const TypeInfo* const type = entry.Stored.StoredType();
    if (!type || !entry.Stored.GetObject()) {
        entry.Holds = Holding::Nothing;
    } else if (type == &TypeOf<Ptr<Object>>()) {
        entry.Holds = Holding::Owned;
        entry.Held = entry.Stored.GetObject();
    } else if (type == &TypeOf<Weak<Object>>()) {
        entry.Holds = Holding::Weakly;
        // The lifeline is kept rather than the object, so that readers can test its target on each
        // read and notice when the object has gone.
        entry.HeldLifeline = static_cast<const Engine::Detail::Lifeline*>(entry.Stored.As<Weak<Object>>().Identity());
    } else {
        entry.Holds = Holding::Other;
    }
}

bool Blackboard::IsStoredAlready(const Value& stored, const Object* object, bool isOwning) {
    if (!object) {
        return !stored.StoredType();
    }
    const TypeInfo& held = isOwning ? TypeOf<Ptr<Object>>() : TypeOf<Weak<Object>>();
    return stored.StoredType() == &held && stored.GetObject() == object;
}

Ptr<Blackboard> BlackboardResolver::Resolve(const Ptr<Blackboard>& src) const {
    // The innermost Next is resolved first: key c with next b, whose next is a, reads a from the
    // source, b from that board and c from the last. Each step also searches the parents of the
    // board it has reached.
    const Ptr<Blackboard> outer = Next ? Next->Resolve(src) : src;
    return outer ? outer->Get<Ptr<Blackboard>>(Key) : nullptr;
}

} // namespace Nivora::VisualScripting
