/*
 * Forwards bundle loads and releases to the resource manager. Without one, a load returns a future
 * that has already failed, while a release is silently skipped.
 */
#include "presentation/sound/SoundBundles.h"

#include "assets/resources/ResourceManager.h"

namespace Velk {

Ptr<IFuture<Ptr<Asset>>> SoundBundles::Load(const AssetPath::AssetPathData& path, bool isCache) {
    if (!ResourceManager::IsValid())
        return Future<Ptr<Asset>>::FromError(
            InvalidOperationException("No resource manager to load " + path.AssetName));
    return ResourceManager::I()->Load<Asset>(path, isCache);
}

void SoundBundles::Release(const std::string& bundleName) {
    if (ResourceManager::IsValid())
        ResourceManager::I()->Release(bundleName);
}

} // namespace Velk
