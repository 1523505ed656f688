#include "outgame/farm/buddy/TrainedStatusTypeLabelViewModel.h"

namespace Velk {

VELK_REGISTER(TrainedStatusTypeLabelViewModel) {}

} // namespace Velk
