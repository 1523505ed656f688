#include "combat/bullets/BulletLauncher.h"

#include "combat/bullets/BulletData.h"

namespace Velk {

Handle<BulletObject> BulletLauncher::Shot(const Ptr<BulletStatus>&, const Ptr<BulletData>& definition, const Vector3&,
                                          const Quaternion&) {
    if (!definition)
        return nullptr;
    VELK_PENDING("BulletLauncher::Shot");
    return nullptr;
}

} // namespace Velk
