#include "assets/bundles/ProfileEventService.h"

#include "engine/core/ProcessReset.h"

namespace Nivora::AssetBundles::ProfileEventService {

namespace {

std::vector<Ptr<IProfileEventHandler>> s_Handlers;
const ProcessReset reset([] { s_Handlers.clear(); });

void Broadcast(auto event, const auto&... arguments) {
    for (const auto& handler : std::vector(s_Handlers))
        std::invoke(event, *handler, arguments...);
}

} // namespace

void AddHandler(const Ptr<IProfileEventHandler>& handler) {
    if (std::ranges::find(s_Handlers, handler) == s_Handlers.end())
        s_Handlers.push_back(handler);
}

void RemoveHandler(const Ptr<IProfileEventHandler>& handler) {
    std::erase(s_Handlers, handler);
}

void OnLoadRequest(const std::string& hash, const std::string& name) {
    Broadcast(&IProfileEventHandler::OnLoadRequest, hash, name);
}

void OnLoadStart(const std::string& hash, const std::string& name) {
    Broadcast(&IProfileEventHandler::OnLoadStart, hash, name);
}

void OnLoadAbort(const std::string& hash, const std::string& name) {
    Broadcast(&IProfileEventHandler::OnLoadAbort, hash, name);
}

void OnLoadSuccess(const std::string& hash, const std::string& name) {
    Broadcast(&IProfileEventHandler::OnLoadSuccess, hash, name);
}

void OnLoadError(const std::string& hash, const std::string& name, const Error& exception) {
    Broadcast(&IProfileEventHandler::OnLoadError, hash, name, exception);
}

void OnUnload(const std::string& hash) {
    Broadcast(&IProfileEventHandler::OnUnload, hash);
}

} // namespace Nivora::AssetBundles::ProfileEventService
