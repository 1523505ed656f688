#pragma once

#include "engine/content/AssetStore.h"
#include "engine/core/Action.h"

#include <filesystem>
#include <iosfwd>

namespace Engine {

class Bundle;
class BundleArchive;

/// A bundle that is being read and checked on a worker thread.
class BundleRequest final : public AsyncOperation {
public:
    /// None until it is done, and when the bundle could not be opened (see GetError).
    const Ptr<Bundle>& Result() const { return m_Result; }

private:
    friend class Bundle;

    Ptr<Bundle> m_Result;
};

enum class LoadedObjects : bool {
    Keep,
    Destroy
};

/// Downloaded content: a zip archive, held in memory, whose assets also answer to their bare file names.
/// It is open until it is unloaded or its last Ptr goes; while it is, its scenes load and other bundles can refer to
/// it.
class Bundle final : public AssetStore {
public:
    /// Any bytes are safe. None, with a warning, when they cannot be read, are no bundle or have another CRC-32
    /// than `crc`; 0 skips that check.
    static Ptr<Bundle> OpenFile(const std::filesystem::path& path, std::uint32_t crc = 0);
    static Ptr<Bundle> OpenMemory(Bytes bytes, std::uint32_t crc = 0);
    /// Reads from the stream's position to its end.
    static Ptr<Bundle> OpenStream(std::istream& stream, std::uint32_t crc = 0);
    static Ptr<BundleRequest> OpenFileAsync(std::filesystem::path path, std::uint32_t crc = 0);
    static Ptr<BundleRequest> OpenMemoryAsync(Bytes bytes, std::uint32_t crc = 0);
    /// Leave the stream alone until the request is done.
    static Ptr<BundleRequest> OpenStreamAsync(std::shared_ptr<std::istream> stream, std::uint32_t crc = 0);

    /// The one opened last under that name, or none.
    static Ptr<Bundle> FindOpen(std::string_view name);
    /// The latest first.
    static std::vector<Ptr<Bundle>> AllOpen();

    explicit Bundle(std::shared_ptr<const BundleArchive> archive);
    ~Bundle() override;

    /// As it was built: "effect/hit".
    const std::string& Name() const { return m_Name; }
    bool IsOpen() const { return m_Archive != nullptr; }

    /// Afterwards the bundle is empty. Assets that are still held live on, with all that they refer to, except that
    /// Destroy destroys the templates among them. The asset cache is given what was loaded, for a bundle of the same
    /// files to find: all of it with Keep, and with Destroy all but the templates held outside it and what keeps those.
    void Unload(LoadedObjects objects = LoadedObjects::Keep);

    Bytes ReadFile(const std::string& path) const override;
    std::string Describe(const std::string& path) const override { return "@" + m_Name + ":" + path; }
    /// Its name and what its archive lists.
    std::string CacheKey() const override { return m_CacheKey; }

private:
    static Ptr<Bundle> Open(const std::function<Bytes()>& read, std::uint32_t crc);
    static Ptr<BundleRequest> OpenAsync(std::function<Bytes()> read, std::uint32_t crc);

    std::string m_Name;
    std::string m_CacheKey;
    std::shared_ptr<const BundleArchive> m_Archive;
};

} // namespace Engine
