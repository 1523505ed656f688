/*
 * Turns the bytes of a file, a memory block or a stream into an open bundle. Each opener wraps its
 * source in a function that yields the bytes, and Open or OpenAsync calls it, checks the result as
 * a BundleArchive and makes a Bundle of that. The constructor lists the archive's paths with
 * AssetStore and enters the bundle in a shared list of raw pointers, which FindOpen and AllOpen
 * search. Unload and the destructor take it out again.
 */
#include "engine/content/Bundle.h"

#include "engine/content/BundleArchive.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/SceneObject.h"

#include <istream>

namespace Engine {
namespace {

/// Each bundle takes itself out when it closes. Never destroyed, since bundles in other statics may outlive it.
std::vector<Bundle*>& OpenBundles() {
    static auto& bundles = *new std::vector<Bundle*>();
    return bundles;
}

Bytes ReadToEnd(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WarnUnopened(const Error& error) {
    EngineLog::Warning("A bundle could not be opened: " + error.Message());
}

} // namespace

Ptr<Bundle> Bundle::OpenFile(const std::filesystem::path& path, std::uint32_t crc) {
    return Open([&] { return Files::ReadBytes(path); }, crc);
}

Ptr<Bundle> Bundle::OpenMemory(Bytes bytes, std::uint32_t crc) {
    return Open([&] { return std::move(bytes); }, crc);
}

Ptr<Bundle> Bundle::OpenStream(std::istream& stream, std::uint32_t crc) {
    return Open([&] { return ReadToEnd(stream); }, crc);
}

Ptr<BundleRequest> Bundle::OpenFileAsync(std::filesystem::path path, std::uint32_t crc) {
    return OpenAsync([path = std::move(path)] { return Files::ReadBytes(path); }, crc);
}

Ptr<BundleRequest> Bundle::OpenMemoryAsync(Bytes bytes, std::uint32_t crc) {
    // The captured bytes are moved out rather than copied, so the function can yield them only
    // once.
    return OpenAsync([bytes = std::move(bytes)]() mutable { return std::move(bytes); }, crc);
}

Ptr<BundleRequest> Bundle::OpenStreamAsync(std::shared_ptr<std::istream> stream, std::uint32_t crc) {
    return OpenAsync([stream = std::move(stream)] { return ReadToEnd(*stream); }, crc);
}

Ptr<Bundle> Bundle::FindOpen(std::string_view name) {
    const std::vector<Bundle*>& open = OpenBundles();
    // Bundles are appended as they open, so searching backwards finds the latest when two share a
    // name. The comparison is exact, case included.
    const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &Bundle::m_Name);
    return found == open.rend() ? nullptr : *found;
}

std::vector<Ptr<Bundle>> Bundle::AllOpen() {
    return {OpenBundles().rbegin(), OpenBundles().rend()};
}

// The name and cache key are taken before the archive is moved into its member. The key is a
// string of its own, so it outlasts the archive that Unload drops.
Bundle::Bundle(std::shared_ptr<const BundleArchive> archive)
    : m_Name(archive->Name()), m_CacheKey("@" + m_Name + "#" + archive->ContentsId()), m_Archive(std::move(archive)) {
    for (const std::string& path : m_Archive->Paths())
        AddFile(path, Naming::ByPathOrFileName);
    OpenBundles().push_back(this);
}

Bundle::~Bundle() {
    std::erase(OpenBundles(), this);
}

void Bundle::Unload(LoadedObjects objects) {
    // Out of the list first, so that no reference finds the bundle while it is being emptied. The
    // destructor's later erase then removes nothing.
    std::erase(OpenBundles(), this);
    m_Archive = nullptr;
    // This has to come before Clear, which empties the store. What Clear then returns is what
    // could not be spared, and only the templates among that are destroyed.
    if (objects == LoadedObjects::Destroy)
        GiveUnheldToCache();
    for (const Ptr<Asset>& asset : Clear(objects == LoadedObjects::Keep)) {
        if (objects == LoadedObjects::Destroy && asset.Is<SceneObject>())
            DestroyImmediately(asset);
    }
}

Bytes Bundle::ReadFile(const std::string& path) const {
    if (!m_Archive)
        throw ContentException("the bundle has been unloaded");
    return m_Archive->Read(path);
}

Ptr<Bundle> Bundle::Open(const std::function<Bytes()>& read, std::uint32_t crc) {
    // The read runs inside the try, so a failure to get the bytes ends like a bad archive: a
    // warning and null.
    try {
        return Make<Bundle>(std::make_shared<BundleArchive>(read(), crc));
    } catch (const std::exception&) {
        WarnUnopened(Error::Current());
        return nullptr;
    }
}

Ptr<BundleRequest> Bundle::OpenAsync(std::function<Bytes()> read, std::uint32_t crc) {
    const Ptr<BundleRequest> request = Make<BundleRequest>();
    // The job only reads and checks the archive. The Bundle is made in the callback, since its
    // constructor changes the list of open bundles.
    const auto job =
        WorkerPool::Run([read = std::move(read), crc] { return std::make_shared<BundleArchive>(read(), crc); });
    // The callback holds the request, which keeps it alive until the job ends, but refers to its
    // own job weakly, so that the two do not keep each other alive. The result is set before
    // Finish, so a finished request already has its bundle.
    job->WhenDone([request, finished = Weak<Job<std::shared_ptr<BundleArchive>>>(job)] {
        if (finished->GetError())
            WarnUnopened(finished->GetError());
        else
            request->m_Result = Make<Bundle>(finished->Result());
        request->Finish(finished->GetError());
    });
    return request;
}

} // namespace Engine
