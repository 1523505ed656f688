#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "framework/core/Singleton.h"

namespace Velk {

class BulletData;

/// The loaded bullet definitions with their reference counts, the pools of idle bullets by trajectory kind, and
/// the live bullets.
class BulletManager : public Singleton<BulletManager> {
public:
    /// Makes the definition available and hands its holder to the callback.
    static Routine LoadBullet(int32_t /*bulletId*/, Action<Ptr<AssetHolderBase>, Ptr<BulletData>> /*onLoaded*/) {
        VELK_PENDING("BulletManager::LoadBullet");
        return {};
    }

    /// The loaded definition; none before it is loaded.
    Ptr<BulletData> GetBulletData(int32_t bulletId) const;
    /// Drops the newest definition of that id.
    void ReleaseBulletData(int32_t bulletId);

    /// Pauses every live bullet, and resumes them.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_IsPaused; }

    /// Releases every live bullet and the idle ones in the pools, then the definitions: all of them when
    /// `forceReleaseAllBulletDatas`, otherwise those that nobody holds any more.
    void ReleaseAll(bool forceReleaseAllBulletDatas);
    std::size_t LiveBulletCount() const { return m_BulletList.size(); }
    std::size_t LoadedDefinitionCount() const { return m_Containers.size(); }

private:
    VELK_REFLECT(BulletManager);

    /// One loaded definition and how many hold it.
    struct Container {
        int32_t id = 0;
        Ptr<BulletData> asset;
        int references = 0;
    };

    void ReleaseLiveBullets();
    void ReleasePools();
    void ReleaseBulletDatas(bool force);

    std::vector<Container> m_Containers;
    std::vector<Handle<SceneObject>> m_BulletList;
    std::vector<std::vector<Handle<SceneObject>>> m_Pools;
    bool m_IsPaused = false;
};

} // namespace Velk
