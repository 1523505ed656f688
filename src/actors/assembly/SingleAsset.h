#pragma once

#include "actors/assembly/ICharacterAsset.h"
#include "assets/resources/ResourceLoader.h"

namespace Velk {

/// A part of a character that is one asset of one bundle.
template <class T>
class SingleAsset : public Object, public ICharacterAssetBase {
public:
    Ptr<T> GetAsset() const { return m_Loader.GetLoadAsset(); }
    bool Completed() const override { return m_Loader.IsCompleted(); }
    Routine Execute() override { co_await m_Loader.Load(CreateAssetName()); }
    void Dispose() override { m_Loader.Release(true, false); }

protected:
    virtual AssetPath::AssetPathData CreateAssetName() const = 0;

private:
    ResourceHolderLoader<T> m_Loader;
};

} // namespace Velk
