#pragma once

#include <string>

// Attributes of registered fields that only authoring tools read.

namespace Nivora {

/// The enumeration is edited as a set of flags.
struct EnumFlagsAttribute {};

/// The field is edited member by member.
struct ReflectionInspectorAttribute {};

/// The name the editor shows beside the field, in place of the field's own.
struct EditorLabelAttribute {
    std::string Label;
};

} // namespace Nivora
