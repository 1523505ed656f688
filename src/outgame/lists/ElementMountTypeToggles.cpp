/*
 * Creates the toggle properties under the owner's binding names and maps an enum value back to its
 * property. Both lookups end in a default member rather than a failure, so the returned reference
 * stays valid as long as this object lives.
 */
#include "outgame/lists/ElementMountTypeToggles.h"

namespace Velk {

// The properties are given the owner, not this helper, so views find them directly on the owning
// view model.
ElementMountTypeToggles::ElementMountTypeToggles(ViewModel* owner)
    : m_Fire(owner, "Fire"), m_Wind(owner, "Wind"), m_Thunder(owner, "Thunder"), m_Water(owner, "Water"),
      m_Light(owner, "Light"), m_Dark(owner, "Dark"), m_NoElement(owner, "NoElement"), m_Strike(owner, "Strike"),
      m_Power(owner, "Power"), m_Wide(owner, "Wide"), m_HeavyMagic(owner, "HeavyMagic"),
      m_RapidMagic(owner, "RapidMagic") {}

Property<bool>& ElementMountTypeToggles::Of(ElementalType type) {
    switch (type) {
    case ElementalType::Fire:
        return m_Fire;
    case ElementalType::Wind:
        return m_Wind;
    case ElementalType::Thunder:
        return m_Thunder;
    case ElementalType::Water:
        return m_Water;
    case ElementalType::Light:
        return m_Light;
    case ElementalType::Dark:
        return m_Dark;
    default:
        return m_NoElement;
    }
}

Property<bool>& ElementMountTypeToggles::Of(MountType type) {
    switch (type) {
    case MountType::Power:
        return m_Power;
    case MountType::Wide:
        return m_Wide;
    case MountType::HeavyMagic:
        return m_HeavyMagic;
    case MountType::RapidMagic:
        return m_RapidMagic;
    // Strike has no case of its own and lands here. A mount type added without a case would switch
    // Strike's toggle.
    default:
        return m_Strike;
    }
}

} // namespace Velk
