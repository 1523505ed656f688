#include "framework/bt/asset/CodeHandles.h"

namespace Nivora::BT {

VELK_REGISTER(TypeHandle) {
    VELK_FIELDS(FullName, AssemblyName);
}

VELK_REGISTER(MethodHandle) {
    VELK_FIELDS(Name, InstanceType, Parameters);
}

std::optional<TypeHandle> TypeHandle::Create(std::string fullName, std::string assemblyName) {
    const TypeHandle handle{std::move(fullName), std::move(assemblyName)};
    return handle.IsValid() ? std::optional(handle) : std::nullopt;
}

const TypeInfo* TypeHandle::Type() const {
    try {
        return TypeRegistry::Find(FullName);
    } catch (const ArgumentException&) {
        return nullptr; // several classes have that name
    }
}

MethodHandle MethodHandle::Create(const TypeInfo& type, const MethodInfo& method) {
    MethodHandle handle{method.Name(), TypeHandle::Create(type)};
    for (const TypeInfo* parameter : method.Parameters()) {
        handle.Parameters.push_back(TypeHandle::Create(*parameter));
    }
    return handle;
}

const MethodInfo* MethodHandle::GetValue() const {
    if (const TypeInfo* type = m_CachedValue ? nullptr : InstanceType.Type()) {
        const std::span<const MethodInfo> methods = type->Methods();
        const auto found = std::ranges::find_if(methods, [this](const MethodInfo& method) {
            return method.Name() == Name &&
                   std::ranges::equal(method.Parameters(), Parameters, {}, &TypeInfo::FullName, &TypeHandle::FullName);
        });
        m_CachedValue = found == methods.end() ? nullptr : &*found;
    }
    return m_CachedValue;
}

} // namespace Nivora::BT
