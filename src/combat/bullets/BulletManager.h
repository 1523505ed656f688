#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "framework/core/Singleton.h"

namespace Velk {

class BulletData;

class BulletManager : public Singleton<BulletManager> {
public:
    static Routine LoadBullet(int32_t /*bulletId*/, Action<Ptr<AssetHolderBase>, Ptr<BulletData>> /*onLoaded*/) {
        VELK_PENDING("BulletManager::LoadBullet");
        return {};
    }

    /// Pauses every live bullet, and resumes them.
    void Pause() { VELK_PENDING("BulletManager::Pause"); }
    void Resume() { VELK_PENDING("BulletManager::Resume"); }

    /// Releases every live bullet and the trajectory pools, then the loaded bullet data: all of it when
    /// `forceReleaseAllBulletDatas`, otherwise only the data marked for automatic release.
    void ReleaseAll(bool /*forceReleaseAllBulletDatas*/) { VELK_PENDING("BulletManager::ReleaseAll"); }
};

} // namespace Velk
