#pragma once

#include "net/session/NetworkManager.h"

namespace Velk {

/// How a model sends its requests by way of the screen that shows it: the screen holds its input lock and connection
/// indicator until each answer comes, and cancels what is still under way when it ends.
class IApiRequester {
public:
    virtual ~IApiRequester() = default;

    template <std::derived_from<Net::ApiBase> TApi>
    Ptr<Future<Ptr<typename TApi::Response>>> ApiRequest(const Ptr<TApi>& api,
                                                         NetworkManager::NotificationHandler notificationHandler = {}) {
        const auto request = NetworkManager::I()->Request(api, true, std::move(notificationHandler));
        WatchApiRequest(request);
        return request;
    }

protected:
    /// A screen answers with its own request handling (AppGameScene::Request).
    virtual void WatchApiRequest(const Ptr<IFuture<>>& request) = 0;
};

} // namespace Velk
