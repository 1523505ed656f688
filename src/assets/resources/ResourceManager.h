#pragma once

#include "framework/core/Singleton.h"

namespace Velk {

class ResourceManager : public Singleton<ResourceManager> {
public:
    /// Empty until the server has told it.
    std::string AssetBundleLatestHash() const;
};

} // namespace Velk
