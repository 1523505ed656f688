#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"

namespace Velk {

/// A view model's toggle for each element and each mount type, bound as "Fire" to "Dark", "NoElement" (the element
/// None) and "Strike" to "RapidMagic".
class ElementMountTypeToggles final {
public:
    static constexpr ElementalType ELEMENTS[] = {ElementalType::Fire,  ElementalType::Wind,  ElementalType::Thunder,
                                                 ElementalType::Water, ElementalType::Light, ElementalType::Dark,
                                                 ElementalType::None};
    static constexpr MountType MOUNT_TYPES[] = {MountType::Strike, MountType::Power, MountType::Wide,
                                                MountType::HeavyMagic, MountType::RapidMagic};

    explicit ElementMountTypeToggles(ViewModel* owner);

    /// None for the element None; the other values outside the six elements too.
    Property<bool>& Of(ElementalType type);
    /// Strike for the types outside the five.
    Property<bool>& Of(MountType type);

private:
    Property<bool> m_Fire;
    Property<bool> m_Wind;
    Property<bool> m_Thunder;
    Property<bool> m_Water;
    Property<bool> m_Light;
    Property<bool> m_Dark;
    Property<bool> m_NoElement;
    Property<bool> m_Strike;
    Property<bool> m_Power;
    Property<bool> m_Wide;
    Property<bool> m_HeavyMagic;
    Property<bool> m_RapidMagic;
};

} // namespace Velk
