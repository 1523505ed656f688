#pragma once

namespace Nivora::AssetBundles {

/// What is known of the published bundles. An unknown bundle has no dependencies, CRC or size.
class IManifest : public Object {
public:
    using Names = std::vector<std::string>;

    virtual const std::string& GetManifestVersion() const = 0;
    virtual const Names& GetAllAssetBundles() const = 0;
    /// Direct and indirect ones, each once. In a cycle the bundle itself may be among them.
    virtual const Names& GetAllDependencies(const std::string& name) const = 0;
    /// Whether the manifest lists the bundle. Only a listed bundle can be fetched: an unknown one has no published
    /// file.
    virtual bool Contains(const std::string& name) const = 0;
    virtual std::string GetAssetBundleVersion(const std::string& name) const = 0;
    /// The same as the manifest keeps it, for a look-up that copies nothing; null where it keeps none.
    virtual const std::string* FindAssetBundleVersion(const std::string& /*name*/) const { return nullptr; }
    /// 0 means that no check is made.
    virtual uint32_t GetAssetBundleCrc(const std::string& name) const = 0;
    virtual int32_t GetAssetBundleSize(const std::string& name) const = 0;

protected:
    static std::string VersionOfUnknown(const std::string& name);
};

} // namespace Nivora::AssetBundles
