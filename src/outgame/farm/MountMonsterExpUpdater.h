#pragma once

namespace Velk {

class ServerTime;

class MountMonsterExpUpdater {
public:
    static MountMonsterExpUpdater& I();

    void SetServerTime(const Ptr<ServerTime>& serverTime);
};

} // namespace Velk
