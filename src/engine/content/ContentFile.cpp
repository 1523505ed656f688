/*
 * Gives a loader the bytes of one content file and resolves the references in it. Load picks the
 * store by the reference's first character, records other stores that it turns to, and keeps the
 * owner of what it found as a dependency. Loaders are registered by extension in a shared map,
 * which ContentLoader::Find searches.
 */
#include "engine/content/ContentFile.h"

#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/core/strings/Strings.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Made on first use, so loaders can register from other statics in whatever order those are
// initialized.
std::map<std::string, ContentLoader::Function>& Loaders() {
    static std::map<std::string, ContentLoader::Function> loaders;
    return loaders;
}

/// "effect/common:Spark", or "effect/hit" for the asset named like the bundle.
Ptr<Bundle> BundleOf(std::string_view reference) {
    const std::string_view bundleName = reference.substr(0, reference.find_first_of(":#"));
    const Ptr<Bundle> bundle = Bundle::FindOpen(bundleName);
    if (!bundle)
        throw ContentException(fmt::format("the bundle \"{}\" is not open", bundleName));
    return bundle;
}

FoundAsset FindInBundle(Bundle& bundle, std::string_view reference, const TypeInfo& type) {
    const std::string_view bundleName = reference.substr(0, reference.find_first_of(":#"));
    const bool namesAsset = reference.substr(bundleName.size()).starts_with(':');
    // "effect/common:Spark" looks for "Spark", and "effect/hit#Core" for "hit#Core". Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, so the whole reference is used.
    return bundle.Find(reference.substr(namesAsset ? bundleName.size() + 1 : bundleName.rfind('/') + 1), type);
}

} // namespace

ContentFile::ContentFile(AssetStore& store, std::string path)
    : m_Store(store), m_Path(std::move(path)), m_Data(store.ReadFile(m_Path)) {}

std::string ContentFile::Name() const {
    return std::filesystem::path(m_Path).stem();
}

Ptr<Object> ContentFile::Load(std::string_view reference, const TypeInfo& type) {
    FoundAsset found;
    if (reference.starts_with('@')) {
        const Ptr<Bundle> bundle = BundleOf(reference.substr(1));
        // Noted before the search, so the bundle is on record even when nothing is found in it.
        m_Store.NoteReached(bundle->Name(), bundle->CacheKey());
        found = FindInBundle(*bundle, reference.substr(1), type);
    } else if (reference.starts_with('.')) {
        found = m_Store.Find(PathOfNeighbour(reference), type);
    } else {
        found = m_Store.Find(reference, type);
        // The file's own store goes first, so its assets hide built-in ones of the same name. The
        // built-in store does not search itself twice.
        if (!found.object && &m_Store != &Resources::Store()) {
            m_Store.NoteReached("", Resources::Store().CacheKey());
            found = Resources::Store().Find(reference, type);
        }
    }

    if (!found.object)
        throw ContentException(fmt::format("\"{}\" leads to no {}", reference, type.Name()));
    // Two references to parts of one file share an owner, which is kept once.
    if (std::ranges::find(m_Dependencies, found.owner) == m_Dependencies.end())
        m_Dependencies.push_back(found.owner);
    return found.object;
}

Bytes ContentFile::ReadNeighbour(std::string_view relativePath) const {
    if (std::optional<Bytes> bytes = m_Store.ReadBytes(PathOfNeighbour(relativePath)))
        return std::move(*bytes);
    throw ContentException(fmt::format("there is no file \"{}\"", relativePath));
}

std::string ContentFile::PathOfNeighbour(std::string_view relativePath) const {
    // Worked out on the text alone: from "effect/hit.json", "../common/spark.png" becomes
    // "common/spark.png".
    return (std::filesystem::path(m_Path).parent_path() / relativePath).lexically_normal();
}

// Extensions must be given in lower case with their dot, as Find looks them up: "Spark.PNG" asks
// for ".png". A later loader for the same extension replaces the earlier one.
ContentLoader::ContentLoader(std::initializer_list<std::string_view> extensions, Function load) {
    for (const std::string_view extension : extensions)
        Loaders()[std::string(extension)] = load;
}

ContentLoader::Function ContentLoader::Find(std::string_view path) {
    const auto found = Loaders().find(Strings::ToLower(std::filesystem::path(path).extension().string()));
    return found == Loaders().end() ? nullptr : found->second;
}

} // namespace Engine
