#pragma once

#include "framework/futures/Future.h"

namespace Velk {

/// Calls `ask`, and gives the arguments with which `answer` is raised next.
template <class... Args>
Ptr<IFuture<std::tuple<Args...>>> NextRaising(Action<Args...>& answer, const std::function<void()>& ask) {
    const auto future = Make<Future<std::tuple<Args...>>>();
    answer.Add(future, [&answer, future](const Args&... args) {
        answer.RemoveAll(future);
        future->Success({args...});
    });
    ask();
    return future;
}

} // namespace Velk
