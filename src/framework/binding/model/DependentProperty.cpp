/*
 * Keeps a list of weakly held properties in one component, made on first registration, and fires
 * those that are due.
 */
#include "framework/binding/model/DependentProperty.h"

#include "engine/core/ProcessReset.h"

namespace Nivora::DataBinding {
namespace {

Handle<PeriodicPropertyManager> instance;
const ProcessReset reset([] { instance = nullptr; });

} // namespace

void PeriodicPropertyManager::Register(const Weak<IDependentProperty>& prop, TimeSpan span) {
    if (!instance) {
        const Handle<SceneObject> host = SceneObject::Create("PeriodicPropertyManager");
        host->KeepAcrossScenes();
        instance = host->AddComponent<PeriodicPropertyManager>();
    }
    instance->m_Entries.push_back({prop, DateTime::Now() + span, span});
}

void PeriodicPropertyManager::UpdateStep() {
    // Drops the properties that are gone.
    std::erase_if(m_Entries, [](const Entry& entry) { return !entry.Prop; });
    const DateTime now = DateTime::Now();
    // By index, since a callback may register another property.
    for (std::size_t i = 0, count = m_Entries.size(); i < count; ++i) {
        if (m_Entries[i].Prop && m_Entries[i].Next <= now) {
            m_Entries[i].Prop.Pin()->Fire();
            // Counts from this step, so missed turns aren't made up: with a span of 1 s, a step at
            // 3.5 s fires once and sets 4.5 s.
            m_Entries[i].Next = now + m_Entries[i].Span;
        }
    }
}

} // namespace Nivora::DataBinding
