#include "actors/character/CharacterModule.h"

namespace Velk {

void CharacterModule::SetActive(bool active) {
    if (m_IsActive == active)
        return;
    m_IsActive = active;
    if (active)
        OnActive();
    else
        OnDeactive();
}

void CharacterModule::NotifyAttach(Character& character) {
    m_IsActive = DefaultActiveState();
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
    m_Modules.push_back({module, &tick});
}

void TickModuleList::Remove(const CharacterModule& module) {
    const auto at = std::find_if(m_Modules.begin(), m_Modules.end(),
                                 [&module](const Entry& e) { return e.module.Get() == &module; });
    if (at == m_Modules.end())
        return;
    const std::ptrdiff_t index = at - m_Modules.begin();
    m_Modules.erase(at);
    if (m_Current >= 0 && index <= m_Current)
        --m_Current;
}

void TickModuleList::Update() {
    for (m_Current = 0; m_Current < static_cast<std::ptrdiff_t>(m_Modules.size()); ++m_Current) {
        // Kept for the call: the module may detach itself.
        const Ptr<CharacterModule> module = m_Modules[static_cast<std::size_t>(m_Current)].module;
        ITickModule* const tick = m_Modules[static_cast<std::size_t>(m_Current)].tick;
        if (module->IsActive())
            tick->Update();
    }
    m_Current = -1;
}

const Value* CharacterModuleBackupValue::Find(const std::string& key) const {
    const auto found = m_ModuleBackupValueList.find(key);
    return found == m_ModuleBackupValueList.end() ? nullptr : &found->second;
}

} // namespace Velk
