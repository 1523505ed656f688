#include "outgame/units/unitdetail/UnitDetailTabViewModels.h"

namespace Velk {

VELK_REGISTER(OmegaDriveViewModel) {}
VELK_REGISTER(OpmonSkillViewModel) {}
VELK_REGISTER(EasyBreakMonstersViewModel) {}

} // namespace Velk
