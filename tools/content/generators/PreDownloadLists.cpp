/*
 * Writes the JSON lists of bundles to fetch ahead, one file for each group and name. A single
 * batch serves the whole run: AddList writes the names it holds at that moment, and the generator
 * adds to it between the calls. The order of the calls therefore decides what each list contains,
 * and the empty lists have to be written while the batch is still new.
 */
#include "assets/predownload/AssetBatchDownloadList.h"
#include "content/SourceFiles.h"
#include "presentation/effects/CommonPreDownloads.h"

namespace ContentBuilder {
namespace {

using namespace Velk;

/// By group and name. The sample game has nothing to fetch for these beyond what start-up adds by itself.
constexpr std::pair<const char*, const char*> EMPTY_LISTS[] = {
    {"common", "tips"},
    {"tutorial", "prologue"},
    {"tutorial", "prologue_2"},
    {"tutorial", "episode_0"},
    {"tutorial", "startupimmediateassets"},
    {"tutorial", "startupbackgroundassets"},
    {"chapter", "chapter_1"},
    {"gacha", "startupassets"},
};

void AddList(SourceFiles& files, std::string_view group, std::string_view name, const AssetBatchDownloadList& batch) {
    std::string paths;
    // Bundles "a" and "b" become `["a", ""], ["b", ""]`; an empty batch leaves the array empty.
    for (const std::string& bundle : batch.ReferenceNameList())
        paths += Format(R"({0}["{1}", ""])", paths.empty() ? "" : ", ", bundle);
    const std::string json = R"({"type": "PreDownloadList", "assetPaths": [)" + paths + "]}";
    files.Add("bundles/" + AssetPath::PreDownload::AssetBundleName(group, name) + ".json",
              Bytes(json.begin(), json.end()));
}

const ContentGenerator generator([](SourceFiles& files) {
    const auto batch = Make<AssetBatchDownloadList>();
    for (const auto& [group, name] : EMPTY_LISTS)
        AddList(files, group, name, *batch);

    batch->AddAssetPathData(AssetPath::GraphicsCommon::NameData(""));
    AddList(files, "common", "common", *batch);

    AssetBatchDownloadListExtensions::CommonEffect(*batch);
    AssetBatchDownloadListExtensions::PreDownloadSe(*batch);
    AssetBatchDownloadListExtensions::PreDownloadBGM(*batch);
    AssetBatchDownloadListExtensions::Shader(*batch);
    // Nothing is added between these two calls, so both lists name the same bundles.
    AddList(files, "common", PreDownloadList::ALL_ASSET_PREDOWNLOAD, *batch);
    AddList(files, "common", PreDownloadList::ALL_ASSET_PREDOWNLOAD_EXCLUDE_VOICE, *batch);
});

} // namespace
} // namespace ContentBuilder
