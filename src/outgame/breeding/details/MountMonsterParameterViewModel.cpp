#include "outgame/breeding/details/MountMonsterParameterViewModel.h"

namespace Velk {

VELK_REGISTER(MountMonsterParameterViewModel) {}

void MountMonsterParameterViewModel::Setup(const Ptr<UserMountMonsterModel>& /*userMountMonster*/) {
    VELK_PENDING("MountMonsterParameterViewModel::Setup");
}

} // namespace Velk
