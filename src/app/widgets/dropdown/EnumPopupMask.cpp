/*
 * Looks up a name's flag by its position in the list of names.
 */
#include "app/widgets/dropdown/EnumPopupMask.h"

namespace Velk {

VELK_REGISTER(PopupMask) {
    VELK_FIELDS(MaskList, EnableContainer);
}

bool PopupMask::IsEnable(std::string_view name) const {
    const std::size_t index = std::ranges::find(MaskList, name) - MaskList.begin();
    // An unknown name gives MaskList.size() and so counts as disabled.
    return index < MaskList.size() && index < EnableContainer.size() && EnableContainer[index];
}

} // namespace Velk
