#include "assets/resources/ResourceManager.h"

namespace Velk {

std::string ResourceManager::AssetBundleLatestHash() const {
    VELK_PENDING("ResourceManager::AssetBundleLatestHash");
    return {};
}

} // namespace Velk
