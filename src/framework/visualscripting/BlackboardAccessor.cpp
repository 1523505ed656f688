/*
 * Registers the key switch and path that each Overridable inherits.
 */
#include "framework/visualscripting/BlackboardAccessor.h"

namespace Nivora::VisualScripting {

VELK_REGISTER(OverridableBase) {
    VELK_FIELDS(UseBlackboard, Path);
}

} // namespace Nivora::VisualScripting
