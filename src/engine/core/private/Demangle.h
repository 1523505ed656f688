#pragma once

#include <string>
#include <typeinfo>

namespace Engine::Detail {

/// The C++ name of the type, without "(anonymous namespace)::": "Velk::Door", "string" for std::string.
std::string Demangle(const std::type_info& id);

} // namespace Engine::Detail
