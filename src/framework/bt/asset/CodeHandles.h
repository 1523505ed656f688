#pragma once

// Tree files may be downloaded, so these reach only what is registered; any other name resolves to none.

namespace Nivora::BT {

/// Names a class by text.
struct TypeHandle {
    static TypeHandle Create(const TypeInfo& type) { return {type.FullName()}; }
    /// None if there is no such class.
    static std::optional<TypeHandle> Create(std::string fullName, std::string assemblyName);

    const TypeInfo* Type() const;
    bool IsValid() const { return Type() != nullptr; }

    std::string FullName;
    /// Kept for the files that carry it; one registry holds the classes of every module.
    std::string AssemblyName;
};

/// Names a method by its class, its name and its parameter classes.
struct MethodHandle {
    static MethodHandle Create(const TypeInfo& type, const MethodInfo& method);

    /// Inherited methods count. Null if there is none.
    const MethodInfo* GetValue() const;
    bool IsValid() const { return GetValue() != nullptr; }

    std::string Name;
    TypeHandle InstanceType;
    std::vector<TypeHandle> Parameters;
    mutable const MethodInfo* m_CachedValue = nullptr;
};

} // namespace Nivora::BT
