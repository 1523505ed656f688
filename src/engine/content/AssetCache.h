#pragma once

#include "engine/scene/Asset.h"

#include <map>
#include <optional>

namespace Engine {

/// A file's assets as its store made them, once the store has let go of them.
struct CachedFile {
    /// The main asset first, then the parts.
    std::vector<Ptr<Asset>> assets;
    /// The bytes of the file as it is stored.
    std::size_t storedSize = 0;
    /// The other stores that its store had reached when it let go, each by the name that reaches it ("" for the
    /// built-in resources) with its key then: the assets stand only while those stores hold the same content.
    std::map<std::string, std::string> reached;
};

/// The assets of files that their stores let go of, a bundle unloaded whole or built-in resources that nothing held,
/// so that opening the same content again takes them back made, without reading or decoding a file. A store is named
/// by a key that changes whenever its content does. The files given last are kept, up to a budget of their cost (the
/// stored bytes and what the assets hold, such as pixels), and a file is taken out when it is taken back. The budget
/// does not see copies on the graphics device, so a file gives up its assets' copies when it is kept, and those made
/// since when ReleaseGpuCopies is called. Main thread only.
class AssetCache {
public:
    /// Nothing is kept until the application sets a budget.
    static constexpr std::size_t DEFAULT_BUDGET = 0;

    /// Keeps the file, forgetting those given longest ago while the cost of all is over the budget, and frees its
    /// assets' copies on the graphics device; a file that costs more than the budget is not kept.
    static void Keep(const std::string& store, const std::string& path, CachedFile file);
    /// None when it is not kept.
    static std::optional<CachedFile> Take(const std::string& store, const std::string& path);
    /// Forgets every file of the store.
    static void Forget(const std::string& store);
    /// Frees the copies that the graphics device has made since of the kept files' assets. Those that a scene still
    /// draws, such as the files of a bundle unloaded with its objects kept, are made again when they are next drawn.
    static void ReleaseGpuCopies();

    static std::size_t Budget();
    /// Forgets files at once while they cost more; 0 keeps nothing.
    static void SetBudget(std::size_t cost);
    /// Of all the files kept.
    static std::size_t Cost();
    static std::size_t FileCount();
};

} // namespace Engine
