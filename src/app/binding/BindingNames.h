#pragma once

namespace Nivora::DataBinding {}

namespace Velk {

// Screens, view models and the game's binders use the binding layer's names unqualified.
using namespace Nivora::DataBinding;

} // namespace Velk
