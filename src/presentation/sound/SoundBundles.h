#pragma once

#include "assets/AssetPath.h"
#include "engine/scene/Asset.h"
#include "framework/futures/Future.h"

namespace Velk {

/// The sound layer's way to the asset bundles: through the resource manager, unless a test stands in for it.
class SoundBundles : public Object {
public:
    /// With `isCache` the bundle stays open until a matching `Release`.
    virtual Ptr<IFuture<Ptr<Asset>>> Load(const AssetPath::AssetPathData& path, bool isCache);
    virtual void Release(const std::string& bundleName);
};

} // namespace Velk
