#include "devserver/SampleData.h"

#include "devserver/Accounts.h"

namespace DevServer {
namespace {

void Localize(Json& value, const std::string& language) {
    if (value.is_object() && value.contains(language))
        value = Json(value[language]);
    if (value.is_structured()) {
        for (Json& member : value)
            Localize(member, language);
    }
}

Json ReadLocalized(const std::filesystem::path& file, const std::string& language) {
    Json document = ReadJson(file);
    Localize(document, language);
    return document;
}

} // namespace

SampleData::SampleData(const std::filesystem::path& directory, const std::string& language)
    : account(ReadLocalized(directory / "account.json", language)),
      boot(ReadLocalized(directory / "boot.json", language)), tips(ReadLocalized(directory / "tips.json", language)),
      products(ReadLocalized(directory / "products.json", language)),
      messages(ReadLocalized(directory / "messages.json", language)) {
    for (const auto& [sku, character] : products.items())
        boot["bootMasterDataSet"]["storeData"]["skuIds"].push_back(sku);

    for (const auto& file : std::filesystem::directory_iterator(directory / "master")) {
        const Json kind = ReadLocalized(file, language);
        const std::string payload = Pack({{"dataSet", kind.at("dataSet")}});
        masterKinds[kind.at("type")] = {payload, Digest(payload)};
    }

    for (const auto& file : std::filesystem::directory_iterator(directory / "quests")) {
        Json document = ReadLocalized(file, language);
        if (document.contains("quest")) {
            const int questId = document["quest"].at("questId");
            quests[questId] = std::move(document);
        } else {
            rankQuests = std::move(document);
        }
    }
    for (const auto& file : std::filesystem::directory_iterator(directory / "maps"))
        maps[std::stoull(file.path().stem().string())] = ReadLocalized(file, language);
}

} // namespace DevServer
