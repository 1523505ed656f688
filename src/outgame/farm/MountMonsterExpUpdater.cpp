/*
 * Throttles the farm update request: an unforced call inside the interval is answered true at
 * once, otherwise the request goes out and the returned future completes with the reply.
 */
#include "outgame/farm/MountMonsterExpUpdater.h"

#include "engine/core/ProcessReset.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/session/NetworkManager.h"
#include "net/session/ServerTime.h"

namespace Velk {

MountMonsterExpUpdater& MountMonsterExpUpdater::I() {
    static MountMonsterExpUpdater instance;
    // Registered once, on the first call. It assigns over the instance in place, so references
    // handed out earlier stay valid.
    static const ProcessReset reset([] { instance = MountMonsterExpUpdater(); });
    return instance;
}

DateTime MountMonsterExpUpdater::Now() const {
    return m_ServerTime ? m_ServerTime->Get() : DateTime::Now();
}

Ptr<Future<bool>> MountMonsterExpUpdater::RequestUpdate(bool force) {
    // With the last update at 12:00:00 and 60 seconds, a call at 12:00:59 sends nothing and one at
    // 12:01:00 does.
    if (!force && m_LastUpdateTime.AddSeconds(m_IntervalSeconds) > Now())
        return Future<bool>::FromValue(true);
    const auto updated = Make<Future<bool>>();
    if (!NetworkManager::IsValid()) {
        updated->Success(false);
        return updated;
    }
    const auto request = NetworkManager::I()->Request(Make<FarmUpdateApi>(), false);
    request->Observe([this, updated](const auto&, const Error& error) {
        // Set before the future completes, so an observer that it wakes already reads the new
        // time.
        m_LastUpdateTime = Now();
        updated->Success(!error);
    });
    return updated;
}

} // namespace Velk
