#include "assets/predownload/AssetBatchDownloadList.h"
#include "content/SourceFiles.h"
#include "outgame/quests/result/ResultVictoryScene.h"

namespace ContentBuilder {
namespace {

using namespace Velk;

/// The sample quests of the development server (content/server/quests). Entering one fetches its own download list
/// first; the field, its enemies and its music come with the map's set-up. The list brings what the quest's end plays
/// before the clear is answered, the victory music and burst, so that a quest still ends while the server is out of
/// reach.
/// The burst that the victory screen's layout plays.
constexpr const char* VICTORY_EFFECT = "ef_ui_result_victory";

constexpr int32_t SAMPLE_QUEST_IDS[] = {100200001, 100200002, 100200003, 100200004, 100200005, 100200901, 100200902,
                                        100300001, 100300002, 100300003, 100300021, 100400001, 100400002};

const ContentGenerator generator([](SourceFiles& files) {
    AssetBatchDownloadList batch;
    batch.AddAssetPathData(AssetPath::Sound::NameData("bgm", ResultVictoryScene::VICTORY_MUSIC_ID));
    batch.AddAssetPathData(AssetPath::Effect::NameData(VICTORY_EFFECT));
    std::string paths;
    for (const std::string& bundle : batch.ReferenceNameList())
        paths += Format(R"({0}["{1}", ""])", paths.empty() ? "" : ", ", bundle);
    const std::string json = R"({"type": "PreDownloadList", "assetPaths": [)" + paths + "]}";
    for (const int32_t questId : SAMPLE_QUEST_IDS)
        files.Add("bundles/" + AssetPath::PreDownload::AssetBundleName("quest", std::to_string(questId)) + ".json",
                  Bytes(json.begin(), json.end()));
});

} // namespace
} // namespace ContentBuilder
