#include "outgame/breeding/details/MountMonsterBasicInfoViewModel.h"

namespace Velk {

VELK_REGISTER(MountMonsterBasicInfoViewModel) {}

void MountMonsterBasicInfoViewModel::Setup(const Ptr<UserMountMonsterModel>& /*userMountMonster*/,
                                           bool /*isExistChangeNickName*/) {
    VELK_PENDING("MountMonsterBasicInfoViewModel::Setup");
}

} // namespace Velk
