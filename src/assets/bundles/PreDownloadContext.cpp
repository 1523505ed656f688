/*
 * Downloads a set of bundles ahead of use and sums up their progress. PreDownload expands the
 * names with their dependencies, drops cached ones, creates a context with all the sizes and then
 * starts one request per item. Each request reports to its item by index: progress moves the byte
 * totals, and completion counts stored files until the future succeeds. Arrived and stored items
 * are counted apart, since a file's bytes may all be there before it is stored.
 */
#include "assets/bundles/PreDownloadContext.h"

#include "assets/bundles/AssetBundleLoaderImpl.h"
#include "engine/core/format/Format.h"

namespace Nivora::AssetBundles {

PreDownloadContext::PreDownloadContext(const std::vector<int32_t>& sizes) {
    for (const int32_t size : sizes) {
        m_Items.emplace_back().size = size;
        m_TotalSize += size;
    }
    // Without items no Complete would ever come, so the future has to succeed here.
    if (m_Items.empty())
        Success(true);
}

std::string PreDownloadContext::ToString() const {
    return Format("Size = {0}/{1}, Count = {2}/{3}", CurrentSize(), TotalSize(), CurrentCount(), TotalCount());
}

void PreDownloadContext::Cancel(bool force) {
    // Cancelling a request may drop the observer that holds the last reference to this context;
    // the pin keeps it alive through the loop.
    const Ptr<PreDownloadContext> pinned = this;
    m_IsCanceled = true;
    for (const Item& item : m_Items) {
        if (item.request)
            item.request->Cancel(force);
    }
}

void PreDownloadContext::Request(std::size_t index, const Ptr<FileDownload::DownloadRequestContext>& request) {
    m_Items.at(index).request = request;
    request->Progress.Add(this, [this, index](float progress) { Progress(index, progress); });
    // The observer owns a reference, so the context lives on while downloads run, even if the
    // caller drops it.
    request->Observe([self = Ptr<PreDownloadContext>(this), index](const Error& error) {
        error ? self->Fail(error) : self->Complete(index);
    });
}

void PreDownloadContext::Complete(std::size_t index) {
    // After one download has failed, the others may still finish; they must not complete the
    // future again.
    if (Completed())
        return;
    // Brings the item to its full size first, so the totals are right when the success handlers
    // run.
    Progress(index, 1);
    if (++m_StoredCount == TotalCount())
        Success(true);
}

void PreDownloadContext::Progress(std::size_t index, float progress) {
    Item& item = m_Items.at(index);
    // A finished item is settled. This keeps it from being counted twice when Complete follows a
    // progress of 1.
    if (item.progress >= 1)
        return;
    // Replaces the item's old share of the total: for a size of 1000 going from 0.25 to 0.5, 250
    // is taken off and 500 added.
    m_CurrentSize -= item.DownloadedSize();
    item.progress = progress;
    m_CurrentSize += item.DownloadedSize();
    if (progress >= 1)
        ++m_CurrentCount;
}

namespace AssetBundleLoaderBasePreDownloadExtensions {

Ptr<PreDownloadContext> PreDownload(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names,
                                    Priority priority) {
    if (!loader.Environment().RequireManifest()) {
        // Without a required manifest there is nothing to look up, so a single item of size 1 is
        // completed at once and shows as 1/1.
        const auto context = Make<PreDownloadContext>(std::vector<int32_t>{1});
        context->Complete(0);
        return context;
    }
    const std::vector<std::string> items = RemoveCached(loader, ExpandBundles(loader, names));
    std::vector<int32_t> sizes;
    // Sizes are in the order of the items, so an index means the same bundle in both lists.
    for (const std::string& item : items)
        sizes.push_back(loader.GetManifest()->GetAssetBundleSize(item));

    const auto context = Make<PreDownloadContext>(sizes);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::string& item = items[index];
        const std::string version = loader.GetAssetBundleVersion(item);
        context->Request(index, loader.Downloader().Request(loader.CreateUrl(item, version), item, version, priority));
    }
    return context;
}

int64_t GetPreDownloadSize(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names) {
    int64_t size = 0;
    for (const std::string& name : RemoveCached(loader, ExpandBundles(loader, names)))
        size += loader.GetManifest()->GetAssetBundleSize(name);
    return size;
}

std::vector<std::string> ExpandBundles(const AssetBundleLoaderImpl& loader, const std::vector<std::string>& names) {
    std::vector<std::string> expanded;
    std::unordered_set<std::string_view> seen;
    const auto addNew = [&](const std::vector<std::string>& more) {
        std::ranges::copy_if(more, std::back_inserter(expanded),
                             [&](const std::string& name) { return seen.insert(name).second; });
    };
    // Nothing is published under a name that the manifest does not list.
    std::vector<std::string> listed;
    std::ranges::copy_if(names, std::back_inserter(listed),
                         [&](const std::string& name) { return loader.GetManifest()->Contains(name); });
    // The requested names come first. If A and B are listed and A depends on B and C, the result
    // is A, B, C.
    addNew(listed);
    for (const std::string& name : names)
        addNew(loader.GetManifest()->GetAllDependencies(name));
    return expanded;
}

std::vector<std::string> RemoveCached(const AssetBundleLoaderImpl& loader, std::vector<std::string> names) {
    std::erase_if(names, [&](const std::string& name) { return loader.IsCached(name); });
    return names;
}

} // namespace AssetBundleLoaderBasePreDownloadExtensions

} // namespace Nivora::AssetBundles
