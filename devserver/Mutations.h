#pragma once

#include <cstdint>
#include <string>

/// Answers that a broken or hostile server might send, made from a seed so that a failing case can be replayed.
namespace DevServer::Mutations {

/// The MessagePack document with some of its values changed: the same body and seed give the same result. A body that
/// is not MessagePack comes back as it is.
std::string Mutate(const std::string& body, std::uint32_t seed);
/// A MessagePack document of random shape and values.
std::string RandomDocument(std::uint32_t seed);

} // namespace DevServer::Mutations
