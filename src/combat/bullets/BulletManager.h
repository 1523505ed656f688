#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "engine/core/Enum.h"
#include "framework/core/Singleton.h"

namespace Velk {

class BulletData;
class BulletObject;
class TrajectoryAbstract;

/// The trajectory kinds, one pool each, in the order the definition's class is tested.
VELK_ENUM(BulletTrajectoryKind, Linear = 0, Fall = 1, Homing = 2, Curve = 3, Parabolic = 4, NodeAttach = 5);

/// The loaded bullet definitions with their reference counts, the pools of idle bullets by trajectory kind, and
/// the live bullets. Loads run one at a time; a later one waits frame by frame for the running one.
class BulletManager : public Singleton<BulletManager> {
public:
    /// One loaded definition and how many holders keep it.
    struct BulletDataContainer final : Object {
        int32_t Id = 0;
        Ptr<BulletData> Asset;
        int32_t HolderCount = 0;

        bool CanAutoRelease() const { return HolderCount < 1; }
    };

    /// Keeps one definition loaded until released; a second release does nothing, and a holder that goes unreleased
    /// releases itself.
    class BulletDataHolder final : public AssetHolderBase {
    public:
        explicit BulletDataHolder(Ptr<BulletDataContainer> container);
        ~BulletDataHolder() override;
        void Release() override;
        Ptr<BulletData> Data() const;

    private:
        Ptr<BulletDataContainer> m_Container;
    };

    using Loaded = Action<Ptr<AssetHolderBase>, Ptr<BulletData>>;
    using LoadedList = Action<std::vector<Ptr<BulletDataHolder>>>;

    /// Makes the definition available and hands a holder of it to the callback; a definition that cannot be loaded
    /// gives neither. Without a manager nothing is loaded.
    static Routine LoadBullet(int32_t bulletId, Loaded onLoaded);
    /// The same for several ids, each loaded once; the holders come in the order the definitions arrived.
    static Routine LoadBullet(std::vector<int32_t> bulletIds, LoadedList onLoaded);

    /// The loaded definition; none, with an error, before it is loaded.
    Ptr<BulletData> GetBulletData(int32_t bulletId) const;
    bool IsLoading() const { return m_IsLoading; }
    /// How many holders keep the newest definition of that id; -1 when none is loaded.
    int32_t HolderCountOf(int32_t bulletId) const;
    /// Drops the newest definition of that id.
    void ReleaseBulletData(int32_t bulletId);

    /// Pauses every live bullet, and resumes them.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_IsPaused; }

    /// Releases every live bullet and the idle ones in the pools, then the definitions: all of them when
    /// `forceReleaseAllBulletDatas`, otherwise those that nobody holds any more.
    void ReleaseAll(bool forceReleaseAllBulletDatas);
    /// The same, except for the live and idle bullets of the kinds kept.
    void ReleaseAll(const std::vector<BulletTrajectoryKind>& kindsToKeep, bool forceReleaseAllBulletDatas);

    /// A bullet ready to be shot, inactive until then: the oldest idle one of the definition's kind, or a new one.
    /// None without a definition or for a definition of no known kind.
    Handle<BulletObject> Get(const Ptr<BulletData>& definition);
    /// Puts a live bullet back into its pool; one that is not live is left alone.
    void Return(const Handle<BulletObject>& bullet);
    /// The first live bullet whose status carries that sync id.
    Handle<BulletObject> FindBullet(int32_t syncId) const;
    /// A new bullet object under the manager, initialised.
    Handle<BulletObject> CreateBaseObject(const std::string& name);

    /// The kind of a definition, by its exact class.
    static std::optional<BulletTrajectoryKind> KindOf(const BulletData& definition);
    /// The kind of a bullet's trajectory, by its exact class.
    static std::optional<BulletTrajectoryKind> KindOf(const TrajectoryAbstract& trajectory);

    std::size_t LiveBulletCount() const { return m_BulletList.size(); }
    const std::vector<Handle<BulletObject>>& LiveBullets() const { return m_BulletList; }
    std::size_t PooledCount(BulletTrajectoryKind kind) const { return m_Pools.at(static_cast<size_t>(kind)).size(); }
    std::size_t LoadedDefinitionCount() const { return m_Containers.size(); }

private:
    VELK_REFLECT(BulletManager);

    Routine LoadOne(int32_t bulletId, Loaded onLoaded);
    Routine LoadList(std::vector<int32_t> bulletIds, LoadedList onLoaded);
    /// Delivers the definition to the running load, from the cache or from its bundle.
    void LoadStart(int32_t bulletId, Action<Ptr<BulletDataHolder>> onHolder);
    Ptr<BulletDataContainer> FindContainer(int32_t bulletId) const;
    void ReleaseLiveBullets(const std::vector<BulletTrajectoryKind>& kindsToKeep);
    void ReleasePools(const std::vector<BulletTrajectoryKind>& kindsToKeep);
    void ReleaseBulletDatas(bool force);
    void AddTrajectory(const Handle<SceneObject>& object, BulletTrajectoryKind kind);

    std::vector<Ptr<BulletDataContainer>> m_Containers;
    bool m_IsLoading = false;
    int32_t m_LoadedCount = 0;
    static constexpr std::size_t KIND_COUNT = 6;
    std::vector<Handle<BulletObject>> m_BulletList;
    /// First in, first out; a vector, which keeps its storage as bullets come and go, where a deque would not.
    std::array<std::vector<Handle<BulletObject>>, KIND_COUNT> m_Pools;
    bool m_IsPaused = false;
};

} // namespace Velk
