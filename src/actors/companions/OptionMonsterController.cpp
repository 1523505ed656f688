#include "actors/companions/OptionMonsterController.h"

namespace Velk {

VELK_REGISTER(OptionMonsterController) {}

} // namespace Velk
