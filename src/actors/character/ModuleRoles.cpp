#include "actors/character/ModuleRoles.h"

namespace Velk {

namespace {

template <class Role>
std::int32_t DynamicOffsetOf(const CharacterModule& module) {
    const Role* const role = dynamic_cast<const Role*>(&module);
    return role
               ? static_cast<std::int32_t>(reinterpret_cast<const char*>(role) - reinterpret_cast<const char*>(&module))
               : std::numeric_limits<std::int32_t>::min();
}

} // namespace

ModuleRoles::ModuleRoles(const CharacterModule& module) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        ((m_Offsets[Index] = DynamicOffsetOf<std::tuple_element_t<Index, Roles>>(module)), ...);
    }(std::make_index_sequence<std::tuple_size_v<Roles>>());
}

ModuleRoles ModuleRoles::Of(const CharacterModule& module) {
    // Open addressing from a place that the class's address gives; once the places near it are taken, the farthest
    // is given to the new class. Reached at a fixed offset from the thread: the game is loaded with the program.
    constexpr int KNOWN_CLASS_BITS = 7;
    constexpr std::size_t KNOWN_CLASSES = std::size_t{1} << KNOWN_CLASS_BITS;
    constexpr std::size_t KNOWN_PROBES = 8;
    /// Two to a line of memory.
    struct alignas(32) Known {
        const std::type_info* Type = nullptr;
        ModuleRoles Roles;
    };
    static_assert(sizeof(Known) == 32);
    [[gnu::tls_model("initial-exec")]] thread_local std::array<Known, KNOWN_CLASSES> known{};
    const std::type_info& type = typeid(module);
    constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B97F4A7C15u;
    const std::uint64_t spread = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type)) * GOLDEN_RATIO;
    const std::size_t first = spread >> (64 - KNOWN_CLASS_BITS);
    Known* place = nullptr;
    for (std::size_t probe = 0; probe < KNOWN_PROBES; ++probe) {
        place = &known[(first + probe) % KNOWN_CLASSES];
        if (place->Type == &type)
            return place->Roles;
        if (!place->Type)
            break;
    }
    *place = {&type, ModuleRoles(module)};
    return place->Roles;
}

} // namespace Velk
