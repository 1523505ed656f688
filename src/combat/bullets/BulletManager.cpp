#include "combat/bullets/BulletManager.h"

#include "combat/bullets/BulletData.h"

namespace Velk {

Ptr<BulletData> BulletManager::GetBulletData(int32_t bulletId) const {
    for (auto it = m_Containers.rbegin(); it != m_Containers.rend(); ++it)
        if (it->id == bulletId)
            return it->asset;
    return nullptr;
}

void BulletManager::ReleaseBulletData(int32_t bulletId) {
    for (auto it = m_Containers.rbegin(); it != m_Containers.rend(); ++it)
        if (it->id == bulletId) {
            m_Containers.erase(std::next(it).base());
            return;
        }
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
    std::erase_if(m_Containers, [force](const Container& container) { return force || container.references < 1; });
}

void BulletManager::ReleaseAll(bool forceReleaseAllBulletDatas) {
    ReleaseLiveBullets();
    ReleasePools();
    ReleaseBulletDatas(forceReleaseAllBulletDatas);
}

VELK_REGISTER(BulletManager) {}

} // namespace Velk
