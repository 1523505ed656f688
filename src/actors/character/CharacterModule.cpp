#include "actors/character/CharacterModule.h"

namespace Velk {

void CharacterModule::StoreActive(bool active) {
    m_IsActive = active;
    if (m_TickList)
        m_TickList->SetActive(*this, active);
}

void CharacterModule::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    StoreActive(active);
    if (active)
        OnActive();
    else
        OnDeactive();
}

void CharacterModule::NotifyAttach(Character& character) {
    StoreActive(DefaultActiveState());
    OnAttach(character);
}

void CharacterModule::NotifyDetach() {
    SetActive(false);
    OnDetach();
}

void CharacterModule::NotifyReset() {
    SetActive(DefaultActiveState());
    OnReset();
}

void TickModuleList::Add(const Ptr<CharacterModule>& module, ITickModule& tick) {
    // A character's build registers its usual modules one by one: room for them all at the first.
    constexpr std::size_t USUAL_COUNT = 16;
    if (m_Modules.empty())
        m_Modules.reserve(USUAL_COUNT);
    m_Modules.push_back({module, &tick, false, module->IsActive()});
    module->m_TickList = this;
}

TickModuleList::~TickModuleList() {
    for (const Entry& entry : m_Modules)
        if (entry.module->m_TickList == this)
            entry.module->m_TickList = nullptr;
}

void TickModuleList::Remove(const CharacterModule& module) {
    const auto at = std::find_if(m_Modules.begin(), m_Modules.end(),
                                 [&module](const Entry& e) { return e.tick && e.module.Get() == &module; });
    if (at == m_Modules.end())
        return;
    if (at->module->m_TickList == this)
        at->module->m_TickList = nullptr;
    if (m_Current >= 0) {
        // Left in its place, off, until the pass ends: it may be the module updating, which detached itself.
        at->tick = nullptr;
        return;
    }
    m_Modules.erase(at);
}

void TickModuleList::SetDormant(const CharacterModule& module, bool dormant) {
    for (Entry& entry : m_Modules)
        if (entry.tick && entry.module.Get() == &module)
            entry.isDormant = dormant;
}

void TickModuleList::SetActive(const CharacterModule& module, bool active) {
    for (Entry& entry : m_Modules)
        if (entry.tick && entry.module.Get() == &module)
            entry.isActive = active;
}

void TickModuleList::Update() {
    // The count is taken once: a module attached during the pass is first updated in the next frame.
    const auto count = static_cast<std::ptrdiff_t>(m_Modules.size());
    for (m_Current = 0; m_Current < count; ++m_Current) {
        // The list may grow during the call, so the entry is not read after it.
        const Entry& entry = m_Modules[static_cast<std::size_t>(m_Current)];
        // A dormant or switched-off entry is told apart without reading its module: every enemy has modules that
        // wait for a request on most frames, and others that are off.
        if (entry.tick && !entry.isDormant && entry.isActive)
            entry.tick->Update();
    }
    m_Current = -1;
    std::erase_if(m_Modules, [](const Entry& e) { return e.tick == nullptr; });
}

const Value* CharacterModuleBackupValue::Find(const std::string& key) const {
    const auto found = m_ModuleBackupValueList.find(key);
    return found == m_ModuleBackupValueList.end() ? nullptr : &found->second;
}

} // namespace Velk
