#include "outgame/lists/abilities/PassiveSkillDetailTextViewModel.h"

namespace Velk {

VELK_REGISTER(PassiveSkillDetailTextViewModel) {}

} // namespace Velk
