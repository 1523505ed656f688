#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace Velk {

namespace ActionExtension {

/// The same as calling the Action, since an empty one does nothing.
template <class... Args>
void SafeInvoke(const Action<Args...>& callback, const std::type_identity_t<Args>&... args) {
    callback(args...);
}

/// An empty function gives the default result.
template <class R, class... Args>
R SafeInvoke(const Func<R(Args...)>& function, const std::type_identity_t<Args>&... args) {
    return function ? function(args...) : R();
}

} // namespace ActionExtension

namespace EnumerableUtility {

/// A routine is flat already: stepping it steps those nested in it, which cost no step of their own.
inline Routine Flatten(Routine routine) {
    return routine;
}

} // namespace EnumerableUtility

} // namespace Velk
