#pragma once

#include "engine/core/Action.h"
#include "engine/core/Enum.h"

namespace Velk {

struct NetworkHosts {
    std::string GetBaseUrl() const;
    std::string GetToolUrl(std::string_view path = {}) const;
    std::string GetAssetBaseUrl(int version, std::string_view prefix) const;
    std::string GetRawAssetBaseUrl() const;
    std::string GetProductionFixedDataBaseUrl() const;

    std::string protocol;
    std::string apiHost;
    /// With the release's path, if it has one.
    std::string assetHost;
    std::string toolHost;
    /// Empty stands for "api." before the API host.
    std::string masterDataHost;
};

VELK_ENUM(NetworkHostType, None = 0, Prod = 1);

class NetworkSettings {
public:
    static constexpr NetworkHostType DefaultHostType = NetworkHostType::None;

    /// From the section "network" of the settings file. Throws when the API or the asset host is missing.
    static NetworkHosts GetHosts();

    /// There is one set of hosts, whatever type was stored.
    static NetworkHostType HostType() { return NetworkHostType::Prod; }
    static bool IsProduction() { return true; }
    /// Saves the local store.
    static void SetHostType(NetworkHostType hostType);
    /// Raised when a type other than Prod is set.
    static inline Action<NetworkHostType> onChanged;

    /// Wipes the whole local store.
    static void Clear();
};

} // namespace Velk
