#include "engine/content/Resources.h"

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
        m_Sources.insert_or_assign(path, std::move(source));
        AddFile(path, Naming::ByPath);
    }

    void AddFolder(const std::filesystem::path& folder) {
        for (const std::string& path : Files::List(folder))
            Add(path, folder.native() + "/" + path);
    }

    Bytes ReadFile(const std::string& path) const override {
        const Source& source = m_Sources.at(path);
        const auto* file = std::get_if<std::string>(&source);
        return file ? Files::ReadBytes(*file) : std::get<Bytes>(source);
    }

private:
    std::map<std::string, Source> m_Sources;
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

void Add(const std::string& path, std::string_view contents) {
    Opened().Add(path, Bytes(contents.begin(), contents.end()));
}

void AddFolder(const std::filesystem::path& folder) {
    Opened().AddFolder(folder);
}

} // namespace Engine::Resources
