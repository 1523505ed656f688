/*
 * Resolves a binding, or a composite with its parts, to controls, and turns what they read into
 * one value per poll. The constructor looks the controls up and builds the composite, interaction
 * and processors; Poll then reads, runs the processors in order and stores the result. A source
 * told to wait for release reports a zero value until its reading falls below the release point.
 */
#include "engine/input/actions/private/BindingSource.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Strings.h"

namespace Engine {
namespace {

// The mask is tested against the binding passed in, so a composite's part has to match it by
// itself.
const InputControl* ControlOf(const InputBinding& binding, const BindingFilter& filter) {
    const InputControl* control = InputControl::Find(binding.EffectivePath());
    const bool passes = control && (!filter.mask || filter.mask->Matches(binding)) &&
                        (!filter.devices || std::ranges::count(*filter.devices, control->device) > 0);
    return passes ? control : nullptr;
}

template <class Behaviour>
std::unique_ptr<Behaviour> CreateAtMostOne(const std::string& calls) {
    std::vector<std::unique_ptr<Behaviour>> behaviours = BindingBehaviours<Behaviour>::Create(calls);
    if (behaviours.size() > 1)
        throw FormatException("A binding takes only one of '" + calls + "'");
    return behaviours.empty() ? nullptr : std::move(behaviours.front());
}

} // namespace

BindingSource::BindingSource(const InputBinding& binding, std::span<const InputBinding> parts,
                             const BindingFilter& filter)
    : m_Composite(binding.isComposite ? CreateAtMostOne<InputComposite>(binding.EffectivePath()) : nullptr),
      m_Interaction(CreateAtMostOne<InputInteraction>(binding.EffectiveInteractions())),
      m_Processors(BindingBehaviours<InputProcessor>::Create(binding.EffectiveProcessors())) {
    if (!m_Composite) {
        if (const InputControl* control = ControlOf(binding, filter))
            m_Controls.push_back(control);
        return;
    }
    for (const InputBinding& part : parts) {
        if (const InputControl* control = ControlOf(part, filter)) {
            m_Controls.push_back(control);
            // The size is taken after the push, so the first control found is part 1 and the
            // second part 2. No reading is copied into slot 0 of m_PartReadings.
            m_Composite->SetPart(Strings::ToLower(part.name), static_cast<int>(m_Controls.size()));
        }
    }
    m_PartReadings.resize(m_Controls.size() + 1);
}

void BindingSource::Poll() {
    if (m_Controls.empty())
        return;
    m_Reading = m_Composite ? ReadComposite() : m_Controls.front()->Read();
    for (const std::unique_ptr<InputProcessor>& processor : m_Processors)
        m_Reading.value = processor->Process(m_Reading.value);

    // Judged by the value after the processors. Only the value is zeroed; the device stays.
    m_WaitsForRelease = m_WaitsForRelease && m_Reading.Magnitude() >= BUTTON_RELEASE_POINT;
    if (m_WaitsForRelease)
        m_Reading.value = {};
}

void BindingSource::WaitForRelease() {
    m_WaitsForRelease = true;
    // Polling at once clears the flag for a control that is not held. Otherwise a press made
    // before the next poll would be swallowed.
    Poll();
}

ControlReading BindingSource::ReadComposite() {
    std::ranges::transform(m_Controls, m_PartReadings.begin() + 1, &InputControl::Read);
    // The part pushed furthest lends its device and pad id; its value is then replaced by the
    // composite's.
    ControlReading reading = std::ranges::max(m_PartReadings, {}, &ControlReading::Magnitude);
    reading.value = m_Composite->ReadValue(m_PartReadings);
    return reading;
}

} // namespace Engine
