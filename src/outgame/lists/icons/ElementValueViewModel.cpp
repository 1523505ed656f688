#include "outgame/lists/icons/ElementValueViewModel.h"

#include "engine/core/Pending.h"

namespace Velk {

VELK_REGISTER(ElementValueViewModel) {}

void ElementValueViewModel::Setup(ElementalType /*element*/, int32_t /*value*/) {
    VELK_PENDING("ElementValueViewModel::Setup");
}

} // namespace Velk
