#include "engine/content/Resources.h"

#include "engine/content/AssetCache.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "engine/core/storage/Files.h"

namespace Engine::Resources {
namespace {

class ResourceStore final : public AssetStore {
public:
    /// Where the file is on disk, or its contents.
    using Source = std::variant<std::string, Bytes>;

    void Add(const std::string& path, Source source) {
        List(path, std::move(source));
        Changed();
    }

    void AddFolder(const std::filesystem::path& folder) {
        for (const std::string& path : Files::List(folder))
            List(path, folder.native() + "/" + path);
        Changed();
    }

    Bytes ReadFile(const std::string& path) const override {
        const Source& source = m_Sources.at(path);
        const auto* file = std::get_if<std::string>(&source);
        return file ? Files::ReadBytes(*file) : std::get<Bytes>(source);
    }

    std::string CacheKey() const override { return "resources/" + std::to_string(m_Version); }

private:
    void List(const std::string& path, Source source) {
        m_Sources.insert_or_assign(path, std::move(source));
        AddFile(path, Naming::ByPath);
    }

    /// A file added or replaced can change what any other was made of, or take a name from it.
    void Changed() {
        AssetCache::Forget(CacheKey());
        m_Version = ++versions;
    }

    /// Of every store so far, so that no two stores of a process share a key.
    static inline std::uint64_t versions = 0;

    std::map<std::string, Source> m_Sources;
    std::uint64_t m_Version = 0;
};

Ptr<ResourceStore> store;

const ProcessReset reset([] { store = nullptr; });

ResourceStore& Opened() {
    if (!store) {
        store = Make<ResourceStore>();
        store->AddFolder(Directories::Content() / "resources");
    }
    return *store;
}

} // namespace

AssetStore& Store() {
    return Opened();
}

Ptr<Object> CachedLookup::Get(const TypeInfo& type) {
    const std::uint64_t now = AssetStore::Generation();
    if (Ptr<Object> found = m_Found.Pin(); found && m_FoundAt == now && m_Type == &type)
        return found;
    Ptr<Object> found = Store().Load(m_Path, type);
    m_Found = found;
    m_Type = &type;
    // Read after the look-up, which may itself have read a file.
    m_FoundAt = AssetStore::Generation();
    return found;
}

void Add(const std::string& path, std::string_view contents) {
    Opened().Add(path, Bytes(contents.begin(), contents.end()));
}

void AddFolder(const std::filesystem::path& folder) {
    Opened().AddFolder(folder);
}

} // namespace Engine::Resources
