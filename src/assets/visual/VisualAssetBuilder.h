#pragma once

#include "assets/visual/VisualAsset.h"

namespace Velk {

class IVisualAssetBuilder {
public:
    virtual ~IVisualAssetBuilder() = default;
    virtual bool IsLoaded() const = 0;
    virtual const std::vector<Ptr<VisualAsset>>& GetLoadData() const = 0;
    virtual void LoadVisualAsset() = 0;
};

/// Collects the decorations of a character. Each kind of character overrides LoadVisualAsset() to name its skills'.
class VisualAssetBuilder : public Object, public IVisualAssetBuilder {
public:
    bool IsLoaded() const override { return m_LoadCounter < 1; }
    /// Without those that failed to load.
    const std::vector<Ptr<VisualAsset>>& GetLoadData() const override { return m_AssetData; }
    void LoadVisualAsset() override {}

    void LoadVisualAsset(int32_t decorationId);
    // Ids without a record are skipped.
    void LoadAdditionalEffectVisualAsset(std::span<const int32_t> additionalEffectIds);
    void LoadAttackActionVisualAsset(std::span<const int32_t> attackActionIds);
    void LoadBulletVisualAsset(std::span<const int32_t> bulletIds);

private:
    std::vector<Ptr<VisualAsset>> m_AssetData;
    int m_LoadCounter = 0;
};

} // namespace Velk
