#pragma once

#include "engine/core/Enum.h"

namespace Velk {

VELK_ENUM(Rarity, Star0 = 0, Star1 = 1, Star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5, Star6 = 6, Star7 = 7, Star8 = 8);

VELK_ENUM(ElementalType, None = 0, Fire = 1, Wind = 2, Thunder = 3, Water = 4, Light = 5, Dark = 6);

/// Of six places given in the order of the elements, the one of `element`; none for None and any other value.
template <class T>
T* ElementSlot(ElementalType element, T& fire, T& wind, T& thunder, T& water, T& light, T& dark) {
    T* const slots[] = {&fire, &wind, &thunder, &water, &light, &dark};
    const int index = static_cast<int>(element) - static_cast<int>(ElementalType::Fire);
    return index >= 0 && index < static_cast<int>(std::size(slots)) ? slots[index] : nullptr;
}

VELK_ENUM(MountType, None = 0, Strike = 1, Power = 2, Wide = 3, HeavyMagic = 4, RapidMagic = 5);

VELK_ENUM(Gender, Other = 0, Male = 1, Female = 2);

VELK_ENUM(WeaponType, None = 0, Sword = 1, Axe = 2, Spear = 3, Rod = 4, Bow = 5);

VELK_ENUM(AttackType, None = 0, PhysicalAttack = 1, MagicalAttack = 2);

VELK_ENUM(ComboCommandType, None = 0, Tap = 1, FlickForward = 2, FlickLeft = 3, FlickRight = 4, FlickBack = 5,
          LongTap = 6);

} // namespace Velk
