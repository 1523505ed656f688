/*
 * Puts a thin layer around another manifest: every query goes straight to the inner one, which
 * callers can also reach directly.
 */
#pragma once

#include "assets/manifest/IManifest.h"

namespace Velk {

/// The game's manifest as the loader sees it. It passes on the inner one's answers.
class CustomManifestWrapper final : public AssetBundles::IManifest {
public:
    // The manifest must not be null, since the queries use it unchecked.
    explicit CustomManifestWrapper(Ptr<IManifest> manifest) : m_Manifest(std::move(manifest)) {}

    const Ptr<IManifest>& InnerManifest() const { return m_Manifest; }

    const std::string& GetManifestVersion() const override { return m_Manifest->GetManifestVersion(); }
    const Names& GetAllAssetBundles() const override { return m_Manifest->GetAllAssetBundles(); }
    const Names& GetAllDependencies(const std::string& name) const override {
        return m_Manifest->GetAllDependencies(name);
    }
    bool Contains(const std::string& name) const override { return m_Manifest->Contains(name); }
    std::string GetAssetBundleVersion(const std::string& name) const override {
        return m_Manifest->GetAssetBundleVersion(name);
    }
    // Has to be passed on explicitly: the default in IManifest answers null, which would hide the
    // versions that the inner manifest keeps.
    const std::string* FindAssetBundleVersion(const std::string& name) const override {
        return m_Manifest->FindAssetBundleVersion(name);
    }
    uint32_t GetAssetBundleCrc(const std::string& name) const override { return m_Manifest->GetAssetBundleCrc(name); }
    int32_t GetAssetBundleSize(const std::string& name) const override { return m_Manifest->GetAssetBundleSize(name); }

private:
    // Keeps the inner manifest alive, and with it the names and versions that the methods return
    // by reference.
    Ptr<IManifest> m_Manifest;
};

} // namespace Velk
