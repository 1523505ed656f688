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
/// The file as ReadJson gives it, in one language: wherever it has {"en": ..., "ja": ...}, the member of that
/// language stands in its place.
Json ReadLocalizedJson(const std::filesystem::path& file, const std::string& language);
void WriteJson(const std::filesystem::path& file, const Json& document);

} // namespace DevServer
