#pragma once

#include "engine/scene/Transform.h"
#include "framework/futures/IFuture.h"

namespace Velk {

class DungeonParts;
class DungeonPartInstallData;

/// Places the parts of a floor layout and keeps those of the floor left in a cache by part id, so that the next floor
/// takes matching parts from it before it loads anything; what it did not take goes at the end of its installation.
class DungeonPartsInstaller final : public Object {
public:
    using PartInstalled = Action<Ptr<DungeonPartInstallData>, Handle<DungeonParts>>;
    using InstallCompleted = Action<std::vector<Handle<DungeonParts>>>;
    /// Where templates come from, in place of the bundles: the template of a record.
    using TemplateSource = Func<Ptr<IFuture<Ptr<SceneObject>>>(Ptr<DungeonPartInstallData>)>;

    explicit DungeonPartsInstaller(Handle<Transform> stashRoot) : m_StashRoot(std::move(stashRoot)) {}

    /// Cached parts first, then templates loaded for the rest; the result is in list order, an empty slot for a part
    /// that could not be made.
    Routine Install(std::vector<Ptr<DungeonPartInstallData>> installList, Handle<Transform> placementRoot,
                    PartInstalled onInstalled, InstallCompleted onCompleted);
    /// Moves the last installation's parts into the cache.
    void StashParts();
    void CleanCache();
    /// The most recently stashed part of that id, taken out of the cache.
    Handle<DungeonParts> TryPullOutCache(uint64_t partId);
    void AddCache(const Handle<DungeonParts>& part);
    void InstallPart(const Ptr<DungeonPartInstallData>& installData, const Handle<DungeonParts>& part,
                     const Handle<Transform>& placementRoot) const;
    Handle<DungeonParts> InstallPartTemplate(const Ptr<DungeonPartInstallData>& installData,
                                             const Ptr<SceneObject>& partTemplate,
                                             const Handle<Transform>& placementRoot) const;
    Routine LoadDungeonPartTemplates(std::vector<Ptr<DungeonPartInstallData>> records,
                                     std::shared_ptr<std::map<uint64_t, Ptr<SceneObject>>> templates);

    const std::vector<Handle<DungeonParts>>& InstalledParts() const { return m_InstalledParts; }
    std::size_t CachedCount() const;
    /// Bundles loaded by the last installation, by visual name.
    int32_t LoadedBundleCount() const { return m_LoadedBundleCount; }

    TemplateSource templateSource;

private:
    std::map<uint64_t, std::vector<Handle<DungeonParts>>> m_PartCacheMap;
    std::vector<Handle<DungeonParts>> m_InstalledParts;
    Handle<Transform> m_StashRoot;
    int32_t m_LoadedBundleCount = 0;
    /// The bundles of the loaded templates stay open while the parts live.
    std::vector<Ptr<Object>> m_TemplateHolders;
};

} // namespace Velk
