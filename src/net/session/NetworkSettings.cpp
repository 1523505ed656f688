/*
 * Builds the base addresses of the servers from the settings file and stores the chosen host type.
 * GetHosts reads the section anew on each call, and the URL methods only join its parts. The
 * stored type does not affect the hosts.
 */
#include "net/session/NetworkSettings.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/format/Format.h"
#include "engine/core/storage/Settings.h"
#include "net/store/SaveData.h"

namespace Velk {
namespace {

// The listeners are static and would otherwise outlive a process reset.
const ProcessReset reset([] { NetworkSettings::onChanged.Clear(); });

std::string RequiredHost(const Json& section, const char* name) {
    // A missing entry and an empty one are treated alike; both throw.
    std::string host = section.Get(name, "").AsString();
    if (host.empty()) {
        throw FormatException(Format("The setting network.{0} is missing.", name));
    }
    return host;
}

} // namespace

std::string NetworkHosts::GetBaseUrl() const {
    return Format("{0}://{1}", protocol, apiHost);
}

std::string NetworkHosts::GetToolUrl(std::string_view path) const {
    const std::string root = Format("{0}://{1}/tool", protocol, toolHost);
    // An empty path leaves no trailing slash. "list" gives a URL ending in "/tool/list", so the
    // path should not begin with a slash.
    return path.empty() ? root : root + "/" + std::string(path);
}

std::string NetworkHosts::GetAssetBaseUrl(int version, std::string_view prefix) const {
    return Format("{0}://{1}/assets/{2}/{3}", protocol, assetHost, version, prefix);
}

std::string NetworkHosts::GetRawAssetBaseUrl() const {
    return Format("{0}://{1}/assets/streaming", protocol, assetHost);
}

std::string NetworkHosts::GetProductionFixedDataBaseUrl() const {
    // With the API host "game" and no master data host, the host becomes "api.game".
    return masterDataHost.empty() ? Format("{0}://api.{1}", protocol, apiHost) : protocol + "://" + masterDataHost;
}

NetworkHosts NetworkSettings::GetHosts() {
    const Json section = Settings::Section("network");
    return {.protocol = "https",
            .apiHost = RequiredHost(section, "apiHost"),
            .assetHost = RequiredHost(section, "assetHost"),
            .toolHost = section.Get("toolHost", "").AsString(),
            .masterDataHost = section.Get("masterDataHost", "").AsString()};
}

void NetworkSettings::SetHostType(NetworkHostType hostType) {
    // Saved before the event, so listeners find the new type already in the store.
    SaveData::SetString(SaveData::Key::NetworkHostType, "", EnumName(hostType));
    SaveData::Save();
    if (hostType != NetworkHostType::Prod) {
        onChanged(hostType);
    }
}

void NetworkSettings::Clear() {
    SaveData::DeleteAll();
    // Also saves the deletion and raises onChanged, as the default type is not Prod. The host type
    // is thus the one entry written back.
    SetHostType(DefaultHostType);
}

} // namespace Velk
