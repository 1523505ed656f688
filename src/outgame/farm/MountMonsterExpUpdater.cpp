#include "outgame/farm/MountMonsterExpUpdater.h"

namespace Velk {

MountMonsterExpUpdater& MountMonsterExpUpdater::I() {
    static MountMonsterExpUpdater instance;
    return instance;
}

void MountMonsterExpUpdater::SetServerTime(const Ptr<ServerTime>&) {
    VELK_PENDING("MountMonsterExpUpdater::SetServerTime");
}

} // namespace Velk
