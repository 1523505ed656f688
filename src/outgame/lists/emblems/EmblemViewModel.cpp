#include "outgame/lists/emblems/EmblemViewModel.h"

namespace Velk {

VELK_REGISTER(EmblemViewModel) {}

} // namespace Velk
