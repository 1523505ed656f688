#pragma once

// Attributes of registered fields that only authoring tools read.

namespace Nivora {

/// The enumeration is edited as a set of flags.
struct EnumFlagsAttribute {};

/// The field is edited member by member.
struct ReflectionInspectorAttribute {};

} // namespace Nivora
