#pragma once

#include "assets/resources/ResourceManager.h"

namespace Velk {

/// Keeps the bundles that a window loads for itself open, by one holder each, until it is disposed.
class UIResourceContainer final : public Object, public IDisposable {
public:
    template <class T>
    Ptr<ResourceLoading<Ptr<ResourceHolder<T>>>> Load(const AssetPath::AssetPathData& path) {
        const auto loading = ResourceManager::I()->LoadHolder<T>(path);
        loading->AddSucceeded({this, [this, bundle = path.AssetBundleName](const Ptr<ResourceHolder<T>>& holder) {
                                   m_Holders.try_emplace(bundle, holder);
                               }});
        return loading;
    }

    void Dispose() override {
        for (const auto& [bundle, holder] : std::exchange(m_Holders, {}))
            holder->Release();
    }

private:
    std::map<std::string, Ptr<AssetHolderBase>> m_Holders;
};

} // namespace Velk
