#include "combat/bullets/BulletManager.h"

#include "combat/bullets/BulletData.h"

#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "data/battle/AttackRecords.h"
#include "engine/core/Log.h"

namespace Velk {

namespace {

/// Frees the load slot however the load ends, also when it is stopped.
struct LoadSlot {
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

BulletManager::BulletDataHolder::BulletDataHolder(Ptr<BulletDataContainer> container)
    : m_Container(std::move(container)) {
    ++m_Container->HolderCount;
}

BulletManager::BulletDataHolder::~BulletDataHolder() {
    Release();
}

void BulletManager::BulletDataHolder::Release() {
    if (!m_Container)
        return;
    --m_Container->HolderCount;
    m_Container = nullptr;
}

Ptr<BulletData> BulletManager::BulletDataHolder::Data() const {
    return m_Container ? m_Container->Asset : nullptr;
}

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

int32_t BulletManager::HolderCountOf(int32_t bulletId) const {
    const Ptr<BulletDataContainer> container = FindContainer(bulletId);
    return container ? container->HolderCount : -1;
}

void BulletManager::ReleaseBulletData(int32_t bulletId) {
    for (auto it = m_Containers.rbegin(); it != m_Containers.rend(); ++it)
        if ((*it)->Id == bulletId) {
            (*it)->Asset = nullptr;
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
                                                asset->Id = bulletId;
                                                m_Containers.push_back(container);
                                                onHolder(Make<BulletDataHolder>(container));
                                            }},
                                           false);
}

Routine BulletManager::LoadOne(int32_t bulletId, Loaded onLoaded) {
    while (m_IsLoading)
        co_await NextFrame();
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

Routine BulletManager::LoadList(std::vector<int32_t> bulletIds, LoadedList onLoaded) {
    if (bulletIds.empty()) {
        onLoaded({});
        co_return;
    }
    while (m_IsLoading)
        co_await NextFrame();
    m_LoadedCount = 0;
    const LoadSlot slot(m_IsLoading);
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
    for (const Handle<SceneObject>& bullet : m_BulletList)
        if (bullet)
            VELK_PENDING("BulletManager::Pause: a live bullet");
}

void BulletManager::Resume() {
    m_IsPaused = false;
    for (const Handle<SceneObject>& bullet : m_BulletList)
        if (bullet)
            VELK_PENDING("BulletManager::Resume: a live bullet");
}

void BulletManager::ReleaseLiveBullets() {
    for (auto it = m_BulletList.rbegin(); it != m_BulletList.rend(); ++it)
        if (*it)
            Destroy(*it);
    m_BulletList.clear();
}

void BulletManager::ReleasePools() {
    for (std::vector<Handle<SceneObject>>& pool : m_Pools) {
        for (const Handle<SceneObject>& bullet : pool)
            if (bullet)
                Destroy(bullet);
        pool.clear();
    }
}

void BulletManager::ReleaseBulletDatas(bool force) {
    std::erase_if(m_Containers, [force](const Ptr<BulletDataContainer>& container) {
        if (!force && !container->CanAutoRelease())
            return false;
        container->Asset = nullptr;
        return true;
    });
}

void BulletManager::ReleaseAll(bool forceReleaseAllBulletDatas) {
    ReleaseLiveBullets();
    ReleasePools();
    ReleaseBulletDatas(forceReleaseAllBulletDatas);
}

VELK_REGISTER(BulletManager) {}

} // namespace Velk
