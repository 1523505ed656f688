#include "actors/character/CharacterModule.h"

#include <bit>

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
    // The character sets the default before it lists the module, so that the tick list copies the state rather than
    // searching for its entry to be told.
    if (m_IsActive != m_DefaultActiveState)
        StoreActive(m_DefaultActiveState);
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

void TickModuleBase::Add(const Ptr<CharacterModule>& module, ITickModule& tick) {
    // A character's build registers its usual modules one by one: room for them all at the first.
    constexpr std::size_t USUAL_COUNT = 16;
    if (m_Ticks.empty()) {
        m_Ticks.reserve(USUAL_COUNT);
        m_Listed.reserve(USUAL_COUNT);
    }
    m_Ticks.push_back(&tick);
    m_Listed.push_back({module, false, module->IsActive()});
    module->m_TickList = this;
    RefreshRunnable(m_Ticks.size() - 1);
}

TickModuleBase::~TickModuleBase() {
    for (const Listed& listed : m_Listed)
        if (listed.module->m_TickList == this)
            listed.module->m_TickList = nullptr;
}

std::ptrdiff_t TickModuleBase::IndexOf(const CharacterModule& module) const {
    for (std::size_t index = 0; index < m_Listed.size(); ++index)
        if (m_Ticks[index] && m_Listed[index].module.Get() == &module)
            return static_cast<std::ptrdiff_t>(index);
    return -1;
}

void TickModuleBase::Remove(const CharacterModule& module) {
    const std::ptrdiff_t index = IndexOf(module);
    if (index < 0)
        return;
    Listed& listed = m_Listed[static_cast<std::size_t>(index)];
    if (listed.module->m_TickList == this)
        listed.module->m_TickList = nullptr;
    m_WatchedActive &= static_cast<std::uint8_t>(~listed.watchedBits);
    listed.watchedBits = 0;
    if (m_Current >= 0) {
        // Left in its place, off, until the pass ends: it may be the module updating, which detached itself.
        m_Ticks[static_cast<std::size_t>(index)] = nullptr;
        m_HasRemoved = true;
        RefreshRunnable(static_cast<std::size_t>(index));
        return;
    }
    m_Ticks.erase(m_Ticks.begin() + index);
    m_Listed.erase(m_Listed.begin() + index);
    RefreshAllRunnable();
}

void TickModuleBase::Clear() {
    constexpr auto any = [](const CharacterModule&) { return true; };
    while (const Ptr<CharacterModule> listed = FindListed(any))
        Remove(*listed);
}

Ptr<CharacterModule> TickModuleBase::FindListed(bool (*is)(const CharacterModule&)) const {
    for (std::size_t index = 0; index < m_Listed.size(); ++index)
        if (m_Ticks[index] && is(*m_Listed[index].module))
            return m_Listed[index].module;
    return nullptr;
}

void TickModuleBase::SetDormant(const CharacterModule& module, bool dormant) {
    if (const std::ptrdiff_t index = IndexOf(module); index >= 0) {
        m_Listed[static_cast<std::size_t>(index)].isDormant = dormant;
        m_Listed[static_cast<std::size_t>(index)].wakesOnStatus = false;
        RefreshRunnable(static_cast<std::size_t>(index));
    }
}

void TickModuleBase::SleepUntilStatusChanges(const CharacterModule& module) {
    const bool isCurrent = m_Current >= 0 && m_Ticks[static_cast<std::size_t>(m_Current)] &&
                           m_Listed[static_cast<std::size_t>(m_Current)].module.Get() == &module;
    const std::ptrdiff_t index = isCurrent ? m_Current : IndexOf(module);
    if (index < 0 || index >= RUNNABLE_BITS)
        return;
    // Those asleep already wake at the first move from the revision they fell asleep at; when it has moved, this one
    // wakes with them, once, to find nothing to do.
    if (m_StatusSleepers == 0)
        m_SleptAtRevision = StatusRevision::Current();
    Listed& listed = m_Listed[static_cast<std::size_t>(index)];
    listed.isDormant = true;
    listed.wakesOnStatus = true;
    RefreshRunnable(static_cast<std::size_t>(index));
}

void TickModuleBase::WakeStatusSleepers() {
    for (std::uint64_t sleepers = std::exchange(m_StatusSleepers, 0); sleepers != 0; sleepers &= sleepers - 1) {
        const auto index = static_cast<std::size_t>(std::countr_zero(sleepers));
        m_Listed[index].isDormant = false;
        m_Listed[index].wakesOnStatus = false;
        RefreshRunnable(index);
    }
    RefreshMayRun();
}

void TickModuleBase::SetActive(const CharacterModule& module, bool active) {
    if (const std::ptrdiff_t index = IndexOf(module); index >= 0) {
        Listed& listed = m_Listed[static_cast<std::size_t>(index)];
        listed.isActive = active;
        SetWatched(listed);
        RefreshRunnable(static_cast<std::size_t>(index));
    }
}

void TickModuleBase::RefreshRunnable(std::size_t index) {
    if (index >= static_cast<std::size_t>(RUNNABLE_BITS))
        return RefreshMayRun();
    const std::uint64_t bit = std::uint64_t{1} << index;
    if (IsRunnable(index))
        m_Runnable |= bit;
    else
        m_Runnable &= ~bit;
    if (m_Ticks[index] && m_Listed[index].isDormant && m_Listed[index].wakesOnStatus)
        m_StatusSleepers |= bit;
    else
        m_StatusSleepers &= ~bit;
    RefreshMayRun();
}

void TickModuleBase::RefreshAllRunnable() {
    m_Runnable = 0;
    m_StatusSleepers = 0;
    for (std::size_t index = 0; index < m_Ticks.size(); ++index)
        RefreshRunnable(index);
    RefreshMayRun();
}

std::ptrdiff_t TickModuleBase::NextRunnable(std::ptrdiff_t from, std::ptrdiff_t count) const {
    if (from < RUNNABLE_BITS) {
        if (const std::uint64_t ahead = m_Runnable >> from)
            return std::min(from + std::countr_zero(ahead), count);
        from = RUNNABLE_BITS;
    }
    for (; from < count; ++from)
        if (IsRunnable(static_cast<std::size_t>(from)))
            return from;
    return count;
}

void TickModuleBase::Watch(const CharacterModule& module, std::uint8_t bits) {
    if (const std::ptrdiff_t index = IndexOf(module); index >= 0) {
        Listed& listed = m_Listed[static_cast<std::size_t>(index)];
        m_WatchedActive &= static_cast<std::uint8_t>(~listed.watchedBits);
        listed.watchedBits = bits;
        SetWatched(listed);
    }
}

void TickModuleBase::SetWatched(const Listed& listed) {
    if (listed.isActive)
        m_WatchedActive |= listed.watchedBits;
    else
        m_WatchedActive &= static_cast<std::uint8_t>(~listed.watchedBits);
}

std::size_t TickModuleBase::RunnableAddresses(std::span<const void*> out) const {
    std::size_t written = 0;
    for (std::size_t index = 0; index < m_Ticks.size() && written < out.size(); ++index)
        if (IsRunnable(index))
            out[written++] = m_Ticks[index];
    return written;
}

std::size_t TickModuleBase::AheadAddresses(std::span<const void*> out) const {
    std::size_t written = 0;
    for (std::size_t index = 0; index < m_Ticks.size() && written < out.size(); ++index)
        if (IsRunnable(index))
            written += m_Ticks[index]->AheadLines(out.subspan(written));
    return written;
}

void TickModuleBase::Update() {
    // The count is taken once: a module attached during the pass is first updated in the next frame.
    const auto count = static_cast<std::ptrdiff_t>(m_Ticks.size());
    // A dormant or switched-off entry is passed over without reading it or its module: every enemy has modules
    // that wait for a request on most frames, and others that are off. Each next entry is looked for after the call
    // before, as the call may switch it; and the list may grow during the call, so no entry is held over it.
    if (count <= RUNNABLE_BITS) [[likely]] {
        // A character's list fits a word, and is walked by its bits alone: those of the entries listed at the start.
        const std::uint64_t listed = count == RUNNABLE_BITS ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        WakeOnStatus();
        for (std::uint64_t ahead = m_Runnable & listed; ahead != 0;) {
            const int current = std::countr_zero(ahead);
            m_Current = current;
            m_Ticks[static_cast<std::size_t>(current)]->Update();
            // The bits past this one, as they stand after its call, which may have moved the status; past the last bit
            // there are none.
            WakeOnStatus();
            ahead = m_Runnable & listed & ~((std::uint64_t{2} << current) - 1);
        }
    } else {
        WakeOnStatus();
        for (std::ptrdiff_t current = NextRunnable(0, count); current < count;
             current = NextRunnable(current + 1, count)) {
            m_Current = static_cast<std::int32_t>(current);
            m_Ticks[static_cast<std::size_t>(current)]->Update();
            WakeOnStatus();
        }
    }
    m_Current = -1;
    if (!std::exchange(m_HasRemoved, false))
        return;
    // Both lists lose the removed entries' places together.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_Ticks.size(); ++index)
        if (m_Ticks[index]) {
            if (kept != index) {
                m_Ticks[kept] = m_Ticks[index];
                m_Listed[kept] = std::move(m_Listed[index]);
            }
            ++kept;
        }
    m_Ticks.resize(kept);
    m_Listed.resize(kept);
    RefreshAllRunnable();
}

void CharacterModuleBackupValue::SetValue(const std::string& key, Value value) {
    if (!m_ModuleBackupValueList.try_emplace(key, std::move(value)).second)
        throw ArgumentException("The backup value \"" + key + "\" is already stored");
}

const Value* CharacterModuleBackupValue::Find(const std::string& key) const {
    const auto found = m_ModuleBackupValueList.find(key);
    return found == m_ModuleBackupValueList.end() ? nullptr : &found->second;
}

} // namespace Velk
