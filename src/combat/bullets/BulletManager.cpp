/*
 * Loads bullet definitions, counts their holders, and moves bullets between a live list and one
 * pool per trajectory kind. A load waits for the slot, delivers each definition through LoadStart,
 * from the cache or the resource manager, and finishes when m_LoadedCount reaches the number of
 * ids asked for. Get takes an idle bullet or builds one and enters it in the live list; Return
 * takes it out again and pools it by its trajectory's class. Dropping a holder only lowers a
 * count: the definition stays loaded until it is released by id or through ReleaseAll.
 */
#include "combat/bullets/BulletManager.h"

#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/bullets/Trajectories.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/battle/AttackRecords.h"
#include "engine/core/Log.h"

namespace Velk {

namespace {

/// Frees the load slot however the load ends, also when it is stopped.
struct LoadSlot {
    // Works on the manager's own flag by reference, so destroying the coroutine frame, at its end
    // or when it is stopped, lets the next load in.
    explicit LoadSlot(bool& isLoading) : m_IsLoading(isLoading) { m_IsLoading = true; }
    ~LoadSlot() { m_IsLoading = false; }
    LoadSlot(const LoadSlot&) = delete;
    LoadSlot& operator=(const LoadSlot&) = delete;

private:
    bool& m_IsLoading;
};

/// What the running load has received; shared with the resource callbacks, which may outlive the load.
struct Received final : Object {
    std::vector<Ptr<BulletManager::BulletDataHolder>> holders;
};

} // namespace

// The container must not be null, since its count is raised at once.
BulletManager::BulletDataHolder::BulletDataHolder(Ptr<BulletDataContainer> container)
    : m_Container(std::move(container)) {
    ++m_Container->HolderCount;
}

BulletManager::BulletDataHolder::~BulletDataHolder() {
    Release();
}

// Clearing m_Container is what makes a second call, or the destructor after an explicit call,
// leave the count alone. The definition itself is not unloaded here, even when the count reaches
// 0.
void BulletManager::BulletDataHolder::Release() {
    if (!m_Container)
        return;
    --m_Container->HolderCount;
    m_Container = nullptr;
}

// Gives none after Release, and also when the manager has dropped the definition while this holder
// still shared the container.
Ptr<BulletData> BulletManager::BulletDataHolder::Data() const {
    return m_Container ? m_Container->Asset : nullptr;
}

// Searches from the back, so the container added last wins if an id occurs twice.
Ptr<BulletManager::BulletDataContainer> BulletManager::FindContainer(int32_t bulletId) const {
    for (auto it = m_Containers.rbegin(); it != m_Containers.rend(); ++it)
        if ((*it)->Id == bulletId)
            return *it;
    return nullptr;
}

Ptr<BulletData> BulletManager::GetBulletData(int32_t bulletId) const {
    if (const Ptr<BulletDataContainer> container = FindContainer(bulletId))
        return container->Asset;
    EngineLog::Error("[BulletData] " + std::to_string(bulletId) + " is not loaded!");
    return nullptr;
}

// A result of 0 means loaded but held by nobody, which differs from -1.
int32_t BulletManager::HolderCountOf(int32_t bulletId) const {
    const Ptr<BulletDataContainer> container = FindContainer(bulletId);
    return container ? container->HolderCount : -1;
}

// Drops the definition whatever its holder count. Emptying Asset first matters because holders may
// still share the container, and their Data() must then give none.
void BulletManager::ReleaseBulletData(int32_t bulletId) {
    for (auto it = m_Containers.rbegin(); it != m_Containers.rend(); ++it)
        if ((*it)->Id == bulletId) {
            (*it)->Asset = nullptr;
            // Converts the reverse iterator to the forward one for the same element: with three
            // containers and a match on the last, it.base() is end() and std::next(it).base()
            // points at index 2. The walk must stop here, because the erase invalidates its
            // iterators.
            m_Containers.erase(std::next(it).base());
            return;
        }
}

Routine BulletManager::LoadBullet(int32_t bulletId, Loaded onLoaded) {
    if (!IsValid())
        return {};
    return I()->LoadOne(bulletId, std::move(onLoaded));
}

Routine BulletManager::LoadBullet(std::vector<int32_t> bulletIds, LoadedList onLoaded) {
    if (!IsValid())
        return {};
    return I()->LoadList(std::move(bulletIds), std::move(onLoaded));
}

// Raises m_LoadedCount on success and on failure alike, because the waiting load compares that
// count with the number of ids. A cached definition is delivered before this returns, so a load of
// cached ids passes its waiting loop without spending a frame there.
void BulletManager::LoadStart(int32_t bulletId, Action<Ptr<BulletDataHolder>> onHolder) {
    if (const Ptr<BulletDataContainer> container = FindContainer(bulletId)) {
        ++m_LoadedCount;
        onHolder(Make<BulletDataHolder>(container));
        return;
    }
    if (!ResourceManager::IsValid()) {
        ++m_LoadedCount;
        EngineLog::Error("[BulletData] " + std::to_string(bulletId) + " could not be loaded");
        onHolder(nullptr);
        return;
    }
    const std::string name = BulletModel::GetAssetName(bulletId);
    ResourceManager::I()->Load<BulletData>(AssetPath::Bullet::NameData(name),
                                           {this,
                                            [this, bulletId, onHolder](const Ptr<BulletData>& asset) {
                                                ++m_LoadedCount;
                                                if (!asset) {
                                                    // Counted as delivered, so that the load ends and frees its slot.
                                                    EngineLog::Error("[BulletData] " + std::to_string(bulletId) +
                                                                     " could not be loaded");
                                                    onHolder(nullptr);
                                                    return;
                                                }
                                                const auto container = Make<BulletDataContainer>();
                                                container->Id = bulletId;
                                                container->Asset = asset;
                                                // Get builds the bullet's object name from this id,
                                                // so it is written before anyone receives the
                                                // definition.
                                                asset->Id = bulletId;
                                                m_Containers.push_back(container);
                                                onHolder(Make<BulletDataHolder>(container));
                                            }},
                                           false);
}

// The callback runs once the definition has been delivered or has failed; on failure both of its
// arguments are null. IsLoading() still reports true during the callback, since the slot is freed
// when the coroutine ends.
Routine BulletManager::LoadOne(int32_t bulletId, Loaded onLoaded) {
    while (m_IsLoading)
        co_await NextFrame();
    // Reset only after the wait, because the counter belongs to the load that was running until
    // now. Nothing suspends between leaving the loop and taking the slot, so two waiting loads
    // cannot both get through.
    m_LoadedCount = 0;
    const LoadSlot slot(m_IsLoading);
    const auto received = Make<Received>();
    LoadStart(bulletId, {this, [received](Ptr<BulletDataHolder> holder) {
                             if (holder)
                                 received->holders.push_back(std::move(holder));
                         }});
    while (m_LoadedCount < 1)
        co_await NextFrame();
    const Ptr<BulletDataHolder> holder = received->holders.empty() ? nullptr : received->holders.front();
    onLoaded(holder, holder ? holder->Data() : nullptr);
}

// Failed definitions are left out, so the result can be shorter than the request and must not be
// matched to the ids by position. An empty request is answered at once, without waiting for the
// slot.
Routine BulletManager::LoadList(std::vector<int32_t> bulletIds, LoadedList onLoaded) {
    if (bulletIds.empty()) {
        onLoaded({});
        co_return;
    }
    while (m_IsLoading)
        co_await NextFrame();
    m_LoadedCount = 0;
    const LoadSlot slot(m_IsLoading);
    // Duplicates are removed so that the target count fits the deliveries: ids 7, 7, 9 become 7,
    // 9, and the load ends at a count of 2 with at most two holders.
    std::vector<int32_t> distinct;
    for (const int32_t id : bulletIds)
        if (std::ranges::find(distinct, id) == distinct.end())
            distinct.push_back(id);
    const auto received = Make<Received>();
    for (const int32_t id : distinct)
        LoadStart(id, {this, [received](Ptr<BulletDataHolder> holder) {
                           if (holder)
                               received->holders.push_back(std::move(holder));
                       }});
    while (m_LoadedCount < static_cast<int32_t>(distinct.size()))
        co_await NextFrame();
    onLoaded(received->holders);
}

void BulletManager::Pause() {
    m_IsPaused = true;
    for (const Handle<BulletObject>& bullet : m_BulletList)
        if (bullet)
            bullet->Pause();
}

void BulletManager::Resume() {
    m_IsPaused = false;
    for (const Handle<BulletObject>& bullet : m_BulletList)
        if (bullet)
            bullet->Resume();
}

// Compares the dynamic type exactly, so an object of a class derived from one of these gets no
// kind, and Get then refuses its definition.
std::optional<BulletTrajectoryKind> BulletManager::KindOf(const BulletData& definition) {
    const std::type_info& type = typeid(definition);
    if (type == typeid(LinearBulletData))
        return BulletTrajectoryKind::Linear;
    if (type == typeid(FallBulletData))
        return BulletTrajectoryKind::Fall;
    if (type == typeid(HomingBulletData))
        return BulletTrajectoryKind::Homing;
    if (type == typeid(CurveBulletData))
        return BulletTrajectoryKind::Curve;
    if (type == typeid(ParabolicBulletData))
        return BulletTrajectoryKind::Parabolic;
    if (type == typeid(NodeAttachBulletData))
        return BulletTrajectoryKind::NodeAttach;
    return std::nullopt;
}

std::optional<BulletTrajectoryKind> BulletManager::KindOf(const TrajectoryAbstract& trajectory) {
    const std::type_info& type = typeid(trajectory);
    if (type == typeid(LinearTrajectory))
        return BulletTrajectoryKind::Linear;
    if (type == typeid(FallTrajectory))
        return BulletTrajectoryKind::Fall;
    if (type == typeid(HomingTrajectory))
        return BulletTrajectoryKind::Homing;
    if (type == typeid(CurveTrajectory))
        return BulletTrajectoryKind::Curve;
    if (type == typeid(ParabolicTrajectory))
        return BulletTrajectoryKind::Parabolic;
    if (type == typeid(NodeAttachBulletTrajectory))
        return BulletTrajectoryKind::NodeAttach;
    return std::nullopt;
}

// The component added here is the one BulletObject::Trajectory() finds later, and its class
// decides which pool the bullet returns to.
void BulletManager::AddTrajectory(const Handle<SceneObject>& object, BulletTrajectoryKind kind) {
    switch (kind) {
    case BulletTrajectoryKind::Linear:
        object->AddComponent<LinearTrajectory>();
        break;
    case BulletTrajectoryKind::Fall:
        object->AddComponent<FallTrajectory>();
        break;
    case BulletTrajectoryKind::Homing:
        object->AddComponent<HomingTrajectory>();
        break;
    case BulletTrajectoryKind::Curve:
        object->AddComponent<CurveTrajectory>();
        break;
    case BulletTrajectoryKind::Parabolic:
        object->AddComponent<ParabolicTrajectory>();
        break;
    case BulletTrajectoryKind::NodeAttach:
        object->AddComponent<NodeAttachBulletTrajectory>();
        break;
    }
}

// The bullet has no trajectory yet; Get adds one after this call.
Handle<BulletObject> BulletManager::CreateBaseObject(const std::string& name) {
    const Handle<SceneObject> object = SceneObject::Create(name);
    object->GetTransform()->SetParent(GetTransform(), KeepPose::Local);
    const Handle<BulletObject> bullet = object->AddComponent<BulletObject>();
    bullet->Initialize();
    return bullet;
}

// The bullet counts as live from here on, before it is shot, and stays in the live list until it
// is returned or released.
Handle<BulletObject> BulletManager::Get(const Ptr<BulletData>& definition) {
    const std::optional<BulletTrajectoryKind> kind = definition ? KindOf(*definition) : std::nullopt;
    if (!kind)
        return nullptr;
    const std::string name = BulletModel::GetAssetName(definition->Id);
    std::vector<Handle<BulletObject>>& pool = m_Pools.at(static_cast<size_t>(*kind));
    Handle<BulletObject> bullet;
    // Handles of destroyed bullets are discarded on the way: a pool of a dead handle, A and B
    // gives A and keeps B.
    while (!pool.empty() && !bullet) {
        bullet = pool.front();
        pool.erase(pool.begin());
    }
    if (bullet)
        bullet->GetSceneObject()->SetName(name);
    else {
        bullet = CreateBaseObject(name);
        AddTrajectory(bullet->GetSceneObject(), *kind);
    }
    m_BulletList.push_back(bullet);
    return bullet;
}

// The kind comes from the trajectory and not from the definition, because BulletObject::Release
// has already cleared the definition when it calls this. The search in the live list keeps a
// bullet returned twice from entering the pool twice.
void BulletManager::Return(const Handle<BulletObject>& bullet) {
    if (!bullet || !bullet->Trajectory())
        return;
    const std::optional<BulletTrajectoryKind> kind = KindOf(*bullet->Trajectory());
    if (!kind)
        return;
    const auto live = std::ranges::find(m_BulletList, bullet);
    if (live == m_BulletList.end())
        return;
    m_BulletList.erase(live);
    bullet->GetSceneObject()->SetActive(false);
    m_Pools.at(static_cast<size_t>(*kind)).push_back(bullet);
}

Handle<BulletObject> BulletManager::FindBullet(int32_t syncId) const {
    // The status is checked because a newly created bullet is in the list before Shot gives it
    // one.
    for (const Handle<BulletObject>& bullet : m_BulletList)
        if (bullet && bullet->GetBulletStatus() && bullet->GetBulletStatus()->SyncId == syncId)
            return bullet;
    return nullptr;
}

namespace {

// An unknown kind is never kept, so bullets without a recognised trajectory are released.
bool IsKept(const std::vector<BulletTrajectoryKind>& kindsToKeep, std::optional<BulletTrajectoryKind> kind) {
    return kind && std::ranges::find(kindsToKeep, *kind) != kindsToKeep.end();
}

} // namespace

void BulletManager::ReleaseLiveBullets(const std::vector<BulletTrajectoryKind>& kindsToKeep) {
    // Released from the last to the first; a release may not shorten the list under the walk.
    for (std::size_t i = m_BulletList.size(); i-- > 0;) {
        // A release tells listeners, which may remove other bullets: if five bullets shrink to two
        // during the first release, indices 3 and 2 are skipped and the walk goes on at 1.
        if (i >= m_BulletList.size())
            continue;
        // Copied, not referenced, because the entry is erased before the bullet is released. Dead
        // handles are erased as well.
        const Handle<BulletObject> bullet = m_BulletList[i];
        if (bullet && bullet->Trajectory() && IsKept(kindsToKeep, KindOf(*bullet->Trajectory())))
            continue;
        m_BulletList.erase(m_BulletList.begin() + static_cast<std::ptrdiff_t>(i));
        if (bullet)
            bullet->Release(false);
    }
}

// The pool index is the enum value, so KIND_COUNT has to match the number of kinds.
void BulletManager::ReleasePools(const std::vector<BulletTrajectoryKind>& kindsToKeep) {
    for (std::size_t kind = 0; kind < KIND_COUNT; ++kind) {
        if (IsKept(kindsToKeep, static_cast<BulletTrajectoryKind>(kind)))
            continue;
        for (const Handle<BulletObject>& bullet : m_Pools.at(kind))
            if (bullet)
                Destroy(bullet->GetSceneObject());
        m_Pools.at(kind).clear();
    }
}

void BulletManager::ReleaseBulletDatas(bool force) {
    std::erase_if(m_Containers, [force](const Ptr<BulletDataContainer>& container) {
        if (!force && !container->CanAutoRelease())
            return false;
        // Holders may still share the container after a forced release; their Data() gives none
        // from now on.
        container->Asset = nullptr;
        return true;
    });
}

void BulletManager::ReleaseAll(bool forceReleaseAllBulletDatas) {
    // An empty list keeps no kind.
    ReleaseAll({}, forceReleaseAllBulletDatas);
}

void BulletManager::ReleaseAll(const std::vector<BulletTrajectoryKind>& kindsToKeep, bool forceReleaseAllBulletDatas) {
    ReleaseLiveBullets(kindsToKeep);
    ReleasePools(kindsToKeep);
    ReleaseBulletDatas(forceReleaseAllBulletDatas);
}

VELK_REGISTER(BulletManager) {}

} // namespace Velk
