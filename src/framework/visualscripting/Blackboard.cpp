#include "framework/visualscripting/Blackboard.h"

#include "framework/logging/Log.h"

namespace Nivora::VisualScripting {

bool Blackboard::Contains(std::string_view key) const {
    return ContainsKey(key) || (m_Parent && m_Parent->Contains(key));
}

Value Blackboard::GetRaw(std::string_view key) const {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end()) {
        return {};
    }
    return found->second.ProvidedType ? found->second.Provider() : found->second.Stored;
}

bool Blackboard::ContainsKey(std::string_view key) const {
    return m_Dic.contains(key);
}

bool Blackboard::Remove(std::string_view key) {
    return m_Dic.erase(std::string(key)) != 0;
}

std::vector<std::string> Blackboard::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : m_Dic) {
        keys.push_back(key);
    }
    return keys;
}

Logging::LogContext& Blackboard::Log() {
    static Logging::LogContext& context = LibraryLogs::Context().CreateContext("blackboard");
    return context;
}

Value Blackboard::Find(std::string_view key, const TypeInfo& type) const {
    if (const auto found = m_Dic.find(key); found != m_Dic.end()) {
        const Entry& entry = found->second;
        if (entry.ProvidedType == &type) {
            return entry.Provider();
        }
        if (entry.Stored.HasValue() && type.Accepts(entry.Stored)) {
            return entry.Stored;
        }
    }
    return m_Parent ? m_Parent->Find(key, type) : Value();
}

Blackboard::Entry& Blackboard::Claim(std::string_view key) {
    const auto found = m_Dic.find(key);
    Entry& entry = found != m_Dic.end() ? found->second : m_Dic[std::string(key)];
    if (entry.ProvidedType) {
        entry = {};
    }
    return entry;
}

Ptr<Blackboard> BlackboardResolver::Resolve(const Ptr<Blackboard>& src) const {
    const Ptr<Blackboard> outer = Next ? Next->Resolve(src) : src;
    return outer ? outer->Get<Ptr<Blackboard>>(Key) : nullptr;
}

} // namespace Nivora::VisualScripting
