#pragma once

#include "framework/binding/model/IContext.h"

namespace Nivora::DataBinding::BindingCensus {

/// Whether this process counts which members of its view models its layouts bind: in a build with logging, when
/// VELK_BINDING_CENSUS names a folder. At exit it writes there a file of its own, one line a member: the view model's
/// class, the member's kind ("property", "collection" or "event"), its name, and "bound" or "unbound".
/// scripts/unbound-members plays the tests so and lists the members that no layout binds.
bool IsTaking();

/// A layout has been given this context: its members are counted, bound or not.
void Seen(IContext& context);
/// A binder, command or setter of a layout has found this member of the context.
void Bound(IContext& context, std::string_view member);

/// The class by which a context is counted and named in warnings.
std::string ClassNameOf(const IContext& context);

} // namespace Nivora::DataBinding::BindingCensus
