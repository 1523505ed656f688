#pragma once

#include "assets/AssetPath.h"
#include "assets/resources/ResourceHolder.h"
#include "framework/core/Singleton.h"
#include "framework/futures/Future.h"

namespace Velk {

class ResourceManager : public Singleton<ResourceManager> {
public:
    template <class T>
    Ptr<IFuture<Ptr<T>>> Load(const AssetPath::AssetPathData& pathData, bool /*isCache*/) {
        VELK_PENDING("ResourceManager::Load");
        return Future<Ptr<T>>::FromError(NotImplementedException(pathData.AssetBundleName));
    }

    template <class T>
    Ptr<IFuture<Ptr<ResourceHolder<T>>>> LoadHolder(const AssetPath::AssetPathData& pathData) {
        VELK_PENDING("ResourceManager::LoadHolder");
        return Future<Ptr<ResourceHolder<T>>>::FromError(NotImplementedException(pathData.AssetBundleName));
    }

    Ptr<IFuture<std::string>> LoadRawData(const std::string& fileName, bool /*isShowProgress*/) {
        VELK_PENDING("ResourceManager::LoadRawData");
        return Future<std::string>::FromError(NotImplementedException(fileName));
    }

    bool Release(const std::string& /*assetBundleName*/) {
        VELK_PENDING("ResourceManager::Release");
        return false;
    }

    /// Empty until the server has told it.
    std::string AssetBundleLatestHash() const;
};

} // namespace Velk
