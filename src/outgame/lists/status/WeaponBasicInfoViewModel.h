#pragma once

#include "data/GameEnums.h"
#include "framework/binding/model/ViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct AccessoryModel;
struct WeaponModel;

/// The name, weapon type, element and rarity stars of a weapon or an accessory.
class WeaponBasicInfoViewModel final : public ViewModel {
public:
    void Setup(const WeaponModel& weapon);
    /// An accessory has neither weapon type nor element.
    void Setup(const AccessoryModel& accessory);

    std::string Name() const { return m_Name.Get(); }
    Velk::WeaponType WeaponType() const { return m_WeaponType.Get(); }
    Velk::ElementalType ElementalType() const { return m_ElementalType.Get(); }
    ThumbnailStarType Rarity() const { return m_Rarity.Get(); }

private:
    Property<std::string> m_Name{this, "Name"};
    Property<Velk::WeaponType> m_WeaponType{this, "WeaponType"};
    Property<Velk::ElementalType> m_ElementalType{this, "ElementalType"};
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
};

} // namespace Velk
