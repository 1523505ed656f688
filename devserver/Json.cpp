/*
 * Reads, localizes and writes JSON files through Engine::Files, and packs documents as
 * MessagePack.
 */
#include "devserver/Json.h"

#include "engine/core/storage/Files.h"

#include <fmt/format.h>

namespace DevServer {

std::string Pack(const Json& document) {
    std::string packed;
    Json::to_msgpack(document, packed);
    return packed;
}

Json ReadJson(const std::filesystem::path& file) {
    try {
        return Json::parse(Engine::Files::ReadText(file));
    } catch (const Json::exception& error) {
        // The parser's error does not name the file, so it is thrown again with the path in front;
        // an error of another type from ReadText passes unchanged.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

namespace {

void Localize(Json& value, const std::string& language) {
    if (value.is_object() && value.contains(language))
        value = Json(value[language]);
    // The replacement is walked too, so language objects nested within it are also resolved.
    if (value.is_structured()) {
        for (Json& member : value)
            Localize(member, language);
    }
}

} // namespace

Json ReadLocalizedJson(const std::filesystem::path& file, const std::string& language) {
    Json document = ReadJson(file);
    Localize(document, language);
    return document;
}

void WriteJson(const std::filesystem::path& file, const Json& document) {
    Engine::Files::WriteAtomically(file, document.dump(2) + "\n");
}

} // namespace DevServer
