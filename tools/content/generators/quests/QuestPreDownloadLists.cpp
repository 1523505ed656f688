#include "assets/predownload/AssetBatchDownloadList.h"
#include "content/SourceFiles.h"

namespace ContentBuilder {
namespace {

using namespace Velk;

/// The sample quests of the development server (content/server/quests). Entering one fetches its own download list
/// first; the field, its enemies and its music come with the map's set-up, so the lists are empty.
constexpr int32_t SAMPLE_QUEST_IDS[] = {100200001, 100200002, 100200003, 100200004, 100200901,
                                        100300001, 100300002, 100300003, 100400001, 100400002};

const ContentGenerator generator([](SourceFiles& files) {
    static constexpr std::string_view EMPTY_LIST = R"({"type": "PreDownloadList", "assetPaths": []})";
    for (const int32_t questId : SAMPLE_QUEST_IDS)
        files.Add("bundles/" + AssetPath::PreDownload::AssetBundleName("quest", std::to_string(questId)) + ".json",
                  Bytes(EMPTY_LIST.begin(), EMPTY_LIST.end()));
});

} // namespace
} // namespace ContentBuilder
