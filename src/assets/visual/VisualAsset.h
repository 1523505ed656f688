#pragma once

#include "assets/resources/AssetHolderBase.h"
#include "assets/visual/VisualAssetData.h"

namespace Velk {

/// A decoration's data with the effects, sounds and bullet that it names, kept while anything refers to it.
class VisualAsset final : public Object, public IDisposable {
public:
    VisualAsset(int32_t decorationId, Ptr<VisualAssetData> data) : m_ID(decorationId), m_Info(std::move(data)) {}
    ~VisualAsset() override { Dispose(); }

    int32_t ID() const { return m_ID; }
    /// None once released.
    const Ptr<VisualAssetData>& Info() const { return m_Info; }
    bool IsReleased() const { return !m_Info; }
    bool CanRelease() const { return m_ReferenceCounter < 1; }

    Routine LoadInnerAsset();
    void AddRef() { ++m_ReferenceCounter; }
    /// The last one disposes.
    void Release();
    void Dispose() override;

private:
    Routine LoadEffects(std::vector<std::string> names);
    Routine LoadSounds(std::vector<int32_t> ids);
    Routine LoadBullet(Ptr<VisualAssetData> data);

    int32_t m_ID;
    Ptr<VisualAssetData> m_Info;
    std::vector<Ptr<AssetHolderBase>> m_AssetHolders;
    int m_ReferenceCounter = 0;
};

/// One reference to a visual asset.
class VisualAssetHolder final : public AssetHolderBase {
public:
    explicit VisualAssetHolder(Ptr<VisualAsset> asset) : m_Asset(std::move(asset)) { m_Asset->AddRef(); }
    ~VisualAssetHolder() override { Release(); }

    void Release() override;

private:
    Ptr<VisualAsset> m_Asset;
};

} // namespace Velk
