#pragma once

#include "actors/character/CharacterModule.h"

#include <array>
#include <concepts>
#include <limits>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace Velk {

/// The roles that a module plays (tick, pre-damage, damage, damage modifier, heal, status effect), as the place of
/// each from the module's `CharacterModule` part. A module attached as its own class has them worked out where it is
/// attached, with nothing to look up; one attached as a base of its class has them from a table of the classes seen,
/// worked out once per class.
class ModuleRoles {
public:
    /// The roles of a module of any class.
    static ModuleRoles Of(const CharacterModule& module);

    /// The roles of a module seen as a `T`: worked out here when `T` is its class, else as `Of` does.
    template <class T>
        requires std::derived_from<T, CharacterModule>
    [[gnu::always_inline]] static ModuleRoles For(const T& module) {
        if constexpr (!std::is_final_v<T>)
            if (&typeid(module) != &typeid(T))
                return Of(module);
        ModuleRoles roles;
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            ((roles.m_Offsets[Index] = StaticOffsetOf<std::tuple_element_t<Index, Roles>>(module)), ...);
        }(std::make_index_sequence<std::tuple_size_v<Roles>>());
        return roles;
    }

    /// The module in a role, or none.
    template <class Role>
    Ptr<Role> Get(const Ptr<CharacterModule>& module) const {
        Role* const role = Find<Role>(*module);
        return role ? Ptr<Role>(module.GetObject(), role) : nullptr;
    }
    /// The same without a reference to it, for a role that is only called or looked for.
    template <class Role>
    Role* Find(CharacterModule& module) const {
        const std::int32_t offset = m_Offsets[IndexOf<Role>()];
        return offset == NONE ? nullptr : reinterpret_cast<Role*>(reinterpret_cast<char*>(&module) + offset);
    }

    template <class Role>
    bool Plays() const {
        return m_Offsets[IndexOf<Role>()] != NONE;
    }

private:
    using Roles = std::tuple<ITickModule, IPreDamageHandleModule, IDamageHandleModule, IDamageModifier,
                             IHealHandleModule, IEnchantHandleModule>;
    /// A role lies within its module, whose size is far below this.
    static constexpr std::int32_t NONE = std::numeric_limits<std::int32_t>::min();

    ModuleRoles() = default;
    /// Asks the runtime for each role.
    explicit ModuleRoles(const CharacterModule& module);

    template <class Role, class T>
    [[gnu::always_inline]] static std::int32_t StaticOffsetOf(const T& module) {
        if constexpr (std::derived_from<T, Role>)
            return static_cast<std::int32_t>(
                reinterpret_cast<const char*>(&static_cast<const Role&>(module)) -
                reinterpret_cast<const char*>(&static_cast<const CharacterModule&>(module)));
        else
            return NONE;
    }

    template <class Role>
    static constexpr std::size_t IndexOf() {
        return []<std::size_t... Index>(std::index_sequence<Index...>) {
            return ((std::same_as<Role, std::tuple_element_t<Index, Roles>> ? Index : 0) + ...);
        }(std::make_index_sequence<std::tuple_size_v<Roles>>());
    }

    std::array<std::int32_t, std::tuple_size_v<Roles>> m_Offsets{};
};

} // namespace Velk
