#pragma once

#include "net/api/Api.h"

namespace Velk::ApiExtension {

/// Calls back in the completion event of a successful request: after the registry's update, the future's observers
/// and the success callbacks.
template <class TApi>
void OnCompleteSuccess(const Ptr<TApi>& api, Action<Ptr<typename TApi::Response>> callback) {
    api->OnSuccess.Add([api = Weak<TApi>(api), callback](const Ptr<typename TApi::Response>& response) {
        api->OnComplete.Add([callback, response](const Ptr<Net::ApiResponseEventArgs>&) { callback(response); });
    });
}

} // namespace Velk::ApiExtension
