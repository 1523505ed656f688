/*
 * Turns a mount type into its number text, its icon name or its localised name. The first two are
 * built from the enum's number, so renumbering the enum would point to other icons.
 */
#include "outgame/lists/MountTypeExtension.h"

#include "engine/core/format/Format.h"
#include "text/TextHolder.h"

namespace Velk::MountTypeExtension {

std::string ToFormatString(MountType mountType) {
    return Format("{0:D2}", static_cast<int32_t>(mountType));
}

std::string GetIconName(MountType mountType) {
    return Format("icn_typ{0:D4}_001", static_cast<int32_t>(mountType));
}

std::string GetName(MountType mountType) {
    switch (mountType) {
    case MountType::Strike:
        return TextHolder::StatusTxt(TextIdStatus::Strike);
    case MountType::Power:
        return TextHolder::StatusTxt(TextIdStatus::PowerType);
    case MountType::Wide:
        return TextHolder::StatusTxt(TextIdStatus::Wide);
    case MountType::HeavyMagic:
        return TextHolder::StatusTxt(TextIdStatus::HeavyMagic);
    case MountType::RapidMagic:
        return TextHolder::StatusTxt(TextIdStatus::RapidMagic);
    // MountType::None ends here as well, so callers must expect an empty name.
    default:
        return {};
    }
}

} // namespace Velk::MountTypeExtension
