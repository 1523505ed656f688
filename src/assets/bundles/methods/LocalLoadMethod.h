#pragma once

#include "assets/bundles/methods/CheckedLoadingMethod.h"

namespace Velk {

/// Opens bundles from the installed package in place of the download cache.
class LocalLoadMethod final : public AssetBundles::CheckedLoadingMethod {
private:
    void Fetch() override;
    bool PrepareReload(LoadStatus left) override { return left == LoadStatus::RetryCrc; }
};

} // namespace Velk
