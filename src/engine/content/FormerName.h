#pragma once

namespace Engine {

/// An attribute of a registered class: a name under which older content files know it.
struct FormerName {
    /// The kind of `base` that had this name, or null.
    static const TypeInfo* Find(std::string_view name, const TypeInfo& base);

    std::string Name;
};

} // namespace Engine
