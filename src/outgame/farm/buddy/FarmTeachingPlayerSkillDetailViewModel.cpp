#include "outgame/farm/buddy/FarmTeachingPlayerSkillDetailViewModel.h"

namespace Velk {

VELK_REGISTER(FarmTeachingPlayerSkillDetailViewModel) {}

} // namespace Velk
