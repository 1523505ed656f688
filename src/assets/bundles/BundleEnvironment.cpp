#include "assets/bundles/BundleEnvironment.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "assets/bundles/HolderRoots.h"
#include "engine/core/storage/Directories.h"

namespace Nivora::AssetBundles {

std::string JoinPath(std::string_view base, std::string_view path) {
    return path.empty() ? std::string(base) : (std::filesystem::path(base) / path).string();
}

Ptr<BundleEnvironment> BundleEnvironment::Create(BundleEnvironmentType type) {
    if (type == BundleEnvironmentType::Network)
        return Make<NetworkBundleEnvironment>();
    if (type == BundleEnvironmentType::StreamingAssets)
        return Make<StreamingAssetBundleEnvironment>();
    throw InvalidOperationException();
}

bool BundleEnvironment::IsInitialized(const AssetBundleLoaderImpl& loader) const {
    return loader.HasValidManifest();
}

std::string BundleEnvironment::GetManifestName(const AssetBundleLoaderImpl& loader, const std::string& hash) const {
    return hash + loader.Config().ManifestExt;
}

Ptr<Object> BundleEnvironment::LoadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type) {
    if (!bundle)
        return nullptr;
    const Ptr<Object> asset = bundle->Load(name, type);
    OnLoadAsset(asset);
    return asset;
}

Ptr<AssetLoading<Ptr<Object>>> BundleEnvironment::LoadAssetAsync(const Ptr<Bundle>& bundle, const std::string& name,
                                                                 const TypeInfo& type) {
    if (!bundle)
        return AssetLoading<Ptr<Object>>::Empty();
    const Ptr<AssetRequest> request = bundle->LoadAsync(name, type);
    // An asset whose file was read before is there at once, and needs no one to wait for it.
    if (request->IsDone()) {
        if (request->GetError())
            return Make<AssetLoading<Ptr<Object>>>(request->GetError());
        OnLoadAsset(request->Result());
        return Make<AssetLoading<Ptr<Object>>>(request->Result());
    }
    const auto loading = Make<AssetLoading<Ptr<Object>>>();
    request->WhenDone([self = Ptr<BundleEnvironment>(this), loading, done = Weak<AssetRequest>(request)] {
        if (done->GetError())
            return loading->Fail(done->GetError());
        self->OnLoadAsset(done->Result());
        loading->Success(done->Result());
    });
    return loading;
}

FoundAsset BundleEnvironment::LoadReadAsset(const Ptr<Bundle>& bundle, const std::string& name, const TypeInfo& type) {
    if (!bundle)
        return {};
    std::optional<FoundAsset> found = bundle->FindLoaded(name, type);
    if (!found)
        return {};
    OnLoadAsset(found->object);
    return *std::move(found);
}

Ptr<AssetLoading<bool>> BundleEnvironment::LoadSceneAsync(const Ptr<Holder>& holder, const std::string& name,
                                                          LoadSceneMode mode) {
    const auto loading = Make<AssetLoading<bool>>();
    const Ptr<AsyncOperation> operation = Scene::Load(GetScenePath(*holder->GetRoot()->GetAssetBundle(), name), mode);
    operation->WhenDone([holder, loading, done = Weak<AsyncOperation>(operation)] {
        holder->Release(false, false);
        done->GetError() ? loading->Fail(done->GetError()) : loading->Success(true);
    });
    return loading;
}

std::string BundleEnvironment::GetScenePath(const Bundle& bundle, const std::string& name) {
    constexpr const char* EXTENSION = ".scene";
    const std::string fileName = name.ends_with(EXTENSION) ? name : name + EXTENSION;
    for (const std::string& path : bundle.ScenePaths()) {
        if (path.ends_with(fileName))
            return path;
    }
    return name;
}

std::string NetworkBundleEnvironment::CreateUrl(const AssetBundleLoaderImpl& loader, const std::string& path,
                                                const std::string& hash) const {
    const std::string version = hash.empty() && loader.HasValidManifest() ? loader.GetAssetBundleVersion(path) : hash;
    return JoinPath(loader.Config().AssetBaseUrl, path) + "?v=" + version;
}

std::string StreamingAssetBundleEnvironment::GetManifestName(const AssetBundleLoaderImpl& loader,
                                                             const std::string&) const {
    const std::string& prefix = loader.Config().PlatformPrefix;
    return prefix.substr(0, prefix.size() - 1) + loader.Config().BundleExt;
}

std::string StreamingAssetBundleEnvironment::CreateUrl(const AssetBundleLoaderImpl& loader, const std::string& path,
                                                       const std::string&) const {
    const AssetBundleLoaderConfig& config = loader.Config();
    return JoinPath(GetStreamingAssetBaseUrl(loader) + config.StreamingAssetsPrefix + config.PlatformPrefix, path);
}

std::string StreamingAssetBundleEnvironment::GetStreamingAssetBaseUrl(const AssetBundleLoaderImpl&) const {
    return "jar:file://" + Directories::Content().string() + "!/assets/";
}

} // namespace Nivora::AssetBundles
