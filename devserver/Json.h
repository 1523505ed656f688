#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace DevServer {

/// The server works on plain documents and knows none of the client's record classes.
using Json = nlohmann::json;

/// The document as MessagePack.
std::string Pack(const Json& document);

/// Throws, naming the file, when it cannot be read or parsed.
Json ReadJson(const std::filesystem::path& file);
void WriteJson(const std::filesystem::path& file, const Json& document);

} // namespace DevServer
