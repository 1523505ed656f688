/*
 * Turns a weapon type or an element into its display text by switching from the enum value to a
 * text id and asking TextHolder for it. Both functions keep no state, and each has a default
 * branch that gives an empty string, so an enum value added later stays nameless until it gets its
 * own case here.
 */
#include "outgame/thumbnails/TypeNameExtensions.h"

#include "text/TextHolder.h"

namespace Velk {

using namespace Multilingual;

std::string WeaponTypeExtension::GetName(WeaponType weaponType) {
    switch (weaponType) {
    case WeaponType::Sword:
        return TextHolder::CommonTxt(TextIdCommon::Sword);
    case WeaponType::Axe:
        return TextHolder::CommonTxt(TextIdCommon::Axe);
    case WeaponType::Spear:
        return TextHolder::CommonTxt(TextIdCommon::Spear);
    case WeaponType::Rod:
        return TextHolder::CommonTxt(TextIdCommon::TwoHandedRod);
    case WeaponType::Bow:
        return TextHolder::CommonTxt(TextIdCommon::Bow);
    default:
        return {};
    }
}

std::string ElementalTypeExtension::GetName(ElementalType elementalType) {
    switch (elementalType) {
    // Having no element is a value with a text of its own, so it does not share the empty result
    // of the default branch.
    case ElementalType::None:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_None);
    case ElementalType::Fire:
        return TextHolder::StatusTxt(TextIdStatus::ElementNameFire);
    case ElementalType::Wind:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_Wind);
    case ElementalType::Thunder:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_Thunder);
    case ElementalType::Water:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_Water);
    case ElementalType::Light:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_Light);
    case ElementalType::Dark:
        return TextHolder::StatusTxt(TextIdStatus::ELEM_Dark);
    default:
        return {};
    }
}

} // namespace Velk
