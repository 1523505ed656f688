/*
 * Takes a bullet from the manager, shoots it and announces it through onShot, while the dummy
 * variant adds a no-hit mark to the result; without a definition, a manager or a matching bullet,
 * nothing is shot.
 */
#include "combat/bullets/BulletLauncher.h"

#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletObject.h"

namespace Velk {

Handle<BulletObject> BulletLauncher::Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition,
                                          const Vector3& position, const Quaternion& rotation) {
    if (!definition || !BulletManager::IsValid())
        return nullptr;
    const Handle<BulletObject> bullet = BulletManager::I()->Get(definition);
    if (!bullet)
        return nullptr;
    bullet->Shot(status, definition, position, rotation);
    onShot(bullet);
    return bullet;
}

Handle<BulletObject> DummyBulletLauncher::Shot(const Ptr<BulletStatus>& status, const Ptr<BulletData>& definition,
                                               const Vector3& position, const Quaternion& rotation) {
    const Handle<BulletObject> bullet = BulletLauncher::Shot(status, definition, position, rotation);
    // EndHandling clears this mark when a bullet ends, so a bullet reused from the pool has to be
    // marked again at each shot.
    if (bullet)
        bullet->SetDontHit(true);
    return bullet;
}

} // namespace Velk
